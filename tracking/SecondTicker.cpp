// SPDX-License-Identifier: MIT
#include "SecondTicker.h"

#include <utility>

namespace hourglen {

// Calls the given function once a second while ticking is on; switching it on again keeps the
// running second instead of restarting it.
SecondTicker::SecondTicker(std::function<void()> tick, QObject* parent) : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, std::move(tick));
}

void SecondTicker::setTicking(bool on) {
    if (!on) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

} // namespace hourglen
