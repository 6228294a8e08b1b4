// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDateTime>

namespace hourglen {

namespace {

CommandOption jsonOption(const QString& what = QStringLiteral("The answer as JSON.")) {
    return {.name = QStringLiteral("json"), .description = what};
}

CommandOption sinceOption(const QString& what) {
    return {
        .name = QStringLiteral("since"), .valueName = QStringLiteral("DATE"), .description = what};
}

QCommandLineOption parserOption(const CommandOption& option) {
    QStringList names{option.name};
    if (!option.shortName.isEmpty()) {
        names.prepend(option.shortName);
    }
    return option.valueName.isEmpty()
               ? QCommandLineOption(names, option.description)
               : QCommandLineOption(names, option.description, option.valueName);
}

// A calendar date as project files hold them, only the years they hold.
std::optional<Moment> dateValue(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999 || text.size() != 10) {
        return std::nullopt;
    }
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

std::optional<Moment> momentValue(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!moment.isValid() || moment.date().year() < 100 || moment.date().year() > 9999) {
        return std::nullopt;
    }
    const QDate d = moment.date();
    const QTime t = moment.time();
    return Moment::fromCivil({d.year(), d.month(), d.day(), t.hour(), t.minute(), 0});
}

QString usageOf(const Command& command) {
    return QStringLiteral("Usage: hourglen %1 %2").arg(command.word, command.syntax).trimmed();
}

// The command's own words, read by its options in the table. False with
// `error` set for bad usage.
bool parseCommandWords(const Command& command, const QStringList& words, CommandRequest& request,
                       QString& error) {
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        request.help = true;
        return true;
    }
    if (command.name == Command::Name::Report) {
        // The report reads its own options, which its request keeps.
        request.report = parseReport(words, request.json);
        error = request.report.usage.trimmed();
        return error.isEmpty();
    }
    QCommandLineParser parser;
    for (const CommandOption& option : command.options) {
        parser.addOption(parserOption(option));
    }
    if (!parser.parse(QStringList{QStringLiteral("hourglen ") + command.word} + words)) {
        error = parser.errorText();
        return false;
    }
    const auto isSet = [&](const char* name) {
        const QString option = QString::fromLatin1(name);
        for (const CommandOption& own : command.options) {
            if (own.name == option) {
                return parser.isSet(option);
            }
        }
        return false;
    };
    request.titles = parser.positionalArguments();
    const int titles = static_cast<int>(request.titles.size());
    if (titles < command.leastTitles || (command.mostTitles >= 0 && titles > command.mostTitles)) {
        error = usageOf(command);
        return false;
    }
    if (command.leastTitles > 0) {
        for (const QString& title : request.titles) {
            if (title.isEmpty()) {
                error = QStringLiteral("A project needs a name. %1").arg(usageOf(command));
                return false;
            }
        }
    }
    request.json = request.json || isSet("json");
    request.csv = isSet("csv");
    request.titlesOnly = isSet("titles");
    if (request.json && request.csv) {
        error = QStringLiteral("--json and --csv do not go together.");
        return false;
    }
    if (request.titlesOnly && request.json) {
        error = QStringLiteral("--titles and --json do not go together.");
        return false;
    }
    if (isSet("since")) {
        request.since = dateValue(parser.value(QStringLiteral("since")));
        if (!request.since) {
            error = QStringLiteral("--since %1 is no date; write it as YYYY-MM-DD.")
                        .arg(parser.value(QStringLiteral("since")));
            return false;
        }
    }
    if (command.name == Command::Name::Add) {
        if (!isSet("at") || !isSet("minutes")) {
            error = QStringLiteral("add needs --at and --minutes. %1").arg(usageOf(command));
            return false;
        }
        request.at = momentValue(parser.value(QStringLiteral("at")));
        if (!request.at) {
            error = QStringLiteral("--at \"%1\" is no moment; write it as \"YYYY-MM-DD HH:MM\".")
                        .arg(parser.value(QStringLiteral("at")));
            return false;
        }
        bool whole = false;
        request.minutes = parser.value(QStringLiteral("minutes")).toLongLong(&whole);
        if (!whole) {
            error = QStringLiteral("--minutes %1 is no whole number of minutes.")
                        .arg(parser.value(QStringLiteral("minutes")));
            return false;
        }
    }
    return true;
}

} // namespace

