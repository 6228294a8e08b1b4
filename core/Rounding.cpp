// SPDX-License-Identifier: MIT
#include "Rounding.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace hourglen {

std::int32_t roundToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // nearbyint follows the current rounding mode; the program never leaves
    // the default, round-to-nearest-even.
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t clampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace hourglen
