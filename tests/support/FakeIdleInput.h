// SPDX-License-Identifier: MIT
#pragma once

#include "platform/IdleInput.h"

#include <cstdint>

namespace hourglen {

// A millisecond counter that the test moves, and the tick of the latest input.
class FakeIdleInput final : public IdleInput {
public:
    std::uint32_t tickCount() override { return tick_; }
    std::uint32_t lastInputTick() override { return lastInput_; }
    bool available() const override { return available_; }

    // Starts the counter at `tick`, with an input at that very tick.
    void start(std::uint32_t tick);
    // Wraps at 2^32 as the real counter does.
    void advance(std::uint32_t ms) { tick_ += ms; }
    // Keyboard or mouse input now.
    void input() { lastInput_ = tick_; }
    void setAvailable(bool available) { available_ = available; }

private:
    std::uint32_t tick_ = 0;
    std::uint32_t lastInput_ = 0;
    bool available_ = true;
};

} // namespace hourglen
