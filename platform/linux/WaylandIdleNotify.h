// SPDX-License-Identifier: MIT
#pragma once

#include "NotifiedIdleInput.h"

#include <cstdint>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

namespace hourglen {

// Idle input from the Wayland compositor's idle-notify protocol, on a
// connection of its own.
class WaylandIdleNotify : public NotifiedIdleInput {
public:
    // Nothing when there is no Wayland compositor or it lacks the protocol.
    static std::unique_ptr<WaylandIdleNotify> open(Clocks clocks);
    ~WaylandIdleNotify() override;
    WaylandIdleNotify(const WaylandIdleNotify&) = delete;
    WaylandIdleNotify& operator=(const WaylandIdleNotify&) = delete;

    // Used by the protocol's listeners.
    void bindGlobal(wl_registry* registry, std::uint32_t name, const char* interface);
    void onIdled();
    void onResumed();

private:
    WaylandIdleNotify(wl_display* display, Clocks clocks);
    void pump() override;

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
};

} // namespace hourglen
