// SPDX-License-Identifier: MIT
#include "settings/MinutesText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hourglen {
namespace {

struct ReadCase {
    const char* text;
    double minutes;
};

class ReadMinutesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadMinutesTest, TakesTheNumberAtTheStart) {
    EXPECT_DOUBLE_EQ(MinutesText::readMinutes(QString::fromUtf8(GetParam().text)),
                     GetParam().minutes)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMinutesTest,
    ::testing::Values(ReadCase{"5", 5}, ReadCase{"2.5", 2.5}, ReadCase{"10 min", 10},
                      ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"-3", -3}, ReadCase{"+4", 4},
                      ReadCase{"  7", 7}, ReadCase{"\t\n8", 8},
                      // Blanks are skipped inside the number as well.
                      ReadCase{"1 0", 10}, ReadCase{"- 3", -3}, ReadCase{"1\t5.\n5", 15.5},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{".", 0}, ReadCase{"-", 0},
                      ReadCase{"--3", 0}, ReadCase{"1.2.3", 1.2},
                      // The point is the decimal point; a comma ends the number.
                      ReadCase{"2,5", 2}, ReadCase{"1e2", 100}, ReadCase{"1.5E+1", 15},
                      ReadCase{"25e-1", 2.5}, ReadCase{"2e", 2}, ReadCase{"2e+", 2},
                      ReadCase{"2ex", 2}, ReadCase{"e5", 0},
                      // No hexadecimal or octal prefixes: "0x10" is 0, "010" is 10.
                      ReadCase{"0x10", 0}, ReadCase{"010", 10},
                      // Only ASCII digits count.
                      ReadCase{"\xef\xbc\x95", 0}));

struct TimeoutCase {
    double minutes;
    std::int32_t timeoutMs;
};

class ToTimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(ToTimeoutTest, RoundsHalvesToEvenAndHoldsTheRange) {
    EXPECT_EQ(MinutesText::toTimeout(GetParam().minutes), GetParam().timeoutMs)
        << GetParam().minutes;
}

constexpr std::int32_t maxMs = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minMs = std::numeric_limits<std::int32_t>::min();
constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Minutes, ToTimeoutTest,
    ::testing::Values(TimeoutCase{5, 300000}, TimeoutCase{2.5, 150000}, TimeoutCase{-3, -180000},
                      TimeoutCase{0, 0},
                      // n/120000 minute is n/2 milliseconds: 0.5, 1.5, 2.5, 3.5.
                      TimeoutCase{1.0 / 120000, 0}, TimeoutCase{3.0 / 120000, 2},
                      TimeoutCase{5.0 / 120000, 2}, TimeoutCase{7.0 / 120000, 4},
                      TimeoutCase{-1.0 / 120000, 0}, TimeoutCase{35791, 2147460000},
                      TimeoutCase{35791.39, 2147483400}, TimeoutCase{35791.4, maxMs},
                      TimeoutCase{-35791.4, minMs}, TimeoutCase{1e300, maxMs},
                      TimeoutCase{-1e300, minMs}, TimeoutCase{infinity, maxMs},
                      TimeoutCase{-infinity, minMs}));

TEST(MinutesTextTest, ReadsBeyondTheDoubleRangeAsAHeldTimeout) {
    EXPECT_EQ(MinutesText::toTimeout(MinutesText::readMinutes(QStringLiteral("1e400"))), maxMs);
    EXPECT_EQ(MinutesText::toTimeout(MinutesText::readMinutes(QStringLiteral("-1e400"))), minMs);
    EXPECT_EQ(MinutesText::toTimeout(MinutesText::readMinutes(QStringLiteral("1e-400"))), 0);
}

TEST(MinutesTextTest, ShowsWholeMinutesTruncatedTowardZero) {
    EXPECT_EQ(MinutesText::fromTimeout(300000), QStringLiteral("5"));
    EXPECT_EQ(MinutesText::fromTimeout(90000), QStringLiteral("1"));
    EXPECT_EQ(MinutesText::fromTimeout(59999), QStringLiteral("0"));
    EXPECT_EQ(MinutesText::fromTimeout(-90000), QStringLiteral("-1"));
    EXPECT_EQ(MinutesText::fromTimeout(-59999), QStringLiteral("0"));
    EXPECT_EQ(MinutesText::fromTimeout(maxMs), QStringLiteral("35791"));
    EXPECT_EQ(MinutesText::fromTimeout(minMs), QStringLiteral("-35791"));
}

} // namespace
} // namespace hourglen
