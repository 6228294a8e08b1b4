// SPDX-License-Identifier: MIT
#include "BootTickIdleInput.h"

#include <utility>

namespace hourglen {

BootTickIdleInput::BootTickIdleInput(Clocks clocks) : clocks_(std::move(clocks)) {}

std::uint32_t BootTickIdleInput::tickCount() {
    return tickOf(clocks_().bootMs);
}

} // namespace hourglen
