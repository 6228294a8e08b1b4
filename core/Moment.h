// SPDX-License-Identifier: MIT
#pragma once

#include "Clock.h"

#include <cstdint>
#include <string>

namespace hourglen {

// A local date and time as days since 1899-12-30 00:00:00. The whole part
// counts days (backwards before the zero day); the time of day is the absolute
// value of the fraction.
class Moment {
public:
    constexpr Moment() = default;
    explicit constexpr Moment(double days) : days_(days) {}

    constexpr double days() const { return days_; }

    // Proleptic Gregorian calendar, any year the file format can hold.
    static Moment fromCivil(const CivilTime& civil);
    // The moment of a day number and a time of day in seconds (0 to 86399).
    static Moment fromDayAndSecond(std::int32_t dayNumber, std::int32_t secondOfDay);
    CivilTime toCivil() const;

    // Whole part cut toward zero; 0 is 1899-12-30.
    std::int32_t dayNumber() const;
    // Seconds since midnight, 0 to 86399.
    std::int32_t secondOfDay() const;

    // Exact equality of the numbers.
    friend constexpr bool operator==(Moment a, Moment b) { return a.days_ == b.days_; }

private:
    double days_ = 0.0;
};

// The units whose boundaries unitsBetween counts.
enum class Unit { Day, Minute, Second };

// The regional date and time separators used by the display texts.
struct Separators {
    std::string date = "/";
    std::string time = ":";
};

Moment now(const Clock& clock);
Moment today(const Clock& clock);
// Counts the unit boundaries between the two moments, negative when `to` lies
// before `from`.
std::int32_t unitsBetween(Unit unit, Moment from, Moment to);
bool isUnset(Moment m);
std::string formatDate(Moment m, const Separators& separators = {});
// "h hrs m mins", for any 64-bit figure.
std::string formatMinutes(std::int64_t minutes);
std::string formatClock(std::int32_t seconds, const Separators& separators = {});

} // namespace hourglen
