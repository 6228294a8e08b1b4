// SPDX-License-Identifier: MIT
#include "support/FakeIdleInput.h"

namespace hourglen {

void FakeIdleInput::start(std::uint32_t tick) {
    tick_ = tick;
    lastInput_ = tick;
}

} // namespace hourglen
