// SPDX-License-Identifier: MIT
#include "platform/DisplayWatch.h"

namespace hourglen {

// A Windows desktop does not drop away under a running program: the end of the
// session arrives as WM_ENDSESSION, which Qt turns into aboutToQuit. So there
// is nothing to watch here.
struct DisplayWatch::State {};

DisplayWatch::DisplayWatch(std::function<void()> /*lost*/) : d_(std::make_unique<State>()) {}

DisplayWatch::~DisplayWatch() = default;

} // namespace hourglen
