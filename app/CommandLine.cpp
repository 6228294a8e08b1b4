// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "app/Regional.h"
#include "app/ReportCommand.h"
#include "core/Rounding.h"
#include "platform/Autostart.h"
#include "platform/LocalFileSystem.h"
#include "tracking/ProjectQueries.h"
#include "tracking/Tracker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace hourglen {

namespace {

const QString noProjectActive = QStringLiteral("No project active");

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString line(const QString& s) {
    return s + QLatin1Char('\n');
}

QString json(const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

QJsonValue jsonMoment(Moment m) {
    if (isUnset(m)) {
        return QJsonValue::Null;
    }
    const CivilTime c = m.toCivil();
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second))
        .toString(Qt::ISODate);
}

CommandReply refused(const QString& why) {
    return {exitRefused, {}, line(why)};
}

CommandReply noSuchProject(const QString& title) {
    return refused(QStringLiteral("There is no project named \"%1\".").arg(title));
}

// The projects a command reads: the running program's catalogue, or the files.
struct Catalogue {
    std::vector<Project> read;
    std::vector<const Project*> projects;
    QString problems; // the window's warnings, one a line

    const Project* find(const QString& title) const {
        const std::string wanted = title.toStdString();
        for (const Project* project : projects) {
            if (project->title() == wanted) {
                return project;
            }
        }
        return nullptr;
    }
};

Catalogue catalogueOf(CommandContext& context) {
    Catalogue catalogue;
    if (context.tracker != nullptr) {
        for (const Project& project : context.tracker->projects()) {
            catalogue.projects.push_back(&project);
        }
        return catalogue;
    }
    std::vector<std::string> problems;
    catalogue.read = readProjects(*context.fileSystem, context.projectsDir, problems);
    for (const Project& project : catalogue.read) {
        catalogue.projects.push_back(&project);
    }
    for (const std::string& problem : problems) {
        catalogue.problems += line(text(problem));
    }
    return catalogue;
}

QString activeTitle(const Tracker& tracker) {
    return text(tracker.projects()[static_cast<std::size_t>(tracker.activeIndex() - 1)].title());
}

CommandReply status(CommandContext& context, const CommandRequest& request) {
    Tracker& tracker = *context.tracker;
    if (tracker.activeIndex() == 0) {
        return {exitDone,
                request.json ? json(QJsonObject{{"active", QJsonValue::Null}})
                             : line(noProjectActive),
                {}};
    }
    const QString title = activeTitle(tracker);
    const std::int32_t seconds = tracker.secondsSoFar();
    if (request.json) {
        return {exitDone,
                json(QJsonObject{
                    {"active", title}, {"seconds", seconds}, {"paused", tracker.paused()}}),
                {}};
    }
    QString out = QStringLiteral("Project %1 currently active, %2 so far")
                      .arg(title, text(formatClock(seconds, context.separators)));
    if (tracker.paused()) {
        out += QStringLiteral(", paused");
    }
    return {exitDone, line(out), {}};
}

// The active project's state after a command: the window's words, or JSON.
CommandReply timing(Tracker& tracker, const CommandRequest& request, const QString& words) {
    const QString title = activeTitle(tracker);
    if (request.json) {
        return {exitDone, json(QJsonObject{{"active", title}, {"paused", tracker.paused()}}), {}};
    }
    return {exitDone, line(words.arg(title)), {}};
}

CommandReply start(CommandContext& context, const CommandRequest& request) {
    Tracker& tracker = *context.tracker;
    const QString& title = request.arguments.front();
    const int k = tracker.positionOf(title);
    if (k == 0) {
        return noSuchProject(title);
    }
    tracker.startProject(k);
    if (tracker.activeIndex() != k) {
        return refused(QStringLiteral("Project %1 could not be made active.").arg(title));
    }
    return timing(tracker, request, QStringLiteral("Project %1 currently active"));
}

CommandReply stop(CommandContext& context, const CommandRequest& request) {
    Tracker& tracker = *context.tracker;
    if (tracker.activeIndex() == 0) {
        return refused(noProjectActive);
    }
    const QString title = activeTitle(tracker);
    tracker.stopTiming();
    // A Stop already waits on the question about its record.
    if (tracker.activeIndex() != 0) {
        return refused(QStringLiteral("Project %1 could not be stopped now.").arg(title));
    }
    if (request.json) {
        return {exitDone, json(QJsonObject{{"stopped", title}}), {}};
    }
    return {exitDone, line(QStringLiteral("Project %1 stopped").arg(title)), {}};
}

