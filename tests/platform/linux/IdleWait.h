// SPDX-License-Identifier: MIT
#pragma once

#include "platform/IdleInput.h"

#include <cstdint>
#include <functional>

namespace hourglen {

// Helpers of the tests that run an idle source against a real display server.
class IdleWait {
public:
    // Milliseconds since the source's last input.
    static std::int32_t idleOf(IdleInput& source);
    // Handles events until `done` holds, for up to 30 s on a loaded machine.
    static bool waitFor(const std::function<bool()>& done);
};

} // namespace hourglen
