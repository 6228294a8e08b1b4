// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// The order in which NTFS lists a folder, which users of the Windows program
// see at every start: by name, compared code point by code point after simple
// upper-casing, so that case does not matter. Names equal in that comparison
// are ordered by their exact bytes, so the order is total and the same at
// every start. Bytes that are not UTF-8 compare as themselves, above every
// character.
bool listsBefore(std::string_view a, std::string_view b);
void sortInListingOrder(std::vector<std::string>& names);

} // namespace hourglen
