// SPDX-License-Identifier: MIT
#include "app/Commands.h"

#include "app/TextTable.h"
#include "core/Catalogue.h"
#include "core/Overlaps.h"
#include "core/ProjectName.h"
#include "core/RecordEditor.h"
#include "language/Wording.h"
#include "platform/SystemClock.h"
#include "tracking/SelectionTotals.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace hourglen {

namespace {

// One wording with two roles: status prints it as an ordinary answer with Done, while stop, pause
// and resume send it to the error text with Refused.
QString noProjectActive() {
    return QCoreApplication::translate("Commands", "No project active");
}

// Bytes that are not valid UTF-8 come out as replacement characters, so the result is for showing
// only: converting it back need not give the stored title. projectNamed and fileOf allow for that
// when they look a title up.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Replies are built by plain appending, so each message brings its own line end here. Callers pass
// text without one.
QString line(const QString& s) {
    return s + QLatin1Char('\n');
}

// Every answer's top object carries the version of its shape first.
QString json(QJsonObject object) {
    // Added here and not by the callers, so no answer can go out without it; insert would also
    // replace a "version" that a caller had set. The object is a copy, so the caller's own stays
    // as it was.
    object.insert(QStringLiteral("version"), answerShapeVersion);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// For a refusal that has nothing else to tell. A command that has already gathered load problems
// must build its reply itself, as total does, or those would be lost.
CommandReply refused(const QString& why) {
    return {ExitCode::Refused, {}, line(why)};
}

QString noSuchProject(const QString& title) {
    return QCoreApplication::translate("Commands", "There is no project named \"%1\".").arg(title);
}

// "yyyy-mm-dd hh:mm:ss", as the file holds it.
QString storedText(Moment m) {
    // The fixed widths matter to the callers, which cut this text by position. In "2001-02-03
    // 04:05:06" the first 10 characters are the date, the first 16 end with the minutes, and index
    // 10 is the space that jsonMoment turns into a "T". A field without its leading zeros would
    // shift all of these.
    const CivilTime c = m.toCivil();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(c.year, 4, 10, QLatin1Char('0'))
        .arg(c.month, 2, 10, QLatin1Char('0'))
        .arg(c.day, 2, 10, QLatin1Char('0'))
        .arg(c.hour, 2, 10, QLatin1Char('0'))
        .arg(c.minute, 2, 10, QLatin1Char('0'))
        .arg(c.second, 2, 10, QLatin1Char('0'));
}

// Gives the start of the period only; its minutes are not part of the result. addRecord takes a
// Moment apart into the same two fields.
Moment momentOf(const TimedPeriod& period) {
    return Moment::fromDayAndSecond(period.dayNumber, period.secondOfDay);
}

// The project that a command line's `title` names: the one of that title byte
// for byte, else the one whose title reads as `title`, as a file name that is
// not valid UTF-8 reads in the list and in every output (a replacement
// character for each byte that is no text), when only one reads so.
std::optional<ProjectId> projectNamed(const Catalogue& catalogue, const QString& title) {
    // The exact title goes first, so a project whose title is proper text is found even when
    // another one's damaged title reads the same.
    if (const std::optional<ProjectId> exact = catalogue.findTitle(title.toStdString())) {
        return exact;
    }
    std::optional<ProjectId> readsAlike;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (QString::fromStdString(catalogue.at(i).title()) == title) {
            // A second project that reads the same makes the title ambiguous. Nothing is returned
            // then, and the callers answer as for an unknown title, so that no command acts on a
            // project picked by chance.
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
    // Owns the catalogue only when it was read from the folder; it stays null when the running
    // program's is used. Moving the struct leaves the pointer below valid, since the catalogue
    // itself lives on the heap and does not move.
    std::unique_ptr<Catalogue> read;
    const Catalogue* catalogue = nullptr;
    QString problems; // one a line
    // Project files past the most the catalogue holds.
    bool leftOut = false;
};

Projects projectsOf(CommandContext& context) {
    Projects projects;
    // With a running program nothing is read again, so no load problems can turn up here; only the
    // warning about projects left out can follow.
    if (context.tracker != nullptr) {
        projects.catalogue = &context.tracker->catalogue();
    } else {
        projects.read = std::make_unique<Catalogue>(*context.fileSystem, context.projectsDir);
        projects.catalogue = projects.read.get();
        for (const Status& status : projects.read->load().statuses) {
            // A failed status becomes a warning line and does not end the command, which goes on
            // with the projects that the catalogue holds.
            if (!status.ok()) {
                projects.problems += line(worded(status));
            }
        }
    }
    // Asked of whichever catalogue was chosen, and for a folder only after load, so both ways of
    // running give the same warning and the same flag.
    const std::size_t leftOut = projects.catalogue->leftOut();
    projects.leftOut = leftOut > 0;
    if (projects.leftOut) {
        projects.problems +=
            line(worded(Catalogue::leftOutWarning(leftOut, projects.catalogue->dir())));
    }
    return projects;
}

// Call this only while a project is active: the optional and the found pointer are both used
// without a check. Callers test activeProject() first, or have just had a pause or resume
// accepted.
QString activeTitle(const Tracker& tracker) {
    return text(tracker.catalogue().find(*tracker.activeProject())->title());
}

// The state of the timing, the same keys whether a project is active or not,
// whether a program runs or not.
QJsonObject timingState(Tracker* tracker) {
    QJsonObject state{{"running", tracker != nullptr},
                      {"active", QJsonValue::Null},
                      {"paused", QJsonValue::Null},
                      {"started", QJsonValue::Null},
                      {"seconds", QJsonValue::Null}};
    // No program and no active project both leave the nulls in place; "running" alone tells the
    // two apart.
    if (tracker == nullptr || !tracker->activeProject()) {
        return state;
    }
    const Project& project = *tracker->catalogue().find(*tracker->activeProject());
    state["active"] = text(project.title());
    state["paused"] = tracker->paused();
    // The active project's last-active moment serves as the start of its timing. jsonMoment turns
    // an unset moment into null, as for the other keys.
    state["started"] = jsonMoment(project.lastActive());
    state["seconds"] = tracker->secondsSoFar();
    return state;
}

CommandReply status(Tracker* tracker, const CommandRequest& request, const Separators& separators) {
    // Comes before the check for a running program because timingState takes a null tracker too.
    // Each path through this function ends with Done: that nothing is being timed is an answer
    // here, not a failure.
    if (request.json) {
        return {ExitCode::Done, json(timingState(tracker)), {}};
    }
    if (tracker == nullptr) {
        return {ExitCode::Done,
                line(QCoreApplication::translate("Commands",
                                                 "No project active; Hourglen is not running.")),
                {}};
    }
    if (!tracker->activeProject()) {
        return {ExitCode::Done, line(noProjectActive()), {}};
    }
    //: %1 is the project, %2 its time so far as the window's clock shows it.
    const QString out =
        (tracker->paused()
             ? QCoreApplication::translate("Commands",
                                           "Project %1 currently active, %2 so far, paused")
             : QCoreApplication::translate("Commands", "Project %1 currently active, %2 so far"))
            .arg(activeTitle(*tracker), text(formatClock(tracker->secondsSoFar(), separators)));
    return {ExitCode::Done, line(out), {}};
}

// The active project's state after a command: the window's words, or the
// status answer.
CommandReply timing(Tracker& tracker, const CommandRequest& request, const QString& words) {
    // The words are already translated and hold %1 where the title goes; JSON output ignores them.
    // The JSON is the same object that status gives, so a script can read one shape after start,
    // pause, resume and status. A project must be active, as activeTitle needs one.
    if (request.json) {
        return {ExitCode::Done, json(timingState(&tracker)), {}};
    }
    return {ExitCode::Done, line(words.arg(activeTitle(tracker))), {}};
}

CommandReply start(Tracker& tracker, const CommandRequest& request) {
    // Needs at least one title in the request, as front() must not be called on an empty list.
    const QString& title = request.titles.front();
    const std::optional<ProjectId> id = projectNamed(tracker.catalogue(), title);
    if (!id) {
        return refused(noSuchProject(title));
    }
    tracker.startProject(*id);
    // Success is judged by the outcome and not by a return value: the command is done only if this
    // very project is the active one now. Another project still being active counts as a refusal.
    if (tracker.activeProject() != id) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be made active.")
                .arg(title));
    }
    // The translation is looked up under "Presenter" and not "Commands". Changing the context or
    // the wording here alone would lose the link to the existing translation.
    return timing(tracker, request,
                  QCoreApplication::translate("Presenter", "Project %1 currently active"));
}

CommandReply stop(Tracker& tracker, const CommandRequest& request) {
    if (!tracker.activeProject()) {
        return refused(noProjectActive());
    }
    // Taken before the stop, since afterwards there is normally no active project left to ask, and
    // activeTitle may not be called then.
    const QString title = activeTitle(tracker);
    tracker.stopTiming();
    // A Stop already waits on the question about its record.
    if (tracker.activeProject()) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be stopped now.")
                .arg(title));
    }
    // Unlike start, pause and resume, this does not answer with the timing state, which would no
    // longer name the project that was stopped.
    if (request.json) {
        return {ExitCode::Done, json(QJsonObject{{"stopped", title}}), {}};
    }
    return {ExitCode::Done,
            line(QCoreApplication::translate("Commands", "Project %1 stopped").arg(title)),
            {}};
}

