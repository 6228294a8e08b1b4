// SPDX-License-Identifier: MIT
#include "WaysOut.h"

#include <csignal>

namespace hourglen {

// Pairs the three ways out that POSIX signals cause with their signals.
std::vector<std::pair<WayOut, int>> exitSignals() {
    return {{WayOut::Term, SIGTERM}, {WayOut::Int, SIGINT}, {WayOut::Hup, SIGHUP}};
}

} // namespace hourglen
