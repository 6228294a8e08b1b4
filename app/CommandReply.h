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

// The version of the JSON answers' shapes, in each answer's top object; it
// grows when a key changes its meaning or goes.
inline constexpr int answerShapeVersion = 1;

// What a command answers: its exit status and what goes to the terminal.
struct CommandReply {
    ExitCode exitCode = ExitCode::Done;
    QString out;
    // One message a line, in words for the terminal; printed after "hourglen: ".
    QString err;
};

} // namespace hourglen
