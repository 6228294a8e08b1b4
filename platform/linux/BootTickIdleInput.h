// SPDX-License-Identifier: MIT
#pragma once

#include "ClockReading.h"
#include "platform/IdleInput.h"

#include <cstdint>
#include <functional>

namespace hourglen {

// An idle source whose tick counter is the boot-time clock cut to 32 bits: it
// runs on while the machine sleeps and wraps like the Windows tick count.
class BootTickIdleInput : public IdleInput {
public:
    using Clocks = std::function<ClockReading()>;

    static std::uint32_t tickOf(std::uint64_t bootMs) { return static_cast<std::uint32_t>(bootMs); }

    std::uint32_t tickCount() final;

protected:
    explicit BootTickIdleInput(Clocks clocks);
    ClockReading readClocks() const { return clocks_(); }

private:
    Clocks clocks_;
};

} // namespace hourglen
