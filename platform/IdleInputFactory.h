// SPDX-License-Identifier: MIT
#pragma once

#include "platform/IdleInput.h"

#include <memory>

namespace hourglen {

// Picks the idle source that the running session offers, in this order:
// GNOME's idle monitor, the Wayland idle-notify protocol, the X server's idle
// alarms (outside Wayland sessions), the freedesktop screen saver; on Windows
// the system's own calls. When none works, the result reports itself
// unavailable.
class IdleInputFactory {
public:
    static std::unique_ptr<IdleInput> create();
};

} // namespace hourglen
