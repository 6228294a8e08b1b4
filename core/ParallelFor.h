// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

namespace hourglen {

// Runs work(0) to work(count - 1) on the calling thread and on a pool of
// threads kept for the program's life, one per core beside the caller;
// returns once all have run. The first exception any of them throws comes
// out here, and the items not yet begun are then left out. `work` may itself
// call forEachInParallel: a caller never waits for an item that no thread
// has begun, so nested calls cannot wait on one another.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace hourglen
