// SPDX-License-Identifier: MIT
#include "platform/TrayHost.h"

namespace hourglen {

// The Windows notification area: the program's own menu, and double-clicks.
bool statusNotifierHost() {
    return false;
}

} // namespace hourglen
