// SPDX-License-Identifier: MIT
#include "Moment.h"

#include "Calendar.h"
#include "Rounding.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace hourglen {

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int32_t firstSetDay = 36526; // 2000-01-01

void appendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

} // namespace

Moment Moment::fromCivil(const CivilTime& civil) {
    return fromDayAndSecond(
        static_cast<std::int32_t>(Calendar::dayNumber(civil.year, civil.month, civil.day)),
        civil.hour * 3600 + civil.minute * 60 + civil.second);
}

Moment Moment::fromDayAndSecond(std::int32_t dayNumber, std::int32_t secondOfDay) {
    const double timeOfDay = static_cast<double>(secondOfDay) / static_cast<double>(secondsPerDay);
    // Before the zero day the time of day runs away from zero as well.
    const double whole = static_cast<double>(dayNumber);
    return Moment(dayNumber < 0 ? whole - timeOfDay : whole + timeOfDay);
}

CivilTime Moment::toCivil() const {
    CivilTime civil;
    Calendar::date(dayNumber(), civil);
    const std::int32_t second = secondOfDay();
    civil.hour = second / 3600;
    civil.minute = second % 3600 / 60;
    civil.second = second % 60;
    return civil;
}

std::int32_t Moment::dayNumber() const {
    // Values that no calendar holds (not a number, or beyond the 32-bit day
    // range) are held at the nearest end instead of overflowing.
    if (std::isnan(days_)) {
        return 0;
    }
    const double whole = std::trunc(days_);
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(whole);
}

std::int32_t Moment::secondOfDay() const {
    if (!std::isfinite(days_)) {
        return 0;
    }
    const double fraction = std::fabs(days_ - std::trunc(days_));
    const auto second = static_cast<std::int32_t>(std::lround(fraction * secondsPerDay));
    // A fraction within half a second of midnight stays in its own day.
    return second < secondsPerDay ? second : static_cast<std::int32_t>(secondsPerDay - 1);
}

Moment now(const Clock& clock) {
    return Moment::fromCivil(clock.localNow());
}

Moment today(const Clock& clock) {
    CivilTime civil = clock.localNow();
    civil.hour = 0;
    civil.minute = 0;
    civil.second = 0;
    return Moment::fromCivil(civil);
}

std::int32_t unitsBetween(Unit unit, Moment from, Moment to) {
    const std::int64_t days =
        static_cast<std::int64_t>(to.dayNumber()) - static_cast<std::int64_t>(from.dayNumber());
    switch (unit) {
    case Unit::Day:
        return clampToInt32(days);
    case Unit::Minute:
        return clampToInt32(days * 1440 + (to.secondOfDay() / 60 - from.secondOfDay() / 60));
    case Unit::Second:
        return clampToInt32(days * secondsPerDay + (to.secondOfDay() - from.secondOfDay()));
    }
    return 0;
}

bool isUnset(Moment m) {
    return unitsBetween(Unit::Day, Moment(firstSetDay), m) < 0;
}

std::string formatDate(Moment m, const Separators& separators) {
    if (isUnset(m)) {
        return "--/--/-- --:--";
    }
    const CivilTime civil = m.toCivil();
    std::string text;
    appendTwoDigits(text, civil.day);
    text += separators.date;
    appendTwoDigits(text, civil.month);
    text += separators.date;
    appendTwoDigits(text, civil.year % 100);
    text += ' ';
    appendTwoDigits(text, civil.hour);
    text += separators.time;
    appendTwoDigits(text, civil.minute);
    return text;
}

std::string formatMinutes(std::int64_t minutes) {
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes - 60 * hours;
    return std::to_string(hours) + " hrs " + std::to_string(rest) + " mins";
}

std::string formatClock(std::int32_t seconds, const Separators& separators) {
    const std::int64_t t = std::llabs(static_cast<std::int64_t>(seconds)) % secondsPerDay;
    std::string text;
    appendTwoDigits(text, static_cast<int>(t / 3600));
    text += separators.time;
    appendTwoDigits(text, static_cast<int>(t % 3600 / 60));
    text += separators.time;
    appendTwoDigits(text, static_cast<int>(t % 60));
    return text;
}

} // namespace hourglen
