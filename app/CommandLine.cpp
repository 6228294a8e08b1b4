// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "language/Languages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>

namespace hourglen {

namespace {

QString helpDescription() {
    QString description =
        QCoreApplication::translate("CommandLine",
                                    "Hourglen tracks the time spent on projects. Without a command "
                                    "it starts the program, or brings the running program's "
                                    "window to the front.") +
        QStringLiteral("\n\n") + QCoreApplication::translate("CommandLine", "Commands:") +
        QLatin1Char('\n');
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
    description +=
        QLatin1Char('\n') +
        QCoreApplication::translate("CommandLine",
                                    "A command talks to the running program and starts it first "
                                    "if none runs; list and total read the project files when no "
                                    "program runs, and report always reads them. \"hourglen "
                                    "report --help\" tells more about the report.") +
        QStringLiteral("\n\n") +
        QCoreApplication::translate("CommandLine",
                                    "Exit status: 0 done, 1 refused (no such project, no project "
                                    "active, a file that could not be read), 2 bad usage.");
    return description;
}

// The command's own words: --json for each, --since and titles for total, one
// title for start. False with `error` set for bad usage.
bool parseCommandWords(const Command& command, const QStringList& words, CommandRequest& request,
                       QString& error) {
    QCommandLineParser parser;
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "The command's output as JSON."));
    const QCommandLineOption since(
        QStringLiteral("since"),
        QCoreApplication::translate("CommandLine", "Only records that began after this date."),
        QStringLiteral("YYYY-MM-DD"));
    const bool takesSince = command.name == Command::Name::Total;
    parser.addOption(json);
    if (takesSince) {
        parser.addOption(since);
    }
    //: %1 is the command, %2 what it takes ("TITLE").
    const QString usage = QCoreApplication::translate("CommandLine", "Usage: hourglen %1 %2")
                              .arg(command.word, command.syntax);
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
            error = QCoreApplication::translate("CommandLine",
                                                "\"%1\" is no date of the form YYYY-MM-DD.")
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
         .description = QCoreApplication::translate(
             "CommandLine", "the active project, its time so far, paused or not")},
        {.name = Name::Start,
         .word = QStringLiteral("start"),
         .syntax = QStringLiteral("TITLE"),
         .description = QCoreApplication::translate("CommandLine", "Set Active on that project")},
        {.name = Name::Stop,
         .word = QStringLiteral("stop"),
         .description = QCoreApplication::translate("CommandLine", "Stop Timing")},
        {.name = Name::Pause,
         .word = QStringLiteral("pause"),
         .description =
             QCoreApplication::translate("CommandLine", "pause the active project by hand")},
        {.name = Name::Resume,
         .word = QStringLiteral("resume"),
         .description = QCoreApplication::translate("CommandLine", "end the pause")},
        {.name = Name::List,
         .word = QStringLiteral("list"),
         .description =
             QCoreApplication::translate("CommandLine", "titles with their totals and dates"),
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Total,
         .word = QStringLiteral("total"),
         .syntax = QStringLiteral("[--since YYYY-MM-DD] [TITLE...]"),
         .description = QCoreApplication::translate("CommandLine",
                                                    "the total of the named projects, or of all"),
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Report,
         .word = QStringLiteral("report"),
         .syntax = QStringLiteral("[--from DATE] [--to DATE] [--by day|week|month] "
                                  "[--format text|csv|json] [TITLE...]"),
         .description =
             QCoreApplication::translate("CommandLine", "recorded time by day, week or month"),
         .runs = Runs::OnFiles},
    };
    return table;
}

bool CommandLine::startsProgram(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        if (arguments[i] != QLatin1String("--hidden") && arguments[i] != QLatin1String("--") &&
            !arguments[i].startsWith(QLatin1String("--language="))) {
            return false;
        }
    }
    return true;
}

QString CommandLine::languageOption(const QStringList& arguments) {
    // The program's options stand before the command's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--language") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (word.startsWith(QLatin1String("--language="))) {
            return word.mid(11);
        }
        if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("--")) {
            break;
        }
    }
    return {};
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine result;
    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    // The first word that is no option names the command; the words after it
    // are the command's own, options included.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version and the projects folder."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "A command's output as JSON."));
    const QCommandLineOption hidden(
        QStringLiteral("hidden"),
        QCoreApplication::translate("CommandLine", "Starts in the tray, without the window."));
    const QCommandLineOption autostart(
        QStringLiteral("autostart"),
        QCoreApplication::translate("CommandLine", "Starts the program at login, or no more."),
        QStringLiteral("on|off"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "Shows the program in this language (en, de, fr...), "
                                    "whatever the system and the settings say."),
        QStringLiteral("code"));
    parser.addOptions({help, version, json, hidden, autostart, language});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("CommandLine", "See Commands above."),
        //: What the program takes after its options, in --help.
        QCoreApplication::translate("CommandLine", "[command [arguments]]"));
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.helpText = parser.helpText();
    result.help = parser.isSet(help);
    result.version = parser.isSet(version);
    result.hidden = parser.isSet(hidden);
    result.request.json = parser.isSet(json);
    if (parser.isSet(language) && Languages::match(parser.value(language)).isEmpty()) {
        QStringList codes;
        for (const Language& known : Languages::available()) {
            codes << known.code;
        }
        //: %1 is what was asked for, %2 the languages the program has.
        result.error = QCoreApplication::translate("CommandLine",
                                                   "There is no language \"%1\"; there are: %2.")
                           .arg(parser.value(language), codes.join(QStringLiteral(", ")));
        return result;
    }
    if (parser.isSet(autostart)) {
        const QString value = parser.value(autostart);
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            result.error = QCoreApplication::translate("CommandLine",
                                                       "--autostart takes on or off, not \"%1\".")
                               .arg(value);
            return result;
        }
        result.autostart = value == QLatin1String("on");
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        if (result.request.json) {
            result.error =
                QCoreApplication::translate("CommandLine", "--json goes with a command.");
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
        result.error =
            QCoreApplication::translate("CommandLine", "Unknown command \"%1\".").arg(word);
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
