#include "NoIdleInput.h"

#include "IdleClock.h"

#include <utility>

namespace hourglen {

NoIdleInput::NoIdleInput(std::function<ClockReading()> clocks) : clocks_(std::move(clocks)) {}

std::uint32_t NoIdleInput::tickCount() {
    return IdleClock::tick(clocks_().bootMs);
}

std::uint32_t NoIdleInput::lastInputTick() {
    return tickCount();
}

bool NoIdleInput::available() const {
    return false;
}

} // namespace hourglen
