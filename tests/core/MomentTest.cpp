// SPDX-License-Identifier: MIT
#include "core/Moment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace hourglen {
namespace {

Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Moment::fromCivil(CivilTime{year, month, day, hour, minute, second});
}

class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilTime time) : time_(time) {}
    CivilTime localNow() const override { return time_; }

private:
    CivilTime time_;
};

// Counts the days one by one from 0100-01-01 with nothing but the month
// lengths and the leap-year rule, so it shares no arithmetic with Moment.
TEST(MomentCalendar, DayNumbersMatchADayByDayCountOverYears100To9999) {
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 0100-01-01 lies 657434 days before 1899-12-30.
    std::int32_t dayNumber = -657434;
    int mismatches = 0;
    for (int year = 100; year <= 9999; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (int month = 1; month <= 12; ++month) {
            const int length = month == 2 && leap ? 29 : monthLength[month - 1];
            for (int day = 1; day <= length; ++day, ++dayNumber) {
                const Moment m = at(year, month, day, 12, 34, 56);
                const CivilTime back = m.toCivil();
                if (m.dayNumber() != dayNumber || back.year != year || back.month != month ||
                    back.day != day || back.hour != 12 || back.minute != 34 || back.second != 56) {
                    if (++mismatches <= 5) {
                        ADD_FAILURE() << year << "-" << month << "-" << day << " gave day "
                                      << m.dayNumber() << ", expected " << dayNumber;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The loop ended on the day after 9999-12-31.
    EXPECT_EQ(dayNumber, 2958466);
}

TEST(MomentCalendar, KnownDaysAndTheSignOfTheFraction) {
    struct Case {
        CivilTime civil;
        double days;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},       {{1899, 12, 30, 12, 0, 0}, 0.5},
        {{1899, 12, 31, 6, 0, 0}, 1.25},      {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{1899, 12, 29, 0, 0, 0}, -1.0},      {{2000, 1, 1, 0, 0, 0}, 36526.0},
        {{1900, 3, 1, 0, 0, 0}, 61.0}, // 1900 is no leap year
        {{2000, 2, 29, 0, 0, 0}, 36585.0},    {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{9999, 12, 31, 0, 0, 0}, 2958465.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Moment::fromCivil(c.civil).days(), c.days) << c.days;
    }
    // Day 0 holds its time of day as the fraction's absolute value, either sign.
    const CivilTime noon = Moment(-0.5).toCivil();
    EXPECT_EQ(noon.day, 30);
    EXPECT_EQ(noon.hour, 12);
    EXPECT_EQ(Moment(-0.5).dayNumber(), 0);
}

TEST(MomentCalendar, TimeOfDayRoundsAwayTheErrorOfArithmetic) {
    const Moment m(36526.0 + (10 * 3600 + 15 * 60 + 59) / 86400.0 - 1e-10);
    EXPECT_EQ(m.secondOfDay(), 10 * 3600 + 15 * 60 + 59);
    const Moment justBeforeMidnight(36526.0 + 86399.9999 / 86400.0);
    EXPECT_EQ(justBeforeMidnight.dayNumber(), 36526);
    EXPECT_EQ(justBeforeMidnight.secondOfDay(), 86399);
}

TEST(MomentUnitsBetween, CountsBoundariesNotElapsedUnits) {
    struct Case {
        Unit unit;
        Moment from;
        Moment to;
        std::int32_t expected;
    };
    const Case cases[] = {
        {Unit::Minute, at(2008, 8, 13, 10, 0, 59), at(2008, 8, 13, 10, 1, 0), 1},
        {Unit::Minute, at(2008, 8, 13, 10, 0, 0), at(2008, 8, 13, 10, 0, 59), 0},
        {Unit::Minute, at(2008, 8, 13, 10, 1, 0), at(2008, 8, 13, 10, 0, 59), -1},
        {Unit::Day, at(2000, 1, 1), at(1999, 12, 31, 23, 59, 59), -1},
        {Unit::Day, at(1999, 12, 31, 23, 59, 59), at(2000, 1, 1), 1},
        {Unit::Day, at(2008, 8, 13, 23, 59, 59), at(2008, 8, 14), 1},
        {Unit::Second, at(2008, 8, 13, 23, 59, 59), at(2008, 8, 14, 0, 0, 1), 2},
        {Unit::Minute, at(2008, 8, 13, 23, 59, 59), at(2008, 8, 14, 0, 0, 0), 1},
        // Across the zero day: -1.25 is 1899-12-29 06:00, 0.25 is 1899-12-30 06:00.
        {Unit::Minute, Moment(-1.25), Moment(0.25), 1440},
        {Unit::Second, Moment(-0.5), Moment(0.5), 0},
        {Unit::Day, Moment(-1.75), Moment(1.75), 2},
        // A wall clock set back by an hour.
        {Unit::Minute, at(2008, 10, 26, 2, 30), at(2008, 10, 26, 1, 45), -45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitsBetween(c.unit, c.from, c.to), c.expected)
            << static_cast<char>(c.unit) << " " << c.from.days() << " -> " << c.to.days();
    }
}

TEST(MomentUnitsBetween, ResultsBeyond32BitsKeepTheirSign) {
    const Moment first = at(100, 1, 1);
    const Moment last = at(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(unitsBetween(Unit::Minute, first, last), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(unitsBetween(Unit::Second, last, first), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(unitsBetween(Unit::Day, first, last), 2958465 + 657434);
}

TEST(MomentIsUnset, TheThresholdIsTheFirstDayOf2000) {
    EXPECT_TRUE(isUnset(Moment()));
    EXPECT_TRUE(isUnset(at(1999, 12, 31, 23, 59, 59)));
    EXPECT_TRUE(isUnset(Moment(-1.25)));
    EXPECT_FALSE(isUnset(at(2000, 1, 1)));
    EXPECT_FALSE(isUnset(at(9999, 12, 31)));
}

TEST(MomentFormat, DateTable) {
    struct Case {
        Moment m;
        const char* text;
    };
    const Case cases[] = {
        {at(2000, 1, 1), "01/01/00 00:00"},
        {at(2008, 8, 13, 10, 15, 59), "13/08/08 10:15"},
        {at(2009, 12, 31, 23, 59, 0), "31/12/09 23:59"},
        {at(2100, 3, 4, 7, 5, 0), "04/03/00 07:05"},
        {Moment(), "--/--/-- --:--"},
        {at(1999, 12, 31, 23, 59, 59), "--/--/-- --:--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDate(c.m), c.text);
    }
}

TEST(MomentFormat, DateAndClockUseTheGivenSeparators) {
    const Separators regional{".", "-"};
    EXPECT_EQ(formatDate(at(2008, 8, 13, 10, 15, 59), regional), "13.08.08 10-15");
    EXPECT_EQ(formatDate(Moment(), regional), "--/--/-- --:--");
    EXPECT_EQ(formatClock(3661, regional), "01-01-01");
}

// The window's text for every 32-bit figure, and the same rule beyond, for
// the sums of many records.
TEST(MomentFormat, MinutesTable) {
    struct Case {
        std::int64_t minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 hrs 0 mins"},
        {59, "0 hrs 59 mins"},
        {60, "1 hrs 0 mins"},
        {125, "2 hrs 5 mins"},
        {-1, "0 hrs -1 mins"},
        {-61, "-1 hrs -1 mins"},
        {2147483647, "35791394 hrs 7 mins"},
        {std::numeric_limits<std::int32_t>::min(), "-35791394 hrs -8 mins"},
        {std::int64_t{2147483647} + 1, "35791394 hrs 8 mins"},
        {std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1, "-35791394 hrs -9 mins"},
        {std::int64_t{4000000000}, "66666666 hrs 40 mins"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatMinutes(c.minutes), c.text);
    }
}

TEST(MomentFormat, ClockTable) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},
        {61, "00:01:01"},    {3600, "01:00:00"},
        {86399, "23:59:59"}, {86400, "00:00:00"},
        {90061, "01:01:01"}, {-1, "00:00:01"},
        {-3661, "01:01:01"}, {std::numeric_limits<std::int32_t>::min(), "03:14:08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatClock(c.seconds), c.text) << c.seconds;
    }
}

TEST(MomentClock, NowAndTodayReadTheClock) {
    const FixedClock clock(CivilTime{2008, 8, 13, 10, 15, 59});
    EXPECT_EQ(now(clock), at(2008, 8, 13, 10, 15, 59));
    EXPECT_EQ(today(clock), at(2008, 8, 13));
    EXPECT_EQ(today(clock).days(), 39673.0);
}

} // namespace
} // namespace hourglen
