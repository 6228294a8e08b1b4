// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

namespace hourglen {

// Outcome of an operation on a file: success, or a failure with its reason in
// plain words that can be shown to the user as it stands. A failure is never
// dropped by oversight: a caller that has nothing to do about one says so
// with ignoreFailure.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string reason) { return Status(std::move(reason)); }

    bool ok() const { return ok_; }
    const std::string& reason() const { return reason_; }

private:
    Status() = default;
    explicit Status(std::string reason) : ok_(false), reason_(std::move(reason)) {}

    bool ok_ = true;
    std::string reason_;
};

// For a failure that the caller deliberately leaves alone; a comment beside
// the call says why nothing is lost by it.
inline void ignoreFailure(const Status& /*status*/) {}

} // namespace hourglen