CommandReply pause(Tracker& tracker, const CommandRequest& request) {
    // Two checks with two messages: a false return is reported as no active project, while a true
    // one is not yet taken as success, because paused() must confirm it below.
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
    // The mirror of pause: false means no active project, and the timing must really be running
    // again afterwards. The message on success is the one start gives, as the project is being
    // timed again.
    if (!tracker.resumeByHand()) {
        return refused(noProjectActive());
    }
    if (tracker.paused()) {
        return refused(
            QCoreApplication::translate("Commands", "Project %1 could not be resumed now.")
                .arg(activeTitle(tracker)));
    }
    return timing(tracker, request,
                  QCoreApplication::translate("Presenter", "Project %1 currently active"));
}

// list --titles: only the names, which need no file read.
CommandReply titles(CommandContext& context) {
    QString out;
    // Unlike the full list, this gives no warnings and ends with Done on both paths; a folder
    // without projects gives empty output.
    if (context.tracker != nullptr) {
        for (const Project& project : context.tracker->catalogue().projects()) {
            out += line(text(project.title()));
        }
        return {ExitCode::Done, out, {}};
    }
    // Only file names come from the listing, so each is turned into its title. No catalogue is
    // built or loaded here.
    const Catalogue::Listing listing =
        Catalogue::listFolder(*context.fileSystem, context.projectsDir);
    for (const std::string& name : listing.names) {
        out += line(text(projectTitleOf(name)));
    }
    return {ExitCode::Done, out, {}};
}

