// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// A millisecond counter and the moment of the latest keyboard or mouse input on
// the user's desktop, on that same counter. The counter keeps running while the
// machine sleeps. Differences are taken modulo 2^32.
class IdleInput {
public:
    virtual ~IdleInput() = default;
    virtual std::uint32_t tickCount() = 0;
    virtual std::uint32_t lastInputTick() = 0;
    // False when this desktop offers no way to learn of input: no pause then
    // starts by itself.
    virtual bool available() const = 0;
};

} // namespace hourglen
