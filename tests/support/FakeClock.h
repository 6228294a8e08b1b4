// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"

#include <cstdint>

namespace hourglen {

// A wall clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    CivilTime localNow() const override;

    void set(const CivilTime& time);
    void advance(std::int64_t seconds) { seconds_ += seconds; }

private:
    // Seconds since 1899-12-30 00:00:00.
    std::int64_t seconds_ = 0;
};

} // namespace hourglen
