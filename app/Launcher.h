// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandReply.h"

#include <QString>
#include <QStringList>

namespace hourglen {

// The process started from a terminal, a key binding or the autostart entry,
// with a QCoreApplication: prints what the command gives and returns the exit
// status. A command hands over to the running program, or starts one, or
// reads the files where it may.
int runFromTerminal(const QStringList& arguments, const QString& projectsDir);

// Prints a reply on the process's own output and error streams.
void printReply(const CommandReply& reply);

} // namespace hourglen
