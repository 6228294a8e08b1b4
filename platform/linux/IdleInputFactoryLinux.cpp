// SPDX-License-Identifier: MIT
#include "platform/IdleInputFactory.h"

#include "BootClock.h"
#include "DBusIdleQuery.h"
#include "NoIdleInput.h"
#include "PolledIdleInput.h"
#include "WaylandIdleNotify.h"
#include "X11IdleAlarms.h"

#include <QByteArray>
#include <QtGlobal>

namespace hourglen {

std::unique_ptr<IdleInput> IdleInputFactory::create() {
    // GNOME's monitor sees all input, on Wayland and on X11 alike.
    auto mutter = std::make_unique<PolledIdleInput>(&BootClock::now, DBusIdleQuery::mutter());
    if (mutter->available()) {
        return mutter;
    }
    if (auto wayland = WaylandIdleNotify::open(&BootClock::now)) {
        return wayland;
    }
    // Under a Wayland compositor the X server (XWayland) sees only the input
    // that reaches X clients, which would pause timing while the user works.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (auto alarms = X11IdleAlarms::open(&BootClock::now)) {
            return alarms;
        }
    }
    auto screenSaver =
        std::make_unique<PolledIdleInput>(&BootClock::now, DBusIdleQuery::freedesktop());
    if (screenSaver->available()) {
        return screenSaver;
    }
    return std::make_unique<NoIdleInput>(&BootClock::now);
}

} // namespace hourglen
