// SPDX-License-Identifier: MIT
#pragma once

#include "app/ReportCommand.h"
#include "core/Moment.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hourglen {

// Where a command runs: only in the running program (started first when none
// runs); there, or on the files when none runs; or always on the files, in
// the process that the terminal started.
enum class Runs { InProgram, InProgramOrOnFiles, OnFiles };

// One command the program takes.
struct Command {
    enum class Name { Status, Start, Stop, Pause, Resume, List, Total, Report };

    Name name = Name::Status;
    QString word = {};
    // Its arguments and a line about it, for --help.
    QString syntax = {};
    QString description = {};
    Runs runs = Runs::InProgram;
};

// Every command, in the order --help lists them.
const std::vector<Command>& commands();

// What a command was asked to do.
struct CommandRequest {
    // The words after the command's name, as typed.
    QStringList arguments;
    // The projects it names.
    QStringList titles;
    bool json = false;
    std::optional<Moment> since;
    // The report's own options.
    ReportRequest report;
};

// A whole command line, as main or the running program receives it, read
// with the program's options first and then the command's own.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool hidden = false;
    std::optional<bool> autostart;
    const Command* command = nullptr;
    CommandRequest request;
    // Bad usage, in words for the terminal.
    QString error;
    QString helpText;

    // `arguments` starts with the program's name.
    static CommandLine parse(const QStringList& arguments);
    // True for a start of the program itself: no command and no option but
    // --hidden and --language.
    static bool startsProgram(const QStringList& arguments);
    // The language that --language asks for, before the command line is
    // read (its help and its errors are in that language); empty without it.
    static QString languageOption(const QStringList& arguments);
};

} // namespace hourglen