CommandReply pause(CommandContext& context, const CommandRequest& request) {
    Tracker& tracker = *context.tracker;
    if (!tracker.pauseByHand()) {
        return refused(noProjectActive);
    }
    if (!tracker.paused()) {
        return refused(
            QStringLiteral("Project %1 could not be paused now.").arg(activeTitle(tracker)));
    }
    return timing(tracker, request, QStringLiteral("Project %1 paused"));
}

CommandReply resume(CommandContext& context, const CommandRequest& request) {
    Tracker& tracker = *context.tracker;
    if (!tracker.resumeByHand()) {
        return refused(noProjectActive);
    }
    if (tracker.paused()) {
        return refused(
            QStringLiteral("Project %1 could not be resumed now.").arg(activeTitle(tracker)));
    }
    return timing(tracker, request, QStringLiteral("Project %1 currently active"));
}

CommandReply list(CommandContext& context, const CommandRequest& request) {
    const Catalogue catalogue = catalogueOf(context);
    const auto dateText = [&](Moment m) { return text(formatDate(m, context.separators)); };
    if (request.json) {
        QJsonArray rows;
        for (const Project* project : catalogue.projects) {
            rows.append(QJsonObject{{"title", text(project->title())},
                                    {"minutes", project->getTime()},
                                    {"dateStarted", jsonMoment(project->dateStarted())},
                                    {"lastActive", jsonMoment(project->lastActive())}});
        }
        return {exitDone, json(rows), catalogue.problems};
    }
    // The list's four columns, each as wide as its widest text.
    std::vector<QStringList> rows{{QStringLiteral("Project"), QStringLiteral("Time Spent"),
                                   QStringLiteral("Date Started"), QStringLiteral("Last Active")}};
    for (const Project* project : catalogue.projects) {
        rows.push_back({text(project->title()), text(formatMinutes(project->getTime())),
                        dateText(project->dateStarted()), dateText(project->lastActive())});
    }
    std::vector<qsizetype> widths(4, 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < 4; ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row[c].size());
        }
    }
    QString out;
    for (const QStringList& row : rows) {
        QString printed;
        for (qsizetype c = 0; c < 4; ++c) {
            printed +=
                c < 3 ? row[c].leftJustified(widths[static_cast<std::size_t>(c)] + 2) : row[c];
        }
        out += line(printed);
    }
    return {exitDone, out, catalogue.problems};
}

CommandReply total(CommandContext& context, const CommandRequest& request) {
    const Catalogue catalogue = catalogueOf(context);
    std::vector<const Project*> chosen;
    if (request.arguments.isEmpty()) {
        chosen = catalogue.projects;
    }
    for (const QString& title : request.arguments) {
        const Project* project = catalogue.find(title);
        if (project == nullptr) {
            return {exitRefused, {}, catalogue.problems + noSuchProject(title).err};
        }
        chosen.push_back(project);
    }
    std::vector<QString> unreadable;
    const std::int64_t minutes = totalMinutes(chosen, request.since, unreadable);
    CommandReply reply{unreadable.empty() ? exitDone : exitRefused, {}, catalogue.problems};
    for (const QString& title : unreadable) {
        reply.err += line(QStringLiteral("%1 could not be read").arg(title));
    }
    if (request.json) {
        QJsonArray titles;
        for (const Project* project : chosen) {
            titles.append(text(project->title()));
        }
        QJsonArray left;
        for (const QString& title : unreadable) {
            left.append(title);
        }
        reply.out = json(
            QJsonObject{{"minutes", static_cast<qint64>(minutes)},
                        {"since", request.since ? jsonMoment(*request.since).toString().left(10)
                                                : QJsonValue(QJsonValue::Null)},
                        {"projects", titles},
                        {"unreadable", left}});
    } else {
        reply.out = line(text(formatMinutes(clampToInt32(minutes))));
    }
    return reply;
}

