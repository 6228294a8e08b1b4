// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QDate>

namespace hourglen {

namespace {

QString helpDescription() {
    QString description = QStringLiteral(
        "Hourglen tracks the time spent on projects. Without a command it starts the program, or "
        "brings the running program's window to the front.\n\nCommands:\n");
    for (const Command& command : commands()) {
        const QString usage = command.syntax.isEmpty()
                                  ? command.word
                                  : command.word + QLatin1Char(' ') + command.syntax;
        // A usage too long for the column puts its description on a line of its own.
        const QString gap = usage.size() < 38
                                ? QString(38 - usage.size(), QLatin1Char(' '))
                                : QStringLiteral("\n") + QString(40, QLatin1Char(' '));
        description += QStringLiteral("  %1%2%3\n").arg(usage, gap, command.description);
    }
    description += QStringLiteral(
        "\nA command talks to the running program and starts it first if none runs; list and "
        "total read the project files when no program runs, and report always reads them. "
        "\"hourglen report --help\" tells more about the report.\n\nExit status: 0 done, 1 refused "
        "(no such project, no project active, a file that could not be read), 2 bad usage.");
    return description;
}

// The command's own words: --json for each, --since and titles for total, one
// title for start. False with `error` set for bad usage.
bool parseCommandWords(const Command& command, const QStringList& words, CommandRequest& request,
                       QString& error) {
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("The command's output as JSON."));
    const QCommandLineOption since(QStringLiteral("since"),
                                   QStringLiteral("Only records that began after this date."),
                                   QStringLiteral("YYYY-MM-DD"));
    const bool takesSince = command.name == Command::Name::Total;
    parser.addOption(json);
    if (takesSince) {
        parser.addOption(since);
    }
    const QString usage = QStringLiteral("Usage: hourglen %1 %2").arg(command.word, command.syntax);
    if (!parser.parse(QStringList{QStringLiteral("hourglen ") + command.word} + words)) {
        error = parser.errorText();
        return false;
    }
    request.titles = parser.positionalArguments();
    const qsizetype titles = request.titles.size();
    const bool takesOne = command.name == Command::Name::Start;
    const bool takesAny = command.name == Command::Name::Total;
    if ((takesOne && titles != 1) || (!takesOne && !takesAny && titles != 0)) {
        error = usage.trimmed();
        return false;
    }
    request.json = request.json || parser.isSet(json);
    if (takesSince && parser.isSet(since)) {
        const QDate date = QDate::fromString(parser.value(since), Qt::ISODate);
        // Only the years that project files hold.
        if (!date.isValid() || date.year() < 100 || date.year() > 9999) {
            error = QStringLiteral("\"%1\" is no date of the form YYYY-MM-DD.")
                        .arg(parser.value(since));
            return false;
        }
        request.since = Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
    }
    return true;
}

} // namespace

const std::vector<Command>& commands() {
    using Name = Command::Name;
    static const std::vector<Command> table{
        {.name = Name::Status,
         .word = QStringLiteral("status"),
         .description = QStringLiteral("the active project, its time so far, paused or not")},
        {.name = Name::Start,
         .word = QStringLiteral("start"),
         .syntax = QStringLiteral("TITLE"),
         .description = QStringLiteral("Set Active on that project")},
        {.name = Name::Stop,
         .word = QStringLiteral("stop"),
         .description = QStringLiteral("Stop Timing")},
        {.name = Name::Pause,
         .word = QStringLiteral("pause"),
         .description = QStringLiteral("pause the active project by hand")},
        {.name = Name::Resume,
         .word = QStringLiteral("resume"),
         .description = QStringLiteral("end the pause")},
        {.name = Name::List,
         .word = QStringLiteral("list"),
         .description = QStringLiteral("titles with their totals and dates"),
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Total,
         .word = QStringLiteral("total"),
         .syntax = QStringLiteral("[--since YYYY-MM-DD] [TITLE...]"),
         .description = QStringLiteral("the total of the named projects, or of all"),
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Report,
         .word = QStringLiteral("report"),
         .syntax = QStringLiteral("[--from DATE] [--to DATE] [--by day|week|month] "
                                  "[--format text|csv|json] [TITLE...]"),
         .description = QStringLiteral("recorded time by day, week or month"),
         .runs = Runs::OnFiles},
    };
    return table;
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
    parser.setApplicationDescription(helpDescription());
    // The first word that is no option names the command; the words after it
    // are the command's own, options included.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and the projects folder."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("A command's output as JSON."));
    const QCommandLineOption hidden(QStringLiteral("hidden"),
                                    QStringLiteral("Starts in the tray, without the window."));
    const QCommandLineOption autostart(QStringLiteral("autostart"),
                                       QStringLiteral("Starts the program at login, or no more."),
                                       QStringLiteral("on|off"));
    parser.addOptions({help, version, json, hidden, autostart});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("See Commands above."),
                                 QStringLiteral("[command [arguments]]"));
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.helpText = parser.helpText();
    result.help = parser.isSet(help);
    result.version = parser.isSet(version);
    result.hidden = parser.isSet(hidden);
    result.request.json = parser.isSet(json);
    if (parser.isSet(autostart)) {
        const QString value = parser.value(autostart);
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
    for (const Command& command : commands()) {
        if (command.word == word) {
            result.command = &command;
        }
    }
    if (result.command == nullptr) {
        result.error = QStringLiteral("Unknown command \"%1\".").arg(word);
        return result;
    }
    result.request.arguments = words;
    if (result.command->name == Command::Name::Report) {
        // The report reads its own options, its usage told in its own words.
        result.request.report = parseReport(words, result.request.json);
    } else if (!parseCommandWords(*result.command, words, result.request, result.error)) {
        result.command = nullptr;
    }
    return result;
}

} // namespace hourglen
