// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

// The one-second tick of the active timing: the tracker runs it exactly while
// a period runs, and every tick reaches Tracker::tick. Tests tick by hand.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void setTicking(bool on) = 0;
};

} // namespace hourglen
