// SPDX-License-Identifier: MIT
#include "app/Commands.h"

#include "app/TextTable.h"
#include "core/Catalogue.h"
#include "language/Wording.h"
#include "tracking/SelectionTotals.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <memory>

namespace hourglen {

namespace {

QString noProjectActive() {
    return QCoreApplication::translate("Commands", "No project active");
}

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
    return {ExitCode::Refused, {}, line(why)};
}

QString noSuchProject(const QString& title) {
    return QCoreApplication::translate("Commands", "There is no project named \"%1\".").arg(title);
}

// The project that a command line's `title` names: the one of that title byte
// for byte, else the one whose title reads as `title`, as a file name that is
// not valid UTF-8 reads in the list and in every output (a replacement
// character for each byte that is no text), when only one reads so.
std::optional<ProjectId> projectNamed(const Catalogue& catalogue, const QString& title) {
    if (const std::optional<ProjectId> exact = catalogue.findTitle(title.toStdString())) {
        return exact;
    }
    std::optional<ProjectId> readsAlike;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (QString::fromStdString(catalogue.at(i).title()) == title) {
            if (readsAlike) {
                return std::nullopt;
            }
            readsAlike = catalogue.idAt(i);
        }
    }
    return readsAlike;
}

// The projects a command reads: the running program's catalogue, or the
// folder's files read as the program reads them at start, with what the
// window would have warned of.
struct Projects {
    std::unique_ptr<Catalogue> read;
    const Catalogue* catalogue = nullptr;
    QString problems; // one a line
    // Project files past the most the catalogue holds.
    bool leftOut = false;
};

Projects projectsOf(CommandContext& context) {
    Projects projects;
    if (context.tracker != nullptr) {
        projects.catalogue = &context.tracker->catalogue();
    } else {
        projects.read = std::make_unique<Catalogue>(*context.fileSystem, context.projectsDir);
        projects.catalogue = projects.read.get();
        for (const Status& status : projects.read->load().statuses) {
            if (!status.ok()) {
                projects.problems += line(worded(status));
            }
        }
    }
    const std::size_t leftOut = projects.catalogue->leftOut();
    projects.leftOut = leftOut > 0;
    if (projects.leftOut) {
        projects.problems +=
            line(worded(Catalogue::leftOutWarning(leftOut, projects.catalogue->dir())));
    }
    return projects;
}

QString activeTitle(const Tracker& tracker) {
    return text(tracker.catalogue().find(*tracker.activeProject())->title());
}

CommandReply status(Tracker& tracker, const CommandRequest& request, const Separators& separators) {
    if (!tracker.activeProject()) {
        return {ExitCode::Done,
                request.json ? json(QJsonObject{{"active", QJsonValue::Null}})
                             : line(noProjectActive()),
                {}};
    }
    const QString title = activeTitle(tracker);
    const std::int32_t seconds = tracker.secondsSoFar();
    if (request.json) {
        return {ExitCode::Done,
                json(QJsonObject{
                    {"active", title}, {"seconds", seconds}, {"paused", tracker.paused()}}),
                {}};
    }
    //: %1 is the project, %2 its time so far as the window's clock shows it.
    const QString out =
        tracker.paused()
            ? QCoreApplication::translate("Commands",
                                          "Project %1 currently active, %2 so far, paused")
                  .arg(title, text(formatClock(seconds, separators)))
            : QCoreApplication::translate("Commands", "Project %1 currently active, %2 so far")
                  .arg(title, text(formatClock(seconds, separators)));
    return {ExitCode::Done, line(out), {}};
}

// The active project's state after a command: the window's words, or JSON.
CommandReply timing(Tracker& tracker, const CommandRequest& request, const QString& words) {
    const QString title = activeTitle(tracker);
    if (request.json) {
        return {
            ExitCode::Done, json(QJsonObject{{"active", title}, {"paused", tracker.paused()}}), {}};
    }
    return {ExitCode::Done, line(words.arg(title)), {}};
}

CommandReply start(Tracker& tracker, const CommandRequest& request) {
    const QString& title = request.titles.front();
    const std::optional<ProjectId> id = projectNamed(tracker.catalogue(), title);
    if (!id) {
        return refused(noSuchProject(title));
    }
    tracker.startProject(*id);
    if (tracker.activeProject() != id) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be made active.")
                .arg(title));
    }
    return timing(tracker, request,
                  QCoreApplication::translate("Commands", "Project %1 currently active"));
}

CommandReply stop(Tracker& tracker, const CommandRequest& request) {
    if (!tracker.activeProject()) {
        return refused(noProjectActive());
    }
    const QString title = activeTitle(tracker);
    tracker.stopTiming();
    // A Stop already waits on the question about its record.
    if (tracker.activeProject()) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be stopped now.")
                .arg(title));
    }
    if (request.json) {
        return {ExitCode::Done, json(QJsonObject{{"stopped", title}}), {}};
    }
    return {ExitCode::Done,
            line(QCoreApplication::translate("Commands", "Project %1 stopped").arg(title)),
            {}};
}

CommandReply pause(Tracker& tracker, const CommandRequest& request) {
    if (!tracker.pauseByHand()) {
        return refused(noProjectActive());
    }
    if (!tracker.paused()) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be paused now.")
                .arg(activeTitle(tracker)));
    }
    return timing(tracker, request, QCoreApplication::translate("Commands", "Project %1 paused"));
}

