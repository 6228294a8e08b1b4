// SPDX-License-Identifier: MIT
#pragma once

#include "Clock.h"

#include <cstdint>

namespace hourglen {

// Day arithmetic of the proleptic Gregorian calendar, with days counted from
// 1899-12-30. It counts in 400-year eras of 146097 days so that every year,
// before the zero day as well, comes out exact. Inline because the record
// reader runs it for every line of a file.
class Calendar {
public:
    static constexpr bool isLeapYear(int year) {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }

    static constexpr int daysInMonth(int year, int month) {
        constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
    }

    // The day number of a date whose fields lie in their ranges.
    static constexpr std::int64_t dayNumber(std::int64_t year, int month, int day) {
        year -= month <= 2 ? 1 : 0;
        const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
        const std::int64_t yearOfEra = year - era * 400;
        const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - zeroDayFromCivilEpoch;
    }

    // Sets the year, month and day of `civil` to those of the day number.
    static constexpr void date(std::int64_t dayNumber, CivilTime& civil) {
        const std::int64_t days = dayNumber + zeroDayFromCivilEpoch;
        const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
        const std::int64_t dayOfEra = days - era * 146097;
        const std::int64_t yearOfEra =
            (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const std::int64_t dayOfYear =
            dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
        civil.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
        civil.month =
            static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
        civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
    }

private:
    // 1899-12-30 counted from 0000-03-01, where the eras of the arithmetic begin.
    static constexpr std::int64_t zeroDayFromCivilEpoch = 693899;
};

} // namespace hourglen
