// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"

namespace hourglen {

// The machine's own clock in its local time zone.
class SystemClock final : public Clock {
public:
    CivilTime localNow() const override;
};

} // namespace hourglen
