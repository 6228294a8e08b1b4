// SPDX-License-Identifier: MIT
#include "WaysOut.h"

namespace hourglen {

// A GUI executable has no console, so no console control event (nor a C
// runtime signal from one) reaches it: the session's end comes through Qt.
std::vector<std::pair<WayOut, int>> exitSignals() {
    return {};
}

} // namespace hourglen
