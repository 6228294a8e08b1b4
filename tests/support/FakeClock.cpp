// SPDX-License-Identifier: MIT
#include "support/FakeClock.h"

#include "core/Moment.h"

namespace hourglen {

namespace {
constexpr std::int64_t secondsPerDay = 86400;
}

CivilTime FakeClock::localNow() const {
    // Whole days through the calendar, the time of day by hand, so that no
    // floating-point error creeps into the seconds.
    std::int64_t days = seconds_ / secondsPerDay;
    std::int64_t second = seconds_ % secondsPerDay;
    if (second < 0) {
        second += secondsPerDay;
        --days;
    }
    CivilTime time = Moment(static_cast<double>(days)).toCivil();
    time.hour = static_cast<int>(second / 3600);
    time.minute = static_cast<int>(second % 3600 / 60);
    time.second = static_cast<int>(second % 60);
    return time;
}

void FakeClock::set(const CivilTime& time) {
    CivilTime midnight = time;
    midnight.hour = midnight.minute = midnight.second = 0;
    const auto days = static_cast<std::int64_t>(Moment::fromCivil(midnight).days());
    seconds_ = days * secondsPerDay + time.hour * 3600 + time.minute * 60 + time.second;
}

} // namespace hourglen