CommandReply list(CommandContext& context, const CommandRequest& request) {
    if (request.titlesOnly) {
        return titles(context);
    }
    // Problems met while reading go to the error text, but only projects left out change the exit
    // status: a file that failed to load gives a warning along with Done.
    const Projects projects = projectsOf(context);
    // Projects left out are missing from the list.
    CommandReply reply{
        projects.leftOut ? ExitCode::Refused : ExitCode::Done, {}, projects.problems};
    // Without a running program this refers to the catalogue that projects owns, so projects must
    // stay in scope as long as this is used.
    const Catalogue& catalogue = *projects.catalogue;
    std::optional<ProjectId> active;
    bool paused = false;
    if (context.tracker != nullptr) {
        active = context.tracker->activeProject();
        paused = context.tracker->paused();
    }
    const auto timingOf = [&](std::size_t i) {
        // Without a running program the optional stays empty, and an id never equals an empty
        // optional, so the Timing column is blank in each row.
        if (catalogue.idAt(i) != active) {
            return QString();
        }
        //: The state of the project being timed, in the list's column of it.
        return paused ? QCoreApplication::translate("Commands", "paused")
                      : QCoreApplication::translate("Commands", "active");
    };
    if (request.json) {
        QJsonArray rows;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const Project& project = catalogue.at(i);
            // The paused state belongs to the tracker as a whole, so it is combined with this flag
            // below; otherwise every project would be listed as paused while one is.
            const bool isActive = catalogue.idAt(i) == active;
            rows.append(QJsonObject{{"title", text(project.title())},
                                    {"minutes", project.totalMinutes()},
                                    {"dateStarted", jsonMoment(project.dateStarted())},
                                    {"lastActive", jsonMoment(project.lastActive())},
                                    {"active", isActive},
                                    {"paused", isActive && paused}});
        }
        // The count of projects left out is part of the answer, so a script can see that the rows
        // are incomplete without reading the error text. It is cast because QJsonValue has no
        // constructor for std::size_t.
        reply.out = json(QJsonObject{{"running", context.tracker != nullptr},
                                     {"projects", rows},
                                     {"leftOut", static_cast<qint64>(catalogue.leftOut())}});
        return reply;
    }
    const auto dateText = [&](Moment m) { return text(formatDate(m, context.separators)); };
    // The list's four columns, and which project is being timed.
    TextTable table(QList<TextTable::Align>(5, TextTable::Align::Left));
    // The rows below must give their cells in the order of these headings, five to a row, to match
    // the five alignments above.
    table.addRow({QCoreApplication::translate("Commands", "Project"),
                  QCoreApplication::translate("Commands", "Time Spent"),
                  QCoreApplication::translate("Commands", "Date Started"),
                  QCoreApplication::translate("Commands", "Last Active"),
                  //: The column that says which project is timed, active or paused.
                  QCoreApplication::translate("Commands", "Timing")});
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const Project& project = catalogue.at(i);
        table.addRow({text(project.title()), minutesText(project.totalMinutes()),
                      dateText(project.dateStarted()), dateText(project.lastActive()),
                      timingOf(i)});
    }
    reply.out = table.text();
    return reply;
}

