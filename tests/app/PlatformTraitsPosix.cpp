// SPDX-License-Identifier: MIT
#include "PlatformTraits.h"

#include <csignal>

namespace hourglen {

std::vector<std::pair<WayOut, int>> exitSignals() {
    return {{WayOut::Term, SIGTERM}, {WayOut::Int, SIGINT}, {WayOut::Hup, SIGHUP}};
}

std::optional<QString> settingsFileBelow(const QString& configFolder) {
    // The folder is joined as it comes, so it must end with a separator: "/tmp/c/" gives
    // "/tmp/c/Hourglen/Hourglen.ini".
    return configFolder + QStringLiteral("Hourglen/Hourglen.ini");
}

bool trashIsBelowTheDataHome() {
    return true;
}

} // namespace hourglen