CommandReply report(CommandContext& context, const CommandRequest& request) {
    // --json, before the command's name or among its words, is the report's
    // --format json; put first, so that a --format of the user's own wins.
    QStringList arguments;
    bool json = request.json;
    bool titlesOnly = false;
    for (const QString& word : request.arguments) {
        titlesOnly = titlesOnly || word == QLatin1String("--");
        if (!titlesOnly && word == QLatin1String("--json")) {
            json = true;
        } else {
            arguments << word;
        }
    }
    if (json) {
        arguments.prepend(QStringLiteral("json"));
        arguments.prepend(QStringLiteral("--format"));
    }
    CommandReply reply;
    QTextStream out(&reply.out);
    QTextStream err(&reply.err);
    reply.exitCode = runReportCommand(arguments, *context.fileSystem, context.projectsDir,
                                      QLocale().firstDayOfWeek(), out, err);
    return reply;
}

QString helpDescription() {
    QString description = QStringLiteral(
        "Hourglen tracks the time spent on projects. Without a command it starts the program, or "
        "brings the running program's window to the front.\n\nCommands:\n");
    for (const Command& command : commands()) {
        const QString usage = command.syntax.isEmpty()
                                  ? command.name
                                  : command.name + QLatin1Char(' ') + command.syntax;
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

} // namespace

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {QStringLiteral("status"),
         {},
         QStringLiteral("the active project, its time so far, paused or not"),
         0,
         0,
         {},
         Runs::InProgram,
         &status},
        {QStringLiteral("start"),
         QStringLiteral("TITLE"),
         QStringLiteral("Set Active on that project"),
         1,
         1,
         {},
         Runs::InProgram,
         &start},
        {QStringLiteral("stop"),
         {},
         QStringLiteral("Stop Timing"),
         0,
         0,
         {},
         Runs::InProgram,
         &stop},
        {QStringLiteral("pause"),
         {},
         QStringLiteral("pause the active project by hand"),
         0,
         0,
         {},
         Runs::InProgram,
         &pause},
        {QStringLiteral("resume"),
         {},
         QStringLiteral("end the pause"),
         0,
         0,
         {},
         Runs::InProgram,
         &resume},
        {QStringLiteral("list"),
         {},
         QStringLiteral("titles with their totals and dates"),
         0,
         0,
         {},
         Runs::InProgramOrOnFiles,
         &list},
        {QStringLiteral("total"),
         QStringLiteral("[--since YYYY-MM-DD] [TITLE...]"),
         QStringLiteral("the total of the named projects, or of all"),
         0,
         -1,
         {QStringLiteral("since")},
         Runs::InProgramOrOnFiles,
         &total},
        {QStringLiteral("report"),
         QStringLiteral("[--from DATE] [--to DATE] [--by day|week|month] "
                        "[--format text|csv|json] [TITLE...]"),
         QStringLiteral("recorded time by day, week or month"),
         0,
         -1,
         {},
         Runs::OnFiles,
         &report,
         true},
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
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and the projects folder."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("A command's output as JSON."));
    const QCommandLineOption since(QStringLiteral("since"),
                                   QStringLiteral("Only records that began after this date."),
                                   QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption hidden(QStringLiteral("hidden"),
                                    QStringLiteral("Starts in the tray, without the window."));
    const QCommandLineOption autostart(QStringLiteral("autostart"),
                                       QStringLiteral("Starts the program at login, or no more."),
                                       QStringLiteral("on|off"));
    parser.addOptions({help, version, json, since, hidden, autostart});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("See Commands above."),
                                 QStringLiteral("[command [arguments]]"));
    // A command that reads its own options takes every word after its name;
    // the words before it are the program's.
    QStringList programWords = arguments;
    QStringList ownWords;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1Char('-'))) {
            continue;
        }
        for (const Command& command : commands()) {
            if (command.ownOptions && command.name == arguments[i]) {
                programWords = arguments.mid(0, i + 1);
                ownWords = arguments.mid(i + 1);
            }
        }
        break;
    }
    if (!parser.parse(programWords)) {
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
    QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        const QString name = positional.takeFirst();
        for (const Command& command : commands()) {
            if (command.name == name) {
                result.command = &command;
            }
        }
        if (result.command == nullptr) {
            result.error = QStringLiteral("Unknown command \"%1\".").arg(name);
            return result;
        }
        const Command& command = *result.command;
        if (command.ownOptions) {
            positional = ownWords;
        } else if (positional.size() < command.minArguments ||
                   (command.maxArguments >= 0 && positional.size() > command.maxArguments)) {
            result.error =
                QStringLiteral("Usage: hourglen %1 %2").arg(command.name, command.syntax);
            return result;
        }
        result.request.arguments = positional;
    }
    if (parser.isSet(since)) {
        if (result.command == nullptr ||
            !result.command->options.contains(QStringLiteral("since"))) {
            result.error = QStringLiteral("--since goes with the total command.");
            return result;
        }
        const QDate date = QDate::fromString(parser.value(since), Qt::ISODate);
        // Only the years that project files hold.
        if (!date.isValid() || date.year() < 100 || date.year() > 9999) {
            result.error = QStringLiteral("\"%1\" is no date of the form YYYY-MM-DD.")
                               .arg(parser.value(since));
            return result;
        }
        result.request.since = Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
    }
    if (result.request.json && result.command == nullptr) {
        result.error = QStringLiteral("--json goes with a command.");
    }
    return result;
}