CommandReply total(CommandContext& context, const CommandRequest& request) {
    const Projects projects = projectsOf(context);
    const Catalogue& catalogue = *projects.catalogue;
    // Pointers into the catalogue, which must stay unchanged and alive until the answer is built.
    std::vector<const Project*> chosen;
    // No titles means all projects. The loop over titles then has nothing to do, so the two cases
    // need no else between them.
    if (request.titles.isEmpty()) {
        for (const Project& project : catalogue.projects()) {
            chosen.push_back(&project);
        }
    }
    for (const QString& title : request.titles) {
        const std::optional<ProjectId> id = projectNamed(catalogue, title);
        if (!id) {
            // One unknown title refuses the whole command; a sum of the remaining ones could be
            // taken for the full answer. The load problems are kept in front, as they may explain
            // why a project is missing.
            return {ExitCode::Refused, {}, projects.problems + line(noSuchProject(title))};
        }
        // A project named twice counts once, as in the report.
        const Project* project = catalogue.find(*id);
        // Comparing pointers is enough, since a project has one place in the catalogue. For titles
        // A, B, A the list becomes A, B, in the order typed.
        if (std::find(chosen.begin(), chosen.end(), project) == chosen.end()) {
            chosen.push_back(project);
        }
    }
    // Keeps the command's own totals alive for the rest of the function when no program runs; with
    // one, this stays null and the tracker's totals are used.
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
    // An incomplete figure is still printed, and the exit status tells of the gap. With titles
    // given, projects left out of the catalogue do not count against it, because each one named
    // has been found by now.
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
        // "since" is cut to its date, the first 10 characters of the stored text. A project that
        // could not be read is in both "projects" and "unreadable", so the first is what was asked
        // for and not what was summed.
        reply.out = json(
            QJsonObject{{"minutes", static_cast<qint64>(figure.minutes)},
                        {"since", request.since ? QJsonValue(storedText(*request.since).left(10))
                                                : QJsonValue(QJsonValue::Null)},
                        {"projects", titles},
                        {"unreadable", unreadable}});
    } else {
        // The whole figure, in 64 bits as it was summed.
        reply.out = line(minutesText(figure.minutes));
    }
    return reply;
}

