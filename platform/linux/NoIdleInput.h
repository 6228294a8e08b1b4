// SPDX-License-Identifier: MIT
#pragma once

#include "BootTickIdleInput.h"

#include <utility>

namespace hourglen {

// The stand-in when the desktop offers no way to learn of input: every query
// finds input at that very moment, so no pause starts by itself.
class NoIdleInput final : public BootTickIdleInput {
public:
    explicit NoIdleInput(Clocks clocks) : BootTickIdleInput(std::move(clocks)) {}

    std::uint32_t lastInputTick() override { return tickCount(); }
    bool available() const override { return false; }
};

} // namespace hourglen
