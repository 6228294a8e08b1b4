// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

namespace hourglen {

// Outcome of an operation on a file: success, or a failure with its reason in
// plain words that can be shown to the user as it stands.
class Status {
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

} // namespace hourglen
