// SPDX-License-Identifier: MIT
#include "PlatformTraits.h"

namespace hourglen {

// A GUI executable has no console, so no console control event (nor a C
// runtime signal from one) reaches it: the session's end comes through Qt.
std::vector<std::pair<WayOut, int>> exitSignals() {
    return {};
}

// The settings are the user's registry (HKEY_CURRENT_USER\Software\Hourglen).
std::optional<QString> settingsFileBelow(const QString&) {
    return std::nullopt;
}

bool trashIsBelowTheDataHome() {
    return false;
}

} // namespace hourglen
