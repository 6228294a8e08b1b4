#pragma once

#include "ClockReading.h"
#include "IdleInput.h"

#include <functional>

namespace hourglen {

// The stand-in when the desktop offers no way to learn of input: every query
// finds input at that very moment, so no pause starts by itself.
class NoIdleInput : public IdleInput {
public:
    explicit NoIdleInput(std::function<ClockReading()> clocks);

    std::uint32_t tickCount() override;
    std::uint32_t lastInputTick() override;
    bool available() const override;

private:
    std::function<ClockReading()> clocks_;
};

} // namespace hourglen
