// SPDX-License-Identifier: MIT
#pragma once

#include "app/ReportCommand.h"
#include "core/Moment.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace hourglen {

// Where a command runs: only in the running program (started first when none
// runs); there, or on the files when none runs; or always on the files, in
// the process that the terminal started.
enum class Runs { InProgram, InProgramOrOnFiles, OnFiles };

// One option of the program or of a command, as --help, the manual page and
// the shell completions list it.
struct CommandOption {
    // Without its dashes.
    QString name;
    // What the option's value stands for; empty for a switch.
    QString valueName = {};
    QString description = {};
    // The few values it takes, where it takes only those.
    QStringList values = {};
    // A one-letter form.
    QString shortName = {};
};

// One command the program takes. The table of them is the one source of
// --help, of each command's own --help, of the manual page and of the shell
// completions.
struct Command {
    enum class Name {
        Status,
        Start,
        Stop,
        Pause,
        Resume,
        List,
        Total,
        Report,
        New,
        Add,
        Records,
        Rename
    };

    Name name = Name::Status;
    QString word = {};
    // Its options and arguments in short, as its usage line shows them.
    QString syntax = {};
    // One line, for the list of commands.
    QString summary = {};
    // What it does, for its own --help and the manual page.
    QString description = {};
    // Every option it takes but --help.
    std::vector<CommandOption> options = {};
    // Each a whole command line, starting with "hourglen".
    QStringList examples = {};
    Runs runs = Runs::InProgram;
    // How many project titles it takes; -1 for any number.
    int leastTitles = 0;
    int mostTitles = 0;
    // It changes project files, so no program may start while it runs.
    bool writes = false;
    // Its arguments complete as project titles.
    bool takesTitles() const { return mostTitles != 0; }
};

// Every command, in the order --help lists them.
const std::vector<Command>& commands();
// The program's own options, before any command.
const std::vector<CommandOption>& programOptions();
// The command of this word; null for none.
const Command* findCommand(const QString& word);

// The texts that --help, the manual page and the README share.
struct CommandTexts {
    static QString about();
    static QString exitStatus();
    static QString projectsFolder();
};

// What a command was asked to do.
struct CommandRequest {
    // The words after the command's name, as typed.
    QStringList arguments;
    // The projects it names.
    QStringList titles;
    bool json = false;
    // The command's own --help.
    bool help = false;
    std::optional<Moment> since;
    // add: the period's start and its minutes.
    std::optional<Moment> at;
    std::int64_t minutes = 0;
    // records --csv.
    bool csv = false;
    // list --titles.
    bool titlesOnly = false;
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
