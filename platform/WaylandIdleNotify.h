#pragma once

#include "ClockReading.h"
#include "IdleInput.h"
#include "IdleNotifyClock.h"

#include <QSocketNotifier>

#include <functional>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

namespace hourglen {

// Idle input from the Wayland compositor's idle-notify protocol, on a
// connection of its own. The compositor reports only "idle for a while" and
// "input again"; the moments in between are kept here on the tick counter.
class WaylandIdleNotify : public IdleInput {
public:
    // How long without input the compositor waits before it reports idle.
    static constexpr std::uint32_t notifyAfterMs = 1000;

    // Nothing when there is no Wayland compositor or it lacks the protocol.
    static std::unique_ptr<WaylandIdleNotify> open(std::function<ClockReading()> clocks);
    ~WaylandIdleNotify() override;
    WaylandIdleNotify(const WaylandIdleNotify&) = delete;
    WaylandIdleNotify& operator=(const WaylandIdleNotify&) = delete;

    std::uint32_t tickCount() override;
    std::uint32_t lastInputTick() override;
    bool available() const override;

    // Used by the protocol's listeners.
    void bindGlobal(wl_registry* registry, std::uint32_t name, const char* interface);
    void onIdled();
    void onResumed();

private:
    WaylandIdleNotify(wl_display* display, std::function<ClockReading()> clocks);
    // Reads and handles whatever the compositor has sent, without waiting.
    void pump();

    wl_display* display_;
    std::function<ClockReading()> clocks_;
    IdleNotifyClock clock_{notifyAfterMs};
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
    std::unique_ptr<QSocketNotifier> readable_;
};

} // namespace hourglen
