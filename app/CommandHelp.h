// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"

#include <QString>

namespace hourglen {

// What the table of commands tells, in each of the forms it is read in: so
// that --help, the manual page, the shell completions and the README cannot
// tell different stories.

// hourglen --help
QString programHelp();
// hourglen COMMAND --help
QString commandHelp(const Command& command);
// hourglen(1), in the man macros.
QString manualPage();
// Completion of commands, options, their values and project titles; the
// titles come from "hourglen list --titles" of the program being completed.
QString bashCompletion();
QString zshCompletion();
QString fishCompletion();
// The command table of the README, in Markdown.
QString readmeCommands();

} // namespace hourglen