CommandReply runCommand(const CommandLine& line, CommandContext& context) {
    return line.command->run(context, line.request);
}

void printReply(const CommandReply& reply) {
    std::fputs(reply.out.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    std::fputs(reply.err.toLocal8Bit().constData(), stderr);
}

CommandReply setAutostart(bool on) {
    const Autostart::Change change =
        on ? Autostart::enable(QCoreApplication::applicationFilePath()) : Autostart::disable();
    if (!change.error.isEmpty()) {
        return refused(change.error);
    }
    if (!on) {
        return {exitDone, line(QStringLiteral("Hourglen no longer starts at login.")), {}};
    }
    return {exitDone,
            line(QStringLiteral("Hourglen starts at login, in the tray: %1").arg(change.place)),
            {}};
}

namespace {

int onFiles(const CommandLine& parsed, const QString& projectsDir) {
    LocalFileSystem fileSystem;
    CommandContext context{nullptr, &fileSystem, projectsDir.toStdString(), regionalSeparators()};
    const CommandReply reply = runCommand(parsed, context);
    printReply(reply);
    return reply.exitCode;
}

} // namespace

int runFromTerminal(const QStringList& arguments, const QString& projectsDir) {
    const CommandLine parsed = CommandLine::parse(arguments);
    if (!parsed.error.isEmpty()) {
        printReply({exitUsage,
                    {},
                    line(QStringLiteral("hourglen: ") + parsed.error) +
                        line(QStringLiteral("Try \"hourglen --help\" for more."))});
        return exitUsage;
    }
    if (parsed.help) {
        printReply({exitDone, parsed.helpText, {}});
        return exitDone;
    }
    if (parsed.version) {
        printReply({exitDone,
                    line(QStringLiteral("Hourglen " HOURGLEN_VERSION)) +
                        line(QStringLiteral("Projects folder: ") + projectsDir),
                    {}});
        return exitDone;
    }
    if (parsed.autostart) {
        const CommandReply reply = setAutostart(*parsed.autostart);
        printReply(reply);
        return reply.exitCode;
    }
    if (parsed.command->runs == Runs::OnFiles) {
        return onFiles(parsed, projectsDir);
    }
    SingleInstance instance(projectsDir);
    if (const std::optional<CommandReply> reply = instance.handOver(arguments)) {
        printReply(*reply);
        return reply->exitCode;
    }
    if (parsed.command->runs == Runs::InProgramOrOnFiles) {
        // No program runs; none needs to wait while the files are read.
        instance.unlock();
        return onFiles(parsed, projectsDir);
    }
    // No program runs: start one, free of this terminal, and hand it the
    // command once it answers.
    instance.unlock();
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    if (!program.startDetached()) {
        printReply(refused(QStringLiteral("Hourglen could not be started.")));
        return exitRefused;
    }
    const CommandReply reply = *instance.handOver(arguments, false);
    printReply(reply);
    return reply.exitCode;
}

} // namespace hourglen
