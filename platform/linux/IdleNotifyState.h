// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// The last input on the tick counter, kept from a desktop that only reports
// when the user has been idle for `notifyAfterMs` and when input came back.
// Until it reports idle, the last input counts as just now: it lies less than
// `notifyAfterMs` back.
class IdleNotifyState {
public:
    explicit IdleNotifyState(std::uint32_t notifyAfterMs) : notifyAfterMs_(notifyAfterMs) {}

    void idled(std::uint32_t nowTick);
    void resumed(std::uint32_t nowTick);
    std::uint32_t lastInputTick(std::uint32_t nowTick) const;

private:
    std::uint32_t notifyAfterMs_;
    bool idle_ = false;
    std::uint32_t lastInput_ = 0;
};

} // namespace hourglen
