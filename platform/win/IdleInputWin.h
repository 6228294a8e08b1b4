// SPDX-License-Identifier: MIT
#pragma once

#include "platform/IdleInput.h"

namespace hourglen {

// The system's tick count and the tick of the latest input.
class IdleInputWin : public IdleInput {
public:
    std::uint32_t tickCount() override;
    std::uint32_t lastInputTick() override;
    bool available() const override;
};

} // namespace hourglen
