// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// Which project is meant, for as long as the program runs, whatever the
// order or the filter in which a view shows it. The catalogue gives each
// project it reads or makes the next identity, so identities grow in the
// catalogue's order, and one is never given again.
struct ProjectId {
    std::uint32_t value = 0;

    friend constexpr bool operator==(ProjectId, ProjectId) = default;
    friend constexpr bool operator<(ProjectId a, ProjectId b) { return a.value < b.value; }
};

} // namespace hourglen
