// SPDX-License-Identifier: MIT
#include "IdleNotifyState.h"

namespace hourglen {

void IdleNotifyState::idled(std::uint32_t nowTick) {
    idle_ = true;
    // Tick values wrap at 2^32; unsigned arithmetic keeps differences right.
    lastInput_ = nowTick - notifyAfterMs_;
}

void IdleNotifyState::resumed(std::uint32_t nowTick) {
    idle_ = false;
    lastInput_ = nowTick;
}

std::uint32_t IdleNotifyState::lastInputTick(std::uint32_t nowTick) const {
    return idle_ ? lastInput_ : nowTick;
}

} // namespace hourglen
