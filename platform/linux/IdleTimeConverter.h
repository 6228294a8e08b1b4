// SPDX-License-Identifier: MIT
#pragma once

#include "ClockReading.h"

#include <cstdint>

namespace hourglen {

// Turns the idle time a desktop reports into the tick of the last input.
//
// Desktops measure idle time on the monotonic clock, which stands still while
// the machine sleeps. An input is therefore converted with the boot-time
// offset in force when it was first seen, and keeps that offset while the
// desktop goes on reporting the same input: a sleep after it counts as idle.
class IdleTimeConverter {
public:
    // Reported moments of one input may drift by this much between queries
    // (clock granularity, the time the query takes).
    static constexpr std::uint64_t sameInputMs = 250;

    // `idleMs` is the idle time the desktop reported at the moment `now`.
    std::uint32_t lastInputTick(const ClockReading& now, std::uint64_t idleMs);

private:
    bool seen_ = false;
    std::uint64_t inputMono_ = 0;
    std::uint64_t inputOffset_ = 0;
};

} // namespace hourglen
