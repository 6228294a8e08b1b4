// SPDX-License-Identifier: MIT
#pragma once

#include "BootTickIdleInput.h"
#include "IdleTimeConverter.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace hourglen {

// An idle source that asks the desktop for its idle time at each query.
class PolledIdleInput final : public BootTickIdleInput {
public:
    // The desktop's idle time in milliseconds, or nothing when it gave no answer.
    using Query = std::function<std::optional<std::uint64_t>()>;

    // Asks once: the source is available when the desktop answers.
    PolledIdleInput(Clocks clocks, Query query);

    std::uint32_t lastInputTick() override;
    bool available() const override;

private:
    Query query_;
    IdleTimeConverter converter_;
    bool available_ = false;
};

} // namespace hourglen