CommandReply newProject(CommandContext& context, const CommandRequest& request) {
    const QString& title = request.titles.front();
    // The lambda lets both ways of creating a project end in one Status, so the refusal and the
    // answers below are shared. The id that create fills in is not needed afterwards.
    const Status made = [&] {
        ProjectId id;
        if (context.tracker != nullptr) {
            return context.tracker->createProject(title.toStdString(), id);
        }
        // The catalogue as the program would hold it, for its most projects.
        Catalogue catalogue(*context.fileSystem, context.projectsDir);
        // Must come before create, which would otherwise check the new title against an empty
        // catalogue. What load reports is not passed on: only the status of create decides the
        // outcome.
        catalogue.load();
        return catalogue.create(title.toStdString(), id);
    }();
    if (!made.ok()) {
        return refused(worded(made));
    }
    if (request.json) {
        return {ExitCode::Done, json(QJsonObject{{"created", title}}), {}};
    }
    return {ExitCode::Done,
            line(QCoreApplication::translate("Commands", "Project %1 created").arg(title)),
            {}};
}

// The running program's Rename…, or the file renamed where no program runs,
// by the same rules.
CommandReply renameProject(CommandContext& context, const CommandRequest& request) {
    // The old title comes first and the new one second, as typed; the request must hold both.
    const QString& old = request.titles.at(0);
    const QString& title = request.titles.at(1);
    std::unique_ptr<Catalogue> read;
    if (context.tracker == nullptr) {
        // The folder as the program reads it. A file that cannot be read can
        // still be renamed: its records play no part in its name.
        read = std::make_unique<Catalogue>(*context.fileSystem, context.projectsDir);
        read->load();
    }
    // From here on, a non-null read stands for "no program runs". With a program, the catalogue is
    // used for the lookup only, and the change itself goes through the tracker.
    const Catalogue& catalogue = read ? *read : context.tracker->catalogue();
    // Only the old title may match by how it reads. So a project whose file name is not valid
    // UTF-8 can be named as the list shows it and be given a proper title.
    const std::optional<ProjectId> id = projectNamed(catalogue, old);
    if (!id) {
        return refused(noSuchProject(old));
    }
    const Status renamed = read ? read->rename(*id, title.toStdString())
                                : context.tracker->renameProject(*id, title.toStdString());
    if (!renamed.ok()) {
        return refused(worded(renamed));
    }
    if (request.json) {
        return {ExitCode::Done, json(QJsonObject{{"renamed", old}, {"title", title}}), {}};
    }
    // Both titles go into one arg() call, which fills the two places in a single pass. With
    // chained calls, a "%2" inside the old title would be replaced by the new one.
    return {
        ExitCode::Done,
        line(QCoreApplication::translate("Commands", "Project %1 renamed to %2").arg(old, title)),
        {}};
}

// A project file found by its title: in the running program's catalogue, or
// in the folder's listing.
struct TitledFile {
    // Set when the running program's catalogue was searched and empty when the folder's listing
    // was. Only a caller that has a tracker may rely on it.
    std::optional<ProjectId> id;
    std::string fileName;
};

