#pragma once

#include "IdleInput.h"

#include <memory>

namespace hourglen {

// Picks the idle source that the running session offers: X11 screen-saver
// extension, GNOME's idle monitor, the Wayland idle-notify protocol or the
// freedesktop screen saver; on Windows the system's own calls. When none works,
// the result reports itself unavailable.
class IdleInputFactory {
public:
    static std::unique_ptr<IdleInput> create();
};

} // namespace hourglen
