// SPDX-License-Identifier: MIT
#include "PolledIdleInput.h"

#include <utility>

namespace hourglen {

PolledIdleInput::PolledIdleInput(Clocks clocks, Query query)
    : BootTickIdleInput(std::move(clocks)), query_(std::move(query)) {
    if (const auto idle = query_()) {
        available_ = true;
        converter_.lastInputTick(readClocks(), *idle);
    }
}

std::uint32_t PolledIdleInput::lastInputTick() {
    const ClockReading now = readClocks();
    if (const auto idle = query_()) {
        return converter_.lastInputTick(now, *idle);
    }
    // A desktop that fails to answer once must not start a pause: the
    // moment of the question counts as input.
    return tickOf(now.bootMs);
}

bool PolledIdleInput::available() const {
    return available_;
}

} // namespace hourglen