// When everyFile is given, it receives each project's title and file, the wanted one included,
// even if the title is then not found. addRecord needs them all to look for shared time.
std::optional<TitledFile> fileOf(CommandContext& context, const QString& title,
                                 std::vector<OverlapSource>* everyFile = nullptr) {
    if (context.tracker != nullptr) {
        const Catalogue& catalogue = context.tracker->catalogue();
        if (everyFile != nullptr) {
            for (const Project& project : catalogue.projects()) {
                everyFile->push_back({project.title(), project.fileName()});
            }
        }
        const std::optional<ProjectId> id = projectNamed(catalogue, title);
        if (!id) {
            return std::nullopt;
        }
        return TitledFile{id, catalogue.find(*id)->fileName()};
    }
    // The folder's listing, found by the same rule as in the catalogue.
    const Catalogue::Listing listing =
        Catalogue::listFolder(*context.fileSystem, context.projectsDir);
    std::optional<std::size_t> exact;
    std::optional<std::size_t> readsAlike;
    bool readsAlikeTwice = false;
    // Runs to the end even after an exact match, because everyFile must receive every file.
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        const std::string listed = projectTitleOf(listing.names[i]);
        if (!exact && listed == title.toStdString()) {
            exact = i;
        } else if (QString::fromStdString(listed) == title) {
            // The order of these two lines matters. At the first match readsAlike is still empty,
            // so the flag stays false; at the second it holds a value and the flag turns true. Set
            // the other way round, a single match would already count as two.
            readsAlikeTwice = readsAlikeTwice || readsAlike.has_value();
            readsAlike = i;
        }
        if (everyFile != nullptr) {
            everyFile->push_back({listed, context.projectsDir + listing.names[i]});
        }
    }
    // An exact match wins even when two other names read the same. Without one, a single name that
    // reads alike is taken, and two or more give nothing, just as in projectNamed.
    const std::optional<std::size_t> found = exact             ? exact
                                             : readsAlikeTwice ? std::nullopt
                                                               : readsAlike;
    if (!found) {
        return std::nullopt;
    }
    // The folder and the name are joined as they are, so projectsDir must already end with its
    // separator.
    return TitledFile{std::nullopt, context.projectsDir + listing.names[*found]};
}

QString couldNotRead(const QString& title, const Status& status) {
    return QCoreApplication::translate("Commands",
                                       "The records of project %1 could not be read: %2")
        .arg(title, worded(status));
}

CommandReply addRecord(CommandContext& context, const CommandRequest& request) {
    const QString& title = request.titles.front();
    std::vector<OverlapSource> everyFile;
    const std::optional<TitledFile> file = fileOf(context, title, &everyFile);
    if (!file) {
        return refused(noSuchProject(title));
    }
    RecordEditor editor(*context.fileSystem);
    // Opened before anything else is worked out, so a file that cannot be read is refused with its
    // reason and no overlap search is made.
    if (const Status opened = editor.open(file->fileName); !opened.ok()) {
        return refused(couldNotRead(title, opened));
    }
    const Moment at = *request.at;
    // The search for shared time must run before the record is written. Afterwards the project's
    // own file would hold the new record, and the period would be reported as overlapping itself.
    const TimedPeriod period{at.dayNumber(), at.secondOfDay(), request.minutes};
    // Told, not refused: the user may keep a period that shares time.
    std::vector<Overlap> overlaps = findOverlaps(*context.fileSystem, everyFile, period);
    // findOverlaps is given files only, so the period being timed right now is compared
    // separately. It has no line in a file and is entered with 0; the JSON below shows null for
    // the line of a running one.
    if (context.tracker != nullptr) {
        if (const std::optional<TimedPeriod> running = context.tracker->runningPeriod();
            running && periodsOverlap(period, *running)) {
            overlaps.push_back({activeTitle(*context.tracker).toStdString(), *running, 0});
        }
    }
    // If the write fails, the overlaps found are not reported, since no record was added that
    // could share time.
    if (const Status added = editor.addRecord(at, request.minutes); !added.ok()) {
        return refused(QCoreApplication::translate("Commands", "The record could not be added: %1")
                           .arg(worded(added)));
    }
    // Done only after a successful write, so the running program is not told of an edit that did
    // not happen. The id is set here because fileOf fills it in whenever there is a tracker.
    if (context.tracker != nullptr) {
        context.tracker->recordsEdited(*file->id, editor);
    }
    CommandReply reply;
    // These are warnings beside a successful answer: the record has been added, and the exit
    // status stays Done.
    for (const Overlap& overlap : overlaps) {
        reply.err += line(worded(overlapWarning(overlap)));
    }
    // lastWritten gives the editor's index of the line, while number is what the user sees as the
    // line in the file. The answer shows 0 if the editor names no line.
    const std::size_t written =
        editor.lastWritten() ? editor.line(*editor.lastWritten()).number : 0;
    if (request.json) {
        QJsonArray shared;
        for (const Overlap& overlap : overlaps) {
            shared.append(QJsonObject{{"project", text(overlap.title)},
                                      {"start", jsonMoment(momentOf(overlap.period))},
                                      {"minutes", static_cast<qint64>(overlap.period.minutes)},
                                      {"line", overlap.running()
                                                   ? QJsonValue(QJsonValue::Null)
                                                   : QJsonValue(static_cast<qint64>(overlap.line))},
                                      {"running", overlap.running()}});
        }
        reply.out = json(QJsonObject{{"project", title},
                                     {"start", jsonMoment(at)},
                                     {"minutes", static_cast<qint64>(request.minutes)},
                                     {"line", static_cast<qint64>(written)},
                                     {"overlaps", shared}});
    } else {
        //: %1 is the project, %2 the line of its file, %3 the record's start, %4 its minutes.
        reply.out = line(QCoreApplication::translate(
                             "Commands", "Added to project %1 on line %2: %3, %4 minutes")
                             .arg(title)
                             .arg(written)
                             .arg(storedText(at).left(16))
                             .arg(request.minutes));
    }
    return reply;
}

