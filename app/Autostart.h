// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandReply.h"

#include <QString>

namespace hourglen {

// `text` as one quoted argument of a desktop entry's Exec line.
QString desktopExecArgument(const QString& text);

// Writes or removes the entry that starts the program, hidden, at login.
CommandReply setAutostart(bool on);

} // namespace hourglen
