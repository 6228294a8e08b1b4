// SPDX-License-Identifier: MIT
#pragma once

#include "ClockReading.h"

namespace hourglen {

// The system's boot-time and monotonic clocks.
class BootClock {
public:
    static ClockReading now();
};

} // namespace hourglen
