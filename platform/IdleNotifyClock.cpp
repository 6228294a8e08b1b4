#include "IdleNotifyClock.h"

namespace hourglen {

void IdleNotifyClock::idled(std::uint32_t nowTick) {
    idle_ = true;
    // Tick values wrap at 2^32; unsigned arithmetic keeps differences right.
    lastInput_ = nowTick - timeoutMs_;
}

void IdleNotifyClock::resumed(std::uint32_t nowTick) {
    idle_ = false;
    lastInput_ = nowTick;
}

std::uint32_t IdleNotifyClock::lastInputTick(std::uint32_t nowTick) const {
    return idle_ ? lastInput_ : nowTick;
}

} // namespace hourglen
