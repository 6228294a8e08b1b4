#pragma once

#include "ClockReading.h"
#include "IdleInput.h"
#include "IdleNotifyClock.h"

#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace hourglen {

// Idle input from the X server's IDLETIME counter (SYNC extension), on an X
// connection of its own. Two alarms make the server report when the idle time
// reaches a threshold and when input brings it back below; nothing is asked
// between them, so a query costs no wake-up of the server or of this program.
class X11IdleAlarms : public IdleInput {
public:
    // How long without input before the server reports idle.
    static constexpr std::uint32_t notifyAfterMs = 1000;

    // Nothing when the program does not run on X11 or the server offers no
    // IDLETIME counter.
    static std::unique_ptr<X11IdleAlarms> open(std::function<ClockReading()> clocks);
    ~X11IdleAlarms() override;
    X11IdleAlarms(const X11IdleAlarms&) = delete;
    X11IdleAlarms& operator=(const X11IdleAlarms&) = delete;

    std::uint32_t tickCount() override;
    std::uint32_t lastInputTick() override;
    bool available() const override;

    // The tick at which the idle time, `idleMs` at `nowTick`, reached the
    // threshold. An idle span too long for the tick differences callers take
    // reads as the longest one they can hold.
    static std::uint32_t idledTick(std::uint32_t nowTick, std::int64_t idleMs);

private:
    X11IdleAlarms(xcb_connection_t* connection, std::function<ClockReading()> clocks);
    // Handles what the server has sent, without waiting.
    void pump();
    // One of the alarms fired when the idle time was `idleMs`.
    void onAlarm(std::uint32_t alarm, std::int64_t idleMs);

    xcb_connection_t* connection_;
    std::function<ClockReading()> clocks_;
    IdleNotifyClock clock_{notifyAfterMs};
    std::uint8_t alarmNotify_ = 0;
    std::uint32_t idleAlarm_ = 0;
    std::uint32_t resumeAlarm_ = 0;
    std::unique_ptr<QSocketNotifier> readable_;
};

} // namespace hourglen
