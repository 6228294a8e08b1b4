// SPDX-License-Identifier: MIT
#pragma once

#include "Text.h"

#include <string>
#include <utility>

namespace hourglen {

// Outcome of an operation on a file: success, or a failure with its reason in
// plain words that can be shown to the user as they stand, in English
// (reason) or, through the window's own layer, in the user's language
// (text). A failure is never dropped by oversight: a caller that has nothing
// to do about one says so with ignoreFailure.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(Text reason) { return Status(std::move(reason)); }

    bool ok() const { return ok_; }
    const Text& text() const { return reason_; }
    std::string reason() const { return reason_.english(); }

private:
    Status() = default;
    explicit Status(Text reason) : ok_(false), reason_(std::move(reason)) {}

    bool ok_ = true;
    Text reason_;
};

// For a failure that the caller deliberately leaves alone; a comment beside
// the call says why nothing is lost by it.
inline void ignoreFailure(const Status& /*status*/) {}

} // namespace hourglen
