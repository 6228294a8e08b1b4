// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// Two clocks read at one moment, in milliseconds since system start: `bootMs`
// runs on while the machine sleeps, `monoMs` stands still then.
struct ClockReading {
    std::uint64_t bootMs = 0;
    std::uint64_t monoMs = 0;
};

} // namespace hourglen