const std::vector<Command>& commands() {
    using Name = Command::Name;
    static const std::vector<Command> table{
        {.name = Name::Status,
         .word = QStringLiteral("status"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QStringLiteral("the active project, its time so far, paused or not"),
         .description = QStringLiteral(
             "Tells which project is active, how long its period has run, its pauses left out, "
             "and whether it is paused. When no program runs it says so, and starts none."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen status"), QStringLiteral("hourglen status --json")},
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Start,
         .word = QStringLiteral("start"),
         .syntax = QStringLiteral("[--json] TITLE"),
         .summary = QStringLiteral("Set Active on that project"),
         .description = QStringLiteral(
             "Makes the project active, as Set Active does in the window: a period of another "
             "project that runs is stopped and recorded first. Starts the program when none "
             "runs."),
         .options = {jsonOption(QStringLiteral("The state afterwards as JSON, as status gives "
                                               "it."))},
         .examples = {QStringLiteral("hourglen start \"Client work\"")},
         .leastTitles = 1,
         .mostTitles = 1},
        {.name = Name::Stop,
         .word = QStringLiteral("stop"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QStringLiteral("Stop Timing"),
         .description = QStringLiteral(
             "Stops the active project and records its period, as Stop Timing does. Starts the "
             "program when none runs."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen stop")}},
        {.name = Name::Pause,
         .word = QStringLiteral("pause"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QStringLiteral("pause the active project by hand"),
         .description = QStringLiteral(
             "Pauses the active project, as the tray icon's middle button does; the time paused "
             "is not counted. Starts the program when none runs."),
         .options = {jsonOption(QStringLiteral("The state afterwards as JSON, as status gives "
                                               "it."))},
         .examples = {QStringLiteral("hourglen pause")}},
        {.name = Name::Resume,
         .word = QStringLiteral("resume"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QStringLiteral("end the pause"),
         .description = QStringLiteral(
             "Ends a pause of the active project, by hand or by the idle rule. Starts the program "
             "when none runs."),
         .options = {jsonOption(QStringLiteral("The state afterwards as JSON, as status gives "
                                               "it."))},
         .examples = {QStringLiteral("hourglen resume")}},
        {.name = Name::List,
         .word = QStringLiteral("list"),
         .syntax = QStringLiteral("[--json|--titles]"),
         .summary = QStringLiteral("titles with their totals and dates, as in the list"),
         .description = QStringLiteral(
             "Lists the projects with their time spent, the date each was first and last "
             "active, and which one is active or paused, in the folder's order."),
         .options = {jsonOption(),
                     {.name = QStringLiteral("titles"),
                      .description = QStringLiteral("Only the titles, one a line.")}},
         .examples = {QStringLiteral("hourglen list"), QStringLiteral("hourglen list --titles")},
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Total,
         .word = QStringLiteral("total"),
         .syntax = QStringLiteral("[--since DATE] [--json] [TITLE...]"),
         .summary = QStringLiteral("the total of the named projects, or of all"),
         .description = QStringLiteral(
             "Sums the recorded minutes of the named projects, or of every project, as the "
             "window's total over the selection does. A project named twice counts once."),
         .options = {sinceOption(QStringLiteral("Only records that began after the start of "
                                                "this day, YYYY-MM-DD.")),
                     jsonOption()},
         .examples = {QStringLiteral("hourglen total"),
                      QStringLiteral("hourglen total --since 2027-01-01 Alpha \"Beta & Co\"")},
         .runs = Runs::InProgramOrOnFiles,
         .mostTitles = -1},
        {.name = Name::Report,
         .word = QStringLiteral("report"),
         .syntax = QStringLiteral("[--from DATE] [--to DATE] [--by day|week|month] "
                                  "[--format text|csv|json] [--json] [TITLE...]"),
         .summary = QStringLiteral("recorded time by day, week or month"),
         .description = QStringLiteral(
             "Prints the report's table of the named projects, or of all of them: one row per "
             "day, week or month, one column per project and a total. Each period counts in "
             "the day it began; a period being timed now is not counted."),
         .options =
             {{.name = QStringLiteral("from"),
               .valueName = QStringLiteral("DATE"),
               .description = QStringLiteral("First day, YYYY-MM-DD (default: the first "
                                             "day with a record).")},
              {.name = QStringLiteral("to"),
               .valueName = QStringLiteral("DATE"),
               .description = QStringLiteral("Last day, YYYY-MM-DD (default: the last day "
                                             "with a record).")},
              {.name = QStringLiteral("by"),
               .valueName = QStringLiteral("day|week|month"),
               .description = QStringLiteral("Grouping (default: month)."),
               .values = {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month")}},
              {.name = QStringLiteral("format"),
               .valueName = QStringLiteral("text|csv|json"),
               .description = QStringLiteral("Output (default: text)."),
               .values = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")}},
              jsonOption(QStringLiteral("The same as --format json."))},
         .examples = {QStringLiteral("hourglen report --by week --from 2027-01-01"),
                      QStringLiteral("hourglen report --format csv Alpha > alpha.csv")},
         .runs = Runs::OnFiles,
         .mostTitles = -1},
        {.name = Name::New,
         .word = QStringLiteral("new"),
         .syntax = QStringLiteral("[--json] TITLE"),
         .summary = QStringLiteral("New Project with that title"),
         .description = QStringLiteral(
             "Makes a project, as New Project does, with the same refusals: a title that a file "
             "name cannot hold, or one that exists."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen new \"Client work\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 1,
         .mostTitles = 1,
         .writes = true},
        {.name = Name::Add,
         .word = QStringLiteral("add"),
         .syntax = QStringLiteral("--at \"YYYY-MM-DD HH:MM\" --minutes N [--json] TITLE"),
         .summary = QStringLiteral("add a forgotten period to a project"),
         .description = QStringLiteral(
             "Adds a record of a period that was not timed, as Add does in the records dialog: "
             "the file is rewritten whole, the record in its place by time. A period that "
             "shares time with another record of any project, or with the period being timed, "
             "is added and the overlap told."),
         .options = {{.name = QStringLiteral("at"),
                      .valueName = QStringLiteral("YYYY-MM-DD HH:MM"),
                      .description = QStringLiteral("When the period began.")},
                     {.name = QStringLiteral("minutes"),
                      .valueName = QStringLiteral("N"),
                      .description = QStringLiteral("How long it lasted, in whole minutes.")},
                     jsonOption()},
         .examples = {QStringLiteral(
             "hourglen add --at \"2027-01-04 09:00\" --minutes 90 \"Client work\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 1,
         .mostTitles = 1,
         .writes = true},
        {.name = Name::Records,
         .word = QStringLiteral("records"),
         .syntax = QStringLiteral("[--since DATE] [--json|--csv] TITLE"),
         .summary = QStringLiteral("a project's records as its file holds them"),
         .description = QStringLiteral(
             "Prints the project's records in the order of its file, one a line, with the "
             "number of each line; a line that holds no record is shown with its number and "
             "text."),
         .options = {sinceOption(QStringLiteral("Only records that began after the start of "
                                                "this day, YYYY-MM-DD; damaged lines still "
                                                "show.")),
                     jsonOption(),
                     {.name = QStringLiteral("csv"),
                      .description = QStringLiteral("The records as CSV.")}},
         .examples = {QStringLiteral("hourglen records Alpha"),
                      QStringLiteral("hourglen records --since 2027-01-01 --csv Alpha")},
         .runs = Runs::OnFiles,
         .leastTitles = 1,
         .mostTitles = 1},
        {.name = Name::Rename,
         .word = QStringLiteral("rename"),
         .syntax = QStringLiteral("[--json] OLD NEW"),
         .summary = QStringLiteral("Rename… the project OLD to NEW"),
         .description = QStringLiteral(
             "Renames a project, as Rename… does: its file takes the new title's name in the "
             "same folder, in one step, with New Project's refusals in words (a title that "
             "exists, a character a file name cannot hold, a name too long). A period being "
             "timed goes on and is recorded in the renamed file."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen rename \"Client work\" \"Client ACME\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 2,
         .mostTitles = 2,
         .writes = true},
    };
    return table;
}

const std::vector<CommandOption>& programOptions() {
    static const std::vector<CommandOption> options{
        {.name = QStringLiteral("help"),
         .description = QStringLiteral("Shows this help; after a command, the command's own."),
         .shortName = QStringLiteral("h")},
        {.name = QStringLiteral("version"),
         .description = QStringLiteral("Shows the version and the projects folder."),
         .shortName = QStringLiteral("v")},
        {.name = QStringLiteral("json"),
         .description = QStringLiteral("The command's answer as JSON.")},
        {.name = QStringLiteral("hidden"),
         .description = QStringLiteral("Starts in the tray, without the window.")},
        {.name = QStringLiteral("autostart"),
         .valueName = QStringLiteral("on|off"),
         .description = QStringLiteral("Starts the program at login, or no more."),
         .values = {QStringLiteral("on"), QStringLiteral("off")}},
    };
    return options;
}

const Command* findCommand(const QString& word) {
    for (const Command& command : commands()) {
        if (command.word == word) {
            return &command;
        }
    }
    return nullptr;
}

QString CommandTexts::about() {
    return QStringLiteral(
        "Hourglen tracks the time spent on projects. Without a command it starts the program, "
        "or brings the running program's window to the front. A command acts on the running "
        "program, and starts it first where it must; list, total, new and add read or write "
        "the project files when no program runs, status then says that none runs, and report "
        "and records always read the files.");
}

QString CommandTexts::exitStatus() {
    return QStringLiteral(
        "0 done; 1 refused (no such project, no project active, a file that could not be read "
        "or written, or files left out of a figure over all projects); 2 bad usage.");
}

QString CommandTexts::projectsFolder() {
    return QStringLiteral(
        "The projects folder lies beside the program where the program's folder holds one or "
        "can be written, else in the user's data folder; hourglen --version names it.");
}

bool CommandLine::startsProgram(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != QLatin1String("--hidden") && arguments[i] != QLatin1String("--")) {
            return false;
        }
    }
    return true;
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine result;
    QCommandLineParser parser;
    // The first word that is no option names the command; the words after it
    // are the command's own, options included.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    for (const CommandOption& option : programOptions()) {
        parser.addOption(parserOption(option));
    }
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.help = parser.isSet(QStringLiteral("help"));
    result.version = parser.isSet(QStringLiteral("version"));
    result.hidden = parser.isSet(QStringLiteral("hidden"));
    result.request.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("autostart"))) {
        const QString value = parser.value(QStringLiteral("autostart"));
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            result.error = QStringLiteral("--autostart takes on or off, not \"%1\".").arg(value);
            return result;
        }
        result.autostart = value == QLatin1String("on");
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        if (result.request.json) {
            result.error = QStringLiteral("--json goes with a command.");
        }
        return result;
    }
    const QString word = words.takeFirst();
    result.command = findCommand(word);
    if (result.command == nullptr) {
        result.error = QStringLiteral("Unknown command \"%1\".").arg(word);
        return result;
    }
    result.request.arguments = words;
    if (result.help) {
        // "hourglen --help status" asks for the command's own help too.
        result.help = false;
        result.request.help = true;
        return result;
    }
    if (!parseCommandWords(*result.command, words, result.request, result.error)) {
        result.command = nullptr;
    }
    return result;
}

} // namespace hourglen
