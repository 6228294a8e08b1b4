// SPDX-License-Identifier: MIT
#include "BootClock.h"

#include <ctime>

namespace hourglen {

namespace {

std::uint64_t readMs(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

} // namespace

ClockReading BootClock::now() {
    ClockReading r;
    r.monoMs = readMs(CLOCK_MONOTONIC);
    r.bootMs = readMs(CLOCK_BOOTTIME);
    return r;
}

} // namespace hourglen
