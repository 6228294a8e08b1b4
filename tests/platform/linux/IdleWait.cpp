// SPDX-License-Identifier: MIT
#include "IdleWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace hourglen {

std::int32_t IdleWait::idleOf(IdleInput& source) {
    const std::uint32_t now = source.tickCount();
    return static_cast<std::int32_t>(now - source.lastInputTick());
}

bool IdleWait::waitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (done()) {
            return true;
        }
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return done();
}

} // namespace hourglen
