// SPDX-License-Identifier: MIT
#include "IdleTimeConverter.h"

#include "BootTickIdleInput.h"

#include <algorithm>
#include <limits>

namespace hourglen {

std::uint32_t IdleTimeConverter::lastInputTick(const ClockReading& now, std::uint64_t idleMs) {
    const std::uint64_t inputMono = now.monoMs - std::min(idleMs, now.monoMs);
    const std::uint64_t offset = now.bootMs > now.monoMs ? now.bootMs - now.monoMs : 0;
    if (!seen_ || inputMono > inputMono_ + sameInputMs) {
        inputOffset_ = offset;
    }
    if (!seen_ || inputMono > inputMono_) {
        inputMono_ = inputMono;
    }
    seen_ = true;

    // Callers take 32-bit signed differences; an idle span beyond that range
    // reads as the longest one it can hold rather than as fresh input.
    constexpr std::uint64_t longest = std::numeric_limits<std::int32_t>::max();
    const std::uint64_t inputBoot = std::min(inputMono_ + inputOffset_, now.bootMs);
    return BootTickIdleInput::tickOf(
        std::max(inputBoot, now.bootMs > longest ? now.bootMs - longest : 0));
}

} // namespace hourglen
