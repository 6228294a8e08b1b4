// SPDX-License-Identifier: MIT
#include "FileNameTraits.h"

namespace hourglen {

// Reports that case-only renames show and gives one fixed refusal wording.
bool caseChangeShowsInTheListing() {
    return true;
}

std::optional<std::string> tooLongNameReason() {
    return "File name too long";
}

} // namespace hourglen