CommandReply resume(Tracker& tracker, const CommandRequest& request) {
    if (!tracker.resumeByHand()) {
        return refused(noProjectActive());
    }
    if (tracker.paused()) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be resumed now.")
                .arg(activeTitle(tracker)));
    }
    return timing(tracker, request,
                  QCoreApplication::translate("Commands", "Project %1 currently active"));
}

CommandReply list(CommandContext& context, const CommandRequest& request) {
    const Projects projects = projectsOf(context);
    // Projects left out are missing from the list.
    CommandReply reply{
        projects.leftOut ? ExitCode::Refused : ExitCode::Done, {}, projects.problems};
    const auto dateText = [&](Moment m) { return text(formatDate(m, context.separators)); };
    if (request.json) {
        QJsonArray rows;
        for (const Project& project : projects.catalogue->projects()) {
            rows.append(QJsonObject{{"title", text(project.title())},
                                    {"minutes", project.totalMinutes()},
                                    {"dateStarted", jsonMoment(project.dateStarted())},
                                    {"lastActive", jsonMoment(project.lastActive())}});
        }
        reply.out = json(rows);
        return reply;
    }
    // The list's four columns.
    TextTable table(QList<TextTable::Align>(4, TextTable::Align::Left));
    table.addRow({QCoreApplication::translate("Commands", "Project"),
                  QCoreApplication::translate("Commands", "Time Spent"),
                  QCoreApplication::translate("Commands", "Date Started"),
                  QCoreApplication::translate("Commands", "Last Active")});
    for (const Project& project : projects.catalogue->projects()) {
        table.addRow({text(project.title()), minutesText(project.totalMinutes()),
                      dateText(project.dateStarted()), dateText(project.lastActive())});
    }
    reply.out = table.text();
    return reply;
}

CommandReply total(CommandContext& context, const CommandRequest& request) {
    const Projects projects = projectsOf(context);
    const Catalogue& catalogue = *projects.catalogue;
    std::vector<const Project*> chosen;
    if (request.titles.isEmpty()) {
        for (const Project& project : catalogue.projects()) {
            chosen.push_back(&project);
        }
    }
    for (const QString& title : request.titles) {
        const std::optional<ProjectId> id = projectNamed(catalogue, title);
        if (!id) {
            return {ExitCode::Refused, {}, projects.problems + line(noSuchProject(title))};
        }
        // A project named twice counts once, as in the report.
        const Project* project = catalogue.find(*id);
        if (std::find(chosen.begin(), chosen.end(), project) == chosen.end()) {
            chosen.push_back(project);
        }
    }
    std::unique_ptr<SelectionTotals> ownTotals;
    SelectionTotals* totals = nullptr;
    if (context.tracker != nullptr) {
        totals = &context.tracker->totals();
    } else {
        ownTotals = std::make_unique<SelectionTotals>(*context.fileSystem);
        totals = ownTotals.get();
    }
    const SelectionTotals::Figure figure = totals->figure(chosen, request.since);
    // A figure over all projects leaves out those past the most.
    const bool complete =
        figure.unreadable.empty() && !(projects.leftOut && request.titles.isEmpty());
    CommandReply reply{complete ? ExitCode::Done : ExitCode::Refused, {}, projects.problems};
    for (const std::string& title : figure.unreadable) {
        reply.err +=
            line(QCoreApplication::translate("Commands", "%1 could not be read").arg(text(title)));
    }
    if (request.json) {
        QJsonArray titles;
        for (const Project* project : chosen) {
            titles.append(text(project->title()));
        }
        QJsonArray unreadable;
        for (const std::string& title : figure.unreadable) {
            unreadable.append(text(title));
        }
        reply.out = json(
            QJsonObject{{"minutes", static_cast<qint64>(figure.minutes)},
                        {"since", request.since ? jsonMoment(*request.since).toString().left(10)
                                                : QJsonValue(QJsonValue::Null)},
                        {"projects", titles},
                        {"unreadable", unreadable}});
    } else {
        // The whole figure, in 64 bits as it was summed.
        reply.out = line(minutesText(figure.minutes));
    }
    return reply;
}

} // namespace

CommandReply runCommand(const CommandLine& line, CommandContext& context) {
    const CommandRequest& request = line.request;
    if (line.command->name == Command::Name::Report) {
        return runReport(request.report, *context.fileSystem, context.projectsDir,
                         QLocale().firstDayOfWeek());
    }
    if (line.command->name == Command::Name::List) {
        return list(context, request);
    }
    if (line.command->name == Command::Name::Total) {
        return total(context, request);
    }
    Tracker& tracker = *context.tracker;
    switch (line.command->name) {
    case Command::Name::Status:
        return status(tracker, request, context.separators);
    case Command::Name::Start:
        return start(tracker, request);
    case Command::Name::Stop:
        return stop(tracker, request);
    case Command::Name::Pause:
        return pause(tracker, request);
    case Command::Name::Resume:
        return resume(tracker, request);
    case Command::Name::List:
    case Command::Name::Total:
    case Command::Name::Report:
        break;
    }
    return {};
}

} // namespace hourglen
