#include "PolledIdleInput.h"

#include <utility>

namespace hourglen {

PolledIdleInput::PolledIdleInput(Clocks clocks, Query query)
    : clocks_(std::move(clocks)), query_(std::move(query)) {
    if (const auto idle = query_()) {
        available_ = true;
        idleClock_.lastInputTick(clocks_(), *idle);
    }
}

std::uint32_t PolledIdleInput::tickCount() {
    return IdleClock::tick(clocks_().bootMs);
}

std::uint32_t PolledIdleInput::lastInputTick() {
    const ClockReading now = clocks_();
    if (const auto idle = query_()) {
        return idleClock_.lastInputTick(now, *idle);
    }
    // A desktop that fails to answer once must not start a pause: the
    // moment of the question counts as input.
    return IdleClock::tick(now.bootMs);
}

bool PolledIdleInput::available() const {
    return available_;
}

} // namespace hourglen
