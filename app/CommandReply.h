// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// How a command ended, as the process's exit status tells it.
enum class ExitCode : int {
    Done = 0,
    // No such project, no project active, a file that could not be read.
    Refused = 1,
    Usage = 2,
};

// What a command answers: its exit status and what goes to the terminal.
struct CommandReply {
    ExitCode exitCode = ExitCode::Done;
    QString out;
    QString err;
};

} // namespace hourglen
