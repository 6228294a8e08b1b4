// SPDX-License-Identifier: MIT
#pragma once

#include "NotifiedIdleInput.h"

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace hourglen {

// Idle input from the X server's IDLETIME counter (SYNC extension), on an X
// connection of its own. Two alarms make the server report when the idle time
// reaches a threshold and when input brings it back below; nothing is asked
// between them, so a query costs no wake-up of the server or of this program.
class X11IdleAlarms : public NotifiedIdleInput {
public:
    // Nothing when the program does not run on X11 or the server offers no
    // IDLETIME counter.
    static std::unique_ptr<X11IdleAlarms> open(Clocks clocks);
    ~X11IdleAlarms() override;
    X11IdleAlarms(const X11IdleAlarms&) = delete;
    X11IdleAlarms& operator=(const X11IdleAlarms&) = delete;

    // The tick at which the idle time, `idleMs` at `nowTick`, reached the
    // threshold. An idle span too long for the tick differences callers take
    // reads as the longest one they can hold.
    static std::uint32_t idledTick(std::uint32_t nowTick, std::int64_t idleMs);

private:
    X11IdleAlarms(xcb_connection_t* connection, Clocks clocks);
    void pump() override;
    // One of the alarms fired when the idle time was `idleMs`.
    void onAlarm(std::uint32_t alarm, std::int64_t idleMs);

    xcb_connection_t* connection_;
    std::uint8_t alarmNotify_ = 0;
    std::uint32_t idleAlarm_ = 0;
    std::uint32_t resumeAlarm_ = 0;
};

} // namespace hourglen
