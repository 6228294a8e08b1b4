// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace hourglen {

// The ways out of the running program that the tests take. Term, Int and
// Hup are requests from outside that only POSIX systems send a desktop
// program (platform/ExitSignals.h).
enum class WayOut { Exit, Quit, Term, Int, Hup, SessionEnd };

// The requests from outside that this platform delivers, with the signal
// that makes each.
std::vector<std::pair<WayOut, int>> exitSignals();

// The program's settings file below the user's configuration folder
// (XDG_CONFIG_HOME, ending with a separator), where the settings are a file;
// none where they are the registry.
std::optional<QString> settingsFileBelow(const QString& configFolder);

// Whether the desktop's trash is the freedesktop one below XDG_DATA_HOME,
// which a test moves by setting that variable. The recycle bin of Windows
// has tests of its own.
bool trashIsBelowTheDataHome();

} // namespace hourglen
