// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// Every real number the program turns into a count goes through here: nearest
// integer, a value exactly halfway going to the even neighbour (2.5 gives 2,
// 3.5 gives 4), held to the signed 32-bit range; not-a-number gives 0.
std::int32_t roundToInt32(double value);

// Whole numbers held to, or tested against, the signed 32-bit range that the
// files and the window's counts use.
std::int32_t clampToInt32(std::int64_t value);
// Inline: the readers test every record's running total.
inline bool fitsInt32(std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

} // namespace hourglen
