// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"
#include "app/CommandReply.h"
#include "core/FileSystem.h"
#include "core/Moment.h"

#include <QJsonValue>
#include <string>

namespace hourglen {

class Tracker;

// What a command acts on: the running program's catalogue and timing, or,
// for a command that also runs without the program, the project files alone.
struct CommandContext {
    Tracker* tracker = nullptr; // null when no program runs
    FileSystem* fileSystem = nullptr;
    std::string projectsDir;
    Separators separators;
};

// Runs a parsed command in the running program (the context's tracker set) or
// on the files alone. The command line holds no error.
CommandReply runCommand(const CommandLine& line, CommandContext& context);

// A moment in JSON: ISO 8601 with the local clock's offset from UTC at that
// moment, such as "2027-01-04T16:10:03+01:00"; null for an unset moment.
QJsonValue jsonMoment(Moment moment);

} // namespace hourglen
