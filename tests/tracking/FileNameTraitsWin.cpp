// SPDX-License-Identifier: MIT
#include "FileNameTraits.h"
#include "platform/win/Wine.h"

namespace hourglen {

bool caseChangeShowsInTheListing() {
    return !runsUnderWine();
}

// Windows refuses the name as invalid; Wine passes on the Linux file
// system's refusal in words of its own.
std::optional<std::string> tooLongNameReason() {
    return std::nullopt;
}

} // namespace hourglen
