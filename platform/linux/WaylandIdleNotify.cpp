// SPDX-License-Identifier: MIT
#include "WaylandIdleNotify.h"

#include "ext-idle-notify-v1-client-protocol.h"

#include <QtGlobal>

#include <cstring>
#include <poll.h>
#include <utility>
#include <wayland-client.h>

namespace hourglen {

namespace {

void registryGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                    std::uint32_t /*version*/) {
    static_cast<WaylandIdleNotify*>(data)->bindGlobal(registry, name, interface);
}

void registryGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registryListener = {registryGlobal, registryGlobalRemove};

void notificationIdled(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<WaylandIdleNotify*>(data)->onIdled();
}

void notificationResumed(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<WaylandIdleNotify*>(data)->onResumed();
}

const ext_idle_notification_v1_listener notificationListener = {notificationIdled,
                                                                notificationResumed};

} // namespace

WaylandIdleNotify::WaylandIdleNotify(wl_display* display, Clocks clocks)
    : NotifiedIdleInput(std::move(clocks)), display_(display) {}

std::unique_ptr<WaylandIdleNotify> WaylandIdleNotify::open(Clocks clocks) {
    // Without a named display the library would try a default socket and
    // complain on stderr in every X11 session.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WaylandIdleNotify> self(new WaylandIdleNotify(display, std::move(clocks)));
    self->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(self->registry_, &registryListener, self.get());
    if (wl_display_roundtrip(display) < 0 || self->seat_ == nullptr || self->notifier_ == nullptr) {
        return nullptr;
    }
    self->notification_ =
        ext_idle_notifier_v1_get_idle_notification(self->notifier_, notifyAfterMs, self->seat_);
    ext_idle_notification_v1_add_listener(self->notification_, &notificationListener, self.get());
    if (wl_display_roundtrip(display) < 0) {
        return nullptr;
    }
    self->watch(wl_display_get_fd(display));
    return self;
}

WaylandIdleNotify::~WaylandIdleNotify() {
    stopWatching();
    if (notification_ != nullptr) {
        ext_idle_notification_v1_destroy(notification_);
    }
    if (notifier_ != nullptr) {
        ext_idle_notifier_v1_destroy(notifier_);
    }
    if (seat_ != nullptr) {
        wl_seat_destroy(seat_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    wl_display_disconnect(display_);
}

void WaylandIdleNotify::bindGlobal(wl_registry* registry, std::uint32_t name,
                                   const char* interface) {
    if (seat_ == nullptr && std::strcmp(interface, wl_seat_interface.name) == 0) {
        seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (notifier_ == nullptr &&
               std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
        notifier_ = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    }
}

void WaylandIdleNotify::onIdled() {
    idled(tickCount());
}

void WaylandIdleNotify::onResumed() {
    resumed();
}

void WaylandIdleNotify::pump() {
    while (wl_display_prepare_read(display_) != 0) {
        wl_display_dispatch_pending(display_);
    }
    wl_display_flush(display_);
    pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
    if (poll(&fd, 1, 0) > 0) {
        wl_display_read_events(display_);
    } else {
        wl_display_cancel_read(display_);
    }
    wl_display_dispatch_pending(display_);
}

} // namespace hourglen
