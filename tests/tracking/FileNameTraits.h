// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace hourglen {

// Whether a rename that changes only the letters' case shows in the folder's
// listing: Windows renames the file, while Wine, whose folders are a Linux
// file system's, takes both names for the same file and leaves it as it was.
bool caseChangeShowsInTheListing();

// The system's words for a file name that is too long, where the platform
// has one wording for it.
std::optional<std::string> tooLongNameReason();

} // namespace hourglen
