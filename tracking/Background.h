// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace hourglen {

// Work that the tracking logic hands away from the window's thread, so that
// no reading holds the window: the running program does it on a thread of
// its own, tests when they choose.
class Background {
public:
    virtual ~Background() = default;
    // Runs `work` away from the calling thread, after the work handed in
    // before it; `landed` then runs in the calling thread, from its event
    // loop. If the work is not done within one frame, `outlasted` runs there
    // first. Work that has not begun gives way to newer work: neither it nor
    // its calls run, and nor does the older work's `outlasted`.
    virtual void run(std::function<void()> work, std::function<void()> landed,
                     std::function<void()> outlasted) = 0;
};

} // namespace hourglen