// One field of a CSV line, quoted where it must be.
QString csvField(const QString& field) {
    // A field needs quotes if it holds a comma, a quote or either line end character; without them
    // a reader would split it into more fields or rows.
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n'))) {
        return field;
    }
    QString quoted = field;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too. The field a "b", c becomes "a ""b"", c".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CommandReply records(CommandContext& context, const CommandRequest& request) {
    const QString& title = request.titles.front();
    const std::optional<TitledFile> file = fileOf(context, title);
    if (!file) {
        return refused(noSuchProject(title));
    }
    RecordEditor editor(*context.fileSystem);
    if (const Status opened = editor.open(file->fileName); !opened.ok()) {
        return refused(couldNotRead(title, opened));
    }
    // Holds what all three output forms need, so the choice of lines is made once and JSON, CSV
    // and the table cannot differ in which lines they show.
    struct Shown {
        std::size_t line;
        RecordEditor::Line held;
        QString damagedText;
    };
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < editor.lineCount(); ++i) {
        const RecordEditor::Line held = editor.line(i);
        // The creation record stands for no record at all.
        if (i == editor.creationLine()) {
            continue;
        }
        // A damaged line has no moment to compare, so it is shown whatever "since" says. For the
        // others the distance in minutes must be above 0: a record at the very moment of "since"
        // gives 0 and is left out.
        if (!held.damaged && request.since &&
            unitsBetween(Unit::Minute, *request.since, held.record.moment()) <= 0) {
            continue;
        }
        // The text is decoded with its length and not as a C string, so a zero byte in a damaged
        // line does not cut it short. Bytes that are not valid UTF-8 become replacement
        // characters.
        shown.push_back({held.number, held,
                         held.damaged
                             ? QString::fromUtf8(editor.text(i).data(),
                                                 static_cast<qsizetype>(editor.text(i).size()))
                             : QString()});
    }
    CommandReply reply;
    if (request.json) {
        QJsonArray kept;
        QJsonArray damaged;
        // Records and damaged lines go into separate arrays; the line number in each entry lets a
        // reader restore the order of the file.
        for (const Shown& s : shown) {
            if (s.held.damaged) {
                damaged.append(
                    QJsonObject{{"line", static_cast<qint64>(s.line)}, {"text", s.damagedText}});
            } else {
                kept.append(QJsonObject{{"line", static_cast<qint64>(s.line)},
                                        {"start", jsonMoment(s.held.record.moment())},
                                        {"minutes", s.held.record.minutes}});
            }
        }
        reply.out = json(
            QJsonObject{{"project", title},
                        {"since", request.since ? QJsonValue(storedText(*request.since).left(10))
                                                : QJsonValue(QJsonValue::Null)},
                        {"records", kept},
                        {"damaged", damaged}});
        return reply;
    }
    if (request.csv) {
        // As the report's export writes CSV: CR LF line ends.
        reply.out = QStringLiteral("Line,Start,Minutes,Damaged\r\n");
        for (const Shown& s : shown) {
            reply.out +=
                s.held.damaged
                    ? QStringLiteral("%1,,,%2\r\n").arg(s.line).arg(csvField(s.damagedText))
                    : QStringLiteral("%1,%2,%3,\r\n")
                          .arg(s.line)
                          .arg(storedText(s.held.record.moment()))
                          .arg(s.held.record.minutes);
        }
        return reply;
    }
    // In the table a damaged line has no column of its own: its text stands under Start, and its
    // Minutes cell is empty.
    TextTable table({TextTable::Align::Right, TextTable::Align::Left, TextTable::Align::Right});
    table.addRow({QCoreApplication::translate("Commands", "Line"),
                  QCoreApplication::translate("Commands", "Start"),
                  QCoreApplication::translate("Commands", "Minutes")});
    for (const Shown& s : shown) {
        if (s.held.damaged) {
            table.addRow(
                {QString::number(s.line),
                 //: A line of the file that holds no record, and its text.
                 QCoreApplication::translate("Commands", "not a record: %1").arg(s.damagedText),
                 QString()});
        } else {
            table.addRow({QString::number(s.line), storedText(s.held.record.moment()),
                          QString::number(s.held.record.minutes)});
        }
    }
    reply.out = table.text();
    return reply;
}

} // namespace

