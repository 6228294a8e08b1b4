// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"

namespace hourglen {

// The machine's own clock in its local time zone.
class SystemClock final : public Clock {
public:
    CivilTime localNow() const override;
};

// How far the machine's local time zone was ahead of UTC, in seconds, when its
// clock showed `local`: the zone the system clock follows, with the rules for
// daylight saving time of that year.
int utcOffsetSeconds(const CivilTime& local);

} // namespace hourglen
