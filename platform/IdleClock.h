#pragma once

#include "ClockReading.h"

#include <cstdint>

namespace hourglen {

// Puts the idle time a desktop reports onto the tick counter, which is the
// boot-time clock cut to 32 bits (it wraps like the Windows tick count).
//
// Desktops measure idle time on the monotonic clock, which stands still while
// the machine sleeps. An input is therefore converted with the boot-time
// offset in force when it was first seen, and keeps that offset while the
// desktop goes on reporting the same input: a sleep after it counts as idle.
class IdleClock {
public:
    // Reported moments of one input may drift by this much between queries
    // (clock granularity, the time the query takes).
    static constexpr std::uint64_t sameInputMs = 250;

    static std::uint32_t tick(std::uint64_t bootMs) { return static_cast<std::uint32_t>(bootMs); }

    // `idleMs` is the idle time the desktop reported at the moment `now`.
    std::uint32_t lastInputTick(const ClockReading& now, std::uint64_t idleMs);

private:
    bool seen_ = false;
    std::uint64_t inputMono_ = 0;
    std::uint64_t inputOffset_ = 0;
};

} // namespace hourglen