QJsonValue jsonMoment(Moment moment) {
    // Checked first, since an unset moment has no calendar time to look an offset up for. The JSON
    // answers show null for it.
    if (isUnset(moment)) {
        return QJsonValue::Null;
    }
    // The offset in force at that moment on the local clock; written out
    // always, "+00:00" too, so that every moment reads alike.
    const int offset = utcOffsetSeconds(moment.toCivil());
    // The sign is taken off here and written separately, because division and remainder of a
    // negative number would both be negative. An offset of -12600 seconds gives 210 minutes, so 3
    // and 30, written "-03:30". Seconds beyond a whole minute are dropped.
    const int minutes = std::abs(offset) / 60;
    // Index 10 is the space between date and time. With an offset of 3600 seconds, "2001-02-03
    // 04:05:06" becomes "2001-02-03T04:05:06+01:00".
    return storedText(moment).replace(10, 1, QLatin1Char('T')) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The line must hold a command, so one with an error, or one that only asks for help or the
// version, has to be dealt with before this. A null tracker in the context means that the command
// works on the files.
CommandReply runCommand(const CommandLine& line, CommandContext& context) {
    const CommandRequest& request = line.request;
    Tracker* tracker = context.tracker;
    switch (line.command->name) {
    case Command::Name::Report:
        // The report gets the file system and the folder but no tracker, so it works from the
        // files even when the program runs. The first day of the week comes from the default
        // locale.
        return runReport(request.report, *context.fileSystem, context.projectsDir,
                         QLocale().firstDayOfWeek());
    case Command::Name::List:
        return list(context, request);
    case Command::Name::Total:
        return total(context, request);
    case Command::Name::Status:
        // Takes the tracker as a pointer, since status has an answer for the case that no program
        // runs.
        return status(tracker, request, context.separators);
    case Command::Name::New:
        return newProject(context, request);
    case Command::Name::Add:
        return addRecord(context, request);
    case Command::Name::Records:
        return records(context, request);
    case Command::Name::Rename:
        return renameProject(context, request);
    case Command::Name::Start:
        // This and the three cases below need a running program: they dereference the tracker
        // without a check, so the caller must not send them here with a null one.
        return start(*tracker, request);
    case Command::Name::Stop:
        return stop(*tracker, request);
    case Command::Name::Pause:
        return pause(*tracker, request);
    case Command::Name::Resume:
        return resume(*tracker, request);
    }
    // Each name in the enum has a case that returns. The switch has no default label, so a
    // compiler can warn when a new command is added to the enum but not here.
    return {};
}

} // namespace hourglen
