// SPDX-License-Identifier: MIT
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hourglen {
namespace {

TEST(RoundingTest, NearestWithHalvesToEvenHeldToThe32BitRange) {
    constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {0.49, 0},
        {17.48, 17},
        {-0.67, -1},
        {7.5, 8},
        {2147483647.4, maxInt},
        {1e300, maxInt},
        {-2147483648.4, minInt},
        {-1e300, minInt},
        {INFINITY, maxInt},
        {-INFINITY, minInt},
        {NAN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInt32(c.value), c.expected) << "value " << c.value;
    }
}

} // namespace
} // namespace hourglen
