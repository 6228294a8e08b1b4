// SPDX-License-Identifier: MIT
#pragma once

#include "app/SingleInstance.h"
#include "core/FileSystem.h"
#include "core/Moment.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hourglen {

class Tracker;

// The program's exit codes for a command.
enum ExitCode : int { exitDone = 0, exitRefused = 1, exitUsage = 2 };

// What a command acts on: the running program's catalogue and timing, or,
// for a command that also runs without the program, the project files alone.
struct CommandContext {
    Tracker* tracker = nullptr; // null when no program runs
    FileSystem* fileSystem = nullptr;
    std::string projectsDir;
    Separators separators;
};

// One command as the user typed it.
struct CommandRequest {
    QStringList arguments; // what follows the command's name
    bool json = false;
    std::optional<Moment> since;
};

// Where a command runs: only in the running program (started first when none
// runs); there, or on the files when none runs; or always on the files, in
// the process that the terminal started.
enum class Runs { InProgram, InProgramOrOnFiles, OnFiles };

// One entry of the command table. Adding a command is one entry here and one
// function that turns a request into a reply.
struct Command {
    QString name;
    QString syntax;      // its arguments, for --help
    QString description; // one line, for --help
    int minArguments = 0;
    int maxArguments = 0; // -1: no limit
    QStringList options;  // the options it takes besides --json
    Runs runs;
    CommandReply (*run)(CommandContext& context, const CommandRequest& request);
    // Takes every word after its name as its arguments, options included, and
    // reads them itself.
    bool ownOptions = false;
};

const std::vector<Command>& commands();

// A whole command line, as main or the running program receives it.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool hidden = false;
    std::optional<bool> autostart;
    const Command* command = nullptr;
    CommandRequest request;
    QString error; // bad usage, in words for the terminal
    QString helpText;

    // `arguments` starts with the program's name.
    static CommandLine parse(const QStringList& arguments);
    // True for a start of the program itself: no command and no option but
    // --hidden.
    static bool startsProgram(const QStringList& arguments);
};

// Runs a parsed command in the running program (the context's tracker set) or
// on the files alone.
CommandReply runCommand(const CommandLine& line, CommandContext& context);

// The process started from a terminal, a key binding or the autostart entry,
// with a QCoreApplication: prints what the command gives and returns the exit
// code. A command hands over to the running program, or starts one, or reads
// the files where it may.
int runFromTerminal(const QStringList& arguments, const QString& projectsDir);

// Writes or removes the entry that starts the program, hidden, at login.
CommandReply setAutostart(bool on);

// Prints a reply on the process's own output and error streams.
void printReply(const CommandReply& reply);

} // namespace hourglen
