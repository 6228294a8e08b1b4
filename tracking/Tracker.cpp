// SPDX-License-Identifier: MIT
#include "Tracker.h"

#include "language/Wording.h"

#include <algorithm>
#include <utility>

namespace hourglen {

namespace {

// The rows and tray entries made at load go to the views in batches of this
// many: the views take each batch at once, and no batch takes much memory.
constexpr std::size_t loadBatch = 1024;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The moment `ms` milliseconds, in whole seconds, before `m`.
Moment before(Moment m, std::int64_t ms) {
    // Counted in seconds from day 0, so that the subtraction may cross midnight: 15000 ms before
    // second 10 of day 100 is second 86395 of day 99.
    const std::int64_t second =
        static_cast<std::int64_t>(m.dayNumber()) * 86400 + m.secondOfDay() - ms / 1000;
    // Division in C++ rounds toward zero, so a negative count is rounded down by hand. Second -1
    // gives day -1 and second 86399; plain division would give day 0 and a negative second of the
    // day.
    const std::int64_t day = second >= 0 ? second / 86400 : -((-second + 86399) / 86400);
    return Moment::fromDayAndSecond(static_cast<std::int32_t>(day),
                                    static_cast<std::int32_t>(second - day * 86400));
}

} // namespace

Tracker::Tracker(MainView& view, TrayView& tray, Ticker& ticker, Background& background,
                 FileSystem& fileSystem, const Clock& clock, IdleInput& idle,
                 const TimingSettings& settings, std::string projectsDir, Separators separators)
    : view_(view), tray_(tray), ticker_(ticker), background_(background), fileSystem_(fileSystem),
      clock_(clock), idle_(idle), settings_(settings), presenter_(std::move(separators)),
      catalogue_(fileSystem, std::move(projectsDir)),
      totals_(std::make_shared<SelectionTotals>(fileSystem)),
      recorder_(view, fileSystem, presenter_) {
    timing_.caption = Presenter::activeClockCaption(false);
    timing_.activeClock = presenter_.clock(0);
    timing_.idleClock = presenter_.clock(0);
    view_.reserveActiveClockCaptions(Presenter::activeClockCaptions());
}

// ---- What the views show ----

void Tracker::addToViews(const std::vector<ProjectRow>& rows,
                         const std::vector<TrayEntry>& entries) {
    // Rows and entries are built in pairs, so testing the rows covers both lists.
    if (!rows.empty()) {
        view_.addProjects(rows);
        tray_.addEntries(entries);
    }
}

// Does nothing for an id that the catalogue does not hold.
void Tracker::showRow(ProjectId id) {
    if (const Project* project = catalogue_.find(id)) {
        view_.updateProject(presenter_.row(id, *project));
    }
}

// Takes the project, the pause flag and the caption from the session at each call. The clocks and
// notes are not derived here: callers set them in `timing_` before they call.
void Tracker::showTiming() {
    timing_.active = session_.project();
    timing_.paused = session_.paused();
    timing_.caption = Presenter::activeClockCaption(session_.running());
    view_.showTiming(timing_);
}

void Tracker::showTray() {
    const std::optional<ProjectId> timed = session_.project();
    const TrayState state = !timed              ? TrayState::Idle
                            : session_.paused() ? TrayState::Paused
                                                : TrayState::Active;
    // The tip gets a null project when nothing is timed, and also when the catalogue no longer
    // finds the timed one.
    tray_.showTray(
        {state, Presenter::trayTip(timed ? catalogue_.find(*timed) : nullptr, session_.paused()),
         timed});
}

void Tracker::showCommands() {
    view_.showCommands(commands_);
}

// ---- Catalogue ----

void Tracker::loadProjects() {
    const Catalogue::Loaded loaded = catalogue_.load();
    std::vector<ProjectRow> rows;
    std::vector<TrayEntry> entries;
    for (std::size_t i = 0; i < loaded.statuses.size(); ++i) {
        // The statuses cover only the projects of this load; `first` turns their positions into
        // positions in the whole catalogue.
        const std::size_t index = loaded.first + i;
        const ProjectId id = catalogue_.idAt(index);
        const Project& project = catalogue_.at(index);
        // The rows before a file's warning show while it is open, as they
        // would if each file were read in turn.
        if (!loaded.statuses[i].ok() || rows.size() == loadBatch) {
            // With 1024 rows waiting, the next project sends them off before its own row is added,
            // so no batch exceeds the limit.
            addToViews(rows, entries);
            rows.clear();
            entries.clear();
        }
        if (!loaded.statuses[i].ok()) {
            view_.warn(worded(loaded.statuses[i]));
        }
        // A project whose file gave a warning still gets its row and tray entry.
        rows.push_back(presenter_.row(id, project));
        entries.push_back({id, text(project.title())});
    }
    // The last batch is seldom full and may be empty, which addToViews passes over.
    addToViews(rows, entries);
    if (!catalogue_.empty()) {
        commands_.setActive = true;
        commands_.deleteProject = true;
        commands_.rename = true;
        showCommands();
    }
    if (loaded.leftOut > 0) {
        view_.warn(worded(Catalogue::leftOutWarning(loaded.leftOut, catalogue_.dir())));
    }
}

void Tracker::newProject() {
    const QString name = view_.promptProjectName(Presenter::newProjectPrompt());
    // An empty name counts as cancelled, so nothing is created and no warning shows.
    if (name.isEmpty()) {
        return;
    }
    ProjectId id;
    if (const Status made = createProject(name.toStdString(), id); !made.ok()) {
        view_.warn(worded(made));
    }
}

// Failures are returned, not shown, so that each caller can report them in its own way; newProject
// shows a warning.
Status Tracker::createProject(const std::string& name, ProjectId& made) {
    if (Status created = catalogue_.create(name, made); !created.ok()) {
        return created;
    }
    const Project& project = *catalogue_.find(made);
    // The row has to be in the view before selectProject can choose it.
    addToViews({presenter_.row(made, project)}, {{made, text(project.title())}});
    view_.selectProject(made);
    commands_.setActive = true;
    commands_.deleteProject = true;
    commands_.rename = true;
    showCommands();
    return Status::success();
}

void Tracker::deleteProject() {
    const std::optional<ProjectId> chosen = view_.currentProject();
    const Project* project = chosen ? catalogue_.find(*chosen) : nullptr;
    if (project == nullptr) {
        return;
    }
    // Both sides are optional. `chosen` holds a value here, so with no period running the two
    // differ and the deletion goes on.
    if (chosen == session_.project()) {
        view_.warn(Presenter::activeProjectNotDeleted());
        return;
    }
    // Where the desktop's trash takes the file the question says so; where
    // it does not, that the time is lost.
    const bool toTrash = trash_ != nullptr && trash_->takes(project->fileName());
    if (!view_.confirm(toTrash ? Presenter::trashQuestion(*project)
                               : Presenter::deleteQuestion(*project))) {
        return;
    }
    // The tray menu stays usable while the question is open and may have made
    // this project active, or the command line renamed or deleted it,
    // meanwhile.
    project = catalogue_.find(*chosen);
    // The pointer from before the question may no longer be valid, so the project was looked up
    // again by its id, and both checks are repeated on the new result.
    if (project == nullptr) {
        return;
    }
    if (chosen == session_.project()) {
        view_.warn(Presenter::activeProjectNotDeleted());
        return;
    }
    // Name and title are copied now because the removal drops the project they belong to, while
    // the steps after it still need them.
    const std::string fileName = project->fileName();
    const std::string title = project->title();
    // Only moveToTrash is given this flag. A plain removal leaves it true, so the warning at the
    // end cannot follow from one.
    bool kept = true;
    const Status removed =
        toTrash ? catalogue_.moveToTrash(*chosen, *trash_, kept) : catalogue_.remove(*chosen);
    if (!removed.ok()) {
        view_.warn(worded(removed));
        return;
    }
    // Runs only after a removal that succeeded; a failed one returns above and leaves the views
    // and the kept minutes as they were.
    totals_->forget(fileName);
    view_.removeProject(*chosen);
    tray_.removeEntry(*chosen);
    if (catalogue_.empty()) {
        commands_ = {};
        showCommands();
    }
    if (!kept) {
        view_.warn(Presenter::deletedWithoutCopy(title));
    }
}

void Tracker::renameProject() {
    const std::optional<ProjectId> chosen = view_.currentProject();
    const Project* project = chosen ? catalogue_.find(*chosen) : nullptr;
    if (project == nullptr) {
        return;
    }
    const QString title = text(project->title());
    const QString name = view_.promptNewName(Presenter::renamePrompt(), title);
    // Cancelled, or left as it was.
    if (name.isEmpty() || name == title) {
        return;
    }
    if (const Status renamed = renameProject(*chosen, name.toStdString()); !renamed.ok()) {
        view_.warn(worded(renamed));
    }
}

// Like createProject, returns a failure without showing it. The views change only once the
// catalogue has taken the new title.
Status Tracker::renameProject(ProjectId id, const std::string& title) {
    const Project* project = catalogue_.find(id);
    if (project == nullptr) {
        return Status::failure(
            Text(words("Catalogue", "The project to rename is no longer in the list.")));
    }
    // A copy, since the rename may change the project's file name and the kept minutes are still
    // filed under the old one.
    const std::string oldFile = project->fileName();
    if (Status renamed = catalogue_.rename(id, title); !renamed.ok()) {
        return renamed;
    }
    // The kept minutes go by the file's name.
    totals_->forget(oldFile);
    showRow(id);
    tray_.renameEntry(id, text(project->title()));
    // The tray tip is made from the timed project, so it is rebuilt when that is the one renamed.
    if (id == session_.project()) {
        showTray();
    }
    view_.projectRenamed(id);
    return Status::success();
}

// ---- Active timing ----

void Tracker::setActive() {
    if (const std::optional<ProjectId> chosen = view_.currentProject()) {
        activate(*chosen);
    }
}

void Tracker::activate(ProjectId id) {
    Project* project = catalogue_.find(id);
    // No period starts while another is being recorded or once the program is ending.
    if (stopping_ || ending_ || project == nullptr) {
        return;
    }
    // The running period, paused or not, is recorded first, also when this
    // project is the one timed: Set Active starts a fresh period.
    stopTiming();
    // runningPeriod reads the start of the period from the project's lastActive, so the project is
    // marked before the session starts.
    project->markActive(clock_);
    session_.start(id, now(clock_), idle_.tickCount());
    showRow(id);
    showTray();
    // Only the active clock goes back to zero here. The idle clock keeps its last reading until a
    // tick finds the new period paused.
    timing_.activeClock = presenter_.clock(0);
    showTiming();
    ticker_.setTicking(true);
    commands_.stop = true;
    commands_.setActive = false;
    commands_.pause = true;
    showCommands();
}

void Tracker::stopTiming() {
    if (!session_.running() || stopping_) {
        return;
    }
    // Stays set until the views are up to date. Meanwhile tick, activate, pauseOrResume and a
    // second stopTiming return at once, so a call that arrives during the recording cannot change
    // the session or record the period twice.
    stopping_ = true;
    const ProjectId id = *session_.project();
    // A pause still going on is ended first, because minutes() subtracts only pauses that have
    // ended. Its idle time is not offered, as the period is about to be recorded without it.
    endPause(false);
    // Counts the minute boundaries crossed, less the paused time: from 10:00:50 to 10:02:10 two
    // are crossed, and a pause of 60 seconds leaves 1 minute.
    const std::int32_t minutes = session_.minutes(now(clock_), idle_.tickCount());
    if (Project* project = catalogue_.find(id)) {
        recorder_.record(*project, catalogue_.dir(), minutes, ending_);
    }
    showRow(id);
    // Cleared only after the recording: until then runningPeriod and the commands still see the
    // period.
    session_.clear();
    // Follows the recording so that the total can include the new minutes.
    updateTotal();
    showTray();
    // The clocks keep their last readings: the active clock now reads as the
    // time spent on the last active project. The idle time left out is
    // recorded as left out.
    timing_.idleNote.clear();
    showTiming();
    ticker_.setTicking(false);
    commands_.stop = false;
    commands_.setActive = true;
    commands_.pause = false;
    showCommands();
    stopping_ = false;
}

void Tracker::beginPause(TimingSession::Pause kind) {
    // One reading serves both the session and the start time below. For a pause by hand the
    // difference is 0 and the pause starts now; for an idle pause whose last input was 300000
    // ticks ago, it starts 300 seconds back. The unsigned subtraction holds across a wrap of the
    // counter.
    const std::uint32_t tick = idle_.tickCount();
    session_.beginPause(kind, tick);
    // The session refuses a pause when no period runs; then the notes and views stay as they are.
    if (!session_.paused()) {
        return;
    }
    // A pause of the idle rule counts from the last input.
    pauseSince_ = before(now(clock_), static_cast<std::uint32_t>(tick - session_.pauseStartTick()));
    timing_.pauseNote = presenter_.pauseNote(kind, pauseSince_);
    // The session drops the earlier idle time on offer when a pause begins, so its note goes too.
    timing_.idleNote.clear();
    showTray();
    showTiming();
    const Project* project = catalogue_.find(*session_.project());
    // Only idle pauses are announced from the tray, and only if notices are on.
    if (kind == TimingSession::Pause::ByIdle && settings_.idleNotices && project != nullptr) {
        tray_.tell(presenter_.idlePauseBegan(*project, pauseSince_));
    }
}

void Tracker::endPause(bool offer) {
    // The session must end the pause first: that step works out the idle time that offerIdleTime
    // reads. When no pause was going on, nothing is redrawn.
    if (session_.endPause(idle_.tickCount())) {
        timing_.pauseNote.clear();
        if (offer) {
            offerIdleTime();
        }
        showTray();
        showTiming();
    }
}

// Sets the note either way. After a pause by hand the idle time is 0, so the note becomes empty,
// which also makes countIdleTime refuse.
void Tracker::offerIdleTime() {
    const std::int64_t ms = session_.idleLeftOutMs();
    timing_.idleNote = settings_.idleNotices && ms > 0
                           ? presenter_.idleLeftOut(ms, pauseSince_, now(clock_))
                           : QString();
}

void Tracker::countIdleTime() {
    // Only the time on offer: none where the user asked not to be told.
    if (!session_.running() || stopping_ || session_.idleLeftOutMs() <= 0 ||
        timing_.idleNote.isEmpty()) {
        return;
    }
    // Takes the idle time back out of the paused time before the clock is read again. In a period
    // of 3600 seconds with 600 left out, the active clock goes from 3000 to 3600.
    session_.countIdleLeftOut();
    timing_.idleNote.clear();
    if (!session_.paused()) {
        timing_.activeClock =
            presenter_.clock(session_.activeSeconds(now(clock_), idle_.tickCount()));
    }
    showTiming();
}

void Tracker::tick() {
    // The ticker is switched off here as well, so a tick without a period is the last one.
    if (!session_.running()) {
        ticker_.setTicking(false);
        return;
    }
    if (stopping_) {
        return;
    }
    const std::uint32_t tick = idle_.tickCount();
    session_.catchUp(tick);
    // Only one of the two clocks moves at a tick; the other keeps its reading.
    if (!session_.paused()) {
        timing_.activeClock = presenter_.clock(session_.activeSeconds(now(clock_), tick));
    } else {
        timing_.idleClock = presenter_.clock(session_.pausedSeconds(tick));
    }
    showTiming();
    // Input does not end a pause by hand, and following it would move the tick the pause counts
    // from.
    if (session_.pause() == TimingSession::Pause::ByHand) {
        return;
    }
    // One reading of the last input serves both uses: every reading may cost
    // a round trip to the display server.
    const std::uint32_t lastInput = idle_.lastInputTick();
    // Read again after the last input, because an input may have come since the first reading.
    // Measured from the older tick, it would lie in the future.
    const std::uint32_t inputTick = idle_.tickCount();
    // Switching the timeout off only prevents new idle pauses. One already going on still ends at
    // fresh input, since followInput checks for that before it looks at this flag.
    switch (session_.followInput(inputTick, lastInput, settings_.timeoutMs,
                                 settings_.enableTimeout && idle_.available())) {
    case TimingSession::IdleStep::PauseEnded:
        // followInput has already ended the pause in the session, so endPause would find none and
        // do nothing. Its steps for the views are therefore repeated here.
        timing_.pauseNote.clear();
        offerIdleTime();
        showTray();
        showTiming();
        break;
    case TimingSession::IdleStep::PauseDue:
        // The active clock steps back to the last input, where the pause
        // counts from.
        timing_.activeClock = presenter_.clock(
            session_.secondsBeforeIdle(settings_.timeoutMs, now(clock_), idle_.tickCount()));
        // Comes after the clock is set back, because beginPause shows `timing_`. With a timeout of
        // 300000 ms and 1000 active seconds, the clock shows 700.
        beginPause(TimingSession::Pause::ByIdle);
        break;
    case TimingSession::IdleStep::None:
        break;
    }
}

// A switch: any pause, by hand or idle, is ended with its idle time offered, and a running period
// without one is paused by hand. Without a period nothing happens.
void Tracker::pauseOrResume() {
    if (stopping_) {
        return;
    }
    if (session_.paused()) {
        endPause(true);
    } else if (session_.running()) {
        beginPause(TimingSession::Pause::ByHand);
    }
}

void Tracker::trayProjectPicked(ProjectId id) {
    if (stopping_ || catalogue_.find(id) == nullptr) {
        return;
    }
    view_.selectProject(id);
    // Picking the timed project stops it, while any other project takes over the timing.
    // startProject differs here: it leaves the timed project running.
    if (id == session_.project()) {
        stopTiming();
    } else {
        activate(id);
    }
}

void Tracker::programEnding() {
    if (ending_) {
        return;
    }
    // Set before the stop so that the recorder is told the program is ending, and never reset, so
    // activate starts nothing afterwards.
    ending_ = true;
    stopTiming();
}

// ---- Selection totals ----

void Tracker::updateTotal() {
    // Every call takes a new number, also one answered from memory, so an older reading that
    // finishes later no longer counts as the latest. If request 4 returns after request 5 was
    // made, it finds 5 and shows nothing.
    const std::uint64_t asked = ++*totalsAsked_;
    const std::vector<ProjectId> ids = view_.selectedProjects();
    if (view_.sinceOption() != MainView::SinceOption::SinceDate) {
        // From the totals held in memory: no file is read.
        std::vector<const Project*> selected;
        selected.reserve(ids.size());
        for (const ProjectId id : ids) {
            // A selected id that the catalogue does not find is left out of the sum.
            if (const Project* project = catalogue_.find(id)) {
                selected.push_back(project);
            }
        }
        view_.showTotal(Presenter::totalCaption(totals_->figure(selected, std::nullopt)));
        return;
    }
    // The background reads from copies of the selected projects, which the
    // catalogue may change or drop in the meantime.
    struct Reading {
        std::vector<Project> projects;
        Moment from;
        SelectionTotals::Figure figure;
    };
    // Shared by the work and the callback that shows its result, so the copies live until both are
    // done with them.
    auto reading = std::make_shared<Reading>();
    reading->projects.reserve(ids.size());
    for (const ProjectId id : ids) {
        if (const Project* project = catalogue_.find(id)) {
            reading->projects.push_back(*project);
        }
    }
    reading->from = view_.sinceDate();
    const auto work = [reading, totals = totals_] {
        // The pointers are made inside the work, from the copies in `reading`, whose list no
        // longer changes. Pointers into the catalogue could go stale before the work runs.
        std::vector<const Project*> projects;
        projects.reserve(reading->projects.size());
        for (const Project& project : reading->projects) {
            projects.push_back(&project);
        }
        reading->figure = totals->figure(projects, reading->from);
    };
    // What the background brings back is shown while no later
    // recomputation came, and while the tracker is there.
    const auto latest = [asked, alive = std::weak_ptr(totalsAsked_)] {
        // The lock fails once the tracker has released its counter. Both callbacks ask this before
        // they use `this`, which would otherwise dangle after the tracker is destroyed.
        const std::shared_ptr<std::uint64_t> count = alive.lock();
        return count && *count == asked;
    };
    background_.run(
        work,
        [this, reading, latest] {
            if (latest()) {
                view_.showTotal(Presenter::totalCaption(reading->figure));
            }
        },
        [this, latest] {
            // The same check keeps this notice from covering the total of a newer request.
            if (latest()) {
                view_.showTotal(Presenter::totalBeingRead());
            }
        });
}

void Tracker::selectionClicked() {
    const std::optional<ProjectId> chosen = view_.currentProject();
    if (!chosen) {
        return;
    }
    // Stop is offered only when the clicked project is the timed one, and Set Active otherwise.
    // With no period running the two differ, so Set Active is offered.
    commands_.stop = chosen == session_.project();
    commands_.setActive = !commands_.stop;
    showCommands();
    updateTotal();
}

void Tracker::selectionMoved() {
    // Only the total follows; unlike a click, a moved selection leaves the commands as they are.
    updateTotal();
}

void Tracker::sinceOptionChosen(MainView::SinceOption option) {
    // The date field is usable only while the total is limited by a date.
    view_.enableSinceDate(option == MainView::SinceOption::SinceDate);
    updateTotal();
}

void Tracker::sinceDateChosen() {
    updateTotal();
}

// ---- Corrected records ----

void Tracker::recordsEdited(ProjectId id, const RecordEditor& records) {
    Project* project = catalogue_.find(id);
    if (project == nullptr) {
        return;
    }
    // The last argument tells whether this project is being timed at the moment.
    takeCorrectedRecords(*project, records, id == session_.project());
    showRow(id);
    updateTotal();
}

// Collects overlaps in a fixed order: this project's records from the open editor, then the other
// projects' from their files, then the running period.
std::vector<Overlap> Tracker::overlapsWith(ProjectId id, Moment start, std::int64_t minutes,
                                           const RecordEditor& own,
                                           std::optional<std::size_t> changed) {
    const TimedPeriod period{start.dayNumber(), start.secondOfDay(), minutes};
    std::vector<Overlap> found;
    std::vector<OverlapSource> others;
    for (std::size_t i = 0; i < catalogue_.size(); ++i) {
        const Project& project = catalogue_.at(i);
        if (catalogue_.idAt(i) != id) {
            // Other projects are only noted here and searched together after the loop, so the
            // project's own overlaps come first wherever it stands in the catalogue.
            others.push_back({project.title(), project.fileName()});
            continue;
        }
        // This project's records as the dialog holds them, before the others'.
        for (std::size_t line = 0; line < own.lineCount(); ++line) {
            const RecordEditor::Line& entry = own.line(line);
            // The record being changed must not clash with its own old version. When `changed` is
            // unset, as for a new record, the comparison holds for every line and none is skipped.
            if (line != changed && !entry.damaged &&
                periodsOverlap(period, TimedPeriod::of(entry.record))) {
                found.push_back({project.title(), TimedPeriod::of(entry.record), entry.number});
            }
        }
    }
    std::vector<Overlap> elsewhere = findOverlaps(fileSystem_, others, period);
    found.insert(found.end(), elsewhere.begin(), elsewhere.end());
    if (const std::optional<TimedPeriod> running = runningPeriod();
        running && periodsOverlap(period, *running)) {
        // The running period has no line in a file yet, so its number is 0. runningPeriod gives a
        // value only when the timed project is in the catalogue, so the lookup here finds it.
        found.push_back({catalogue_.find(*session_.project())->title(), *running, 0});
    }
    return found;
}

// ---- Requests from the command line ----

void Tracker::startProject(ProjectId id) {
    // The project already timed is left alone, because activate would record its period and start
    // a fresh one.
    if (stopping_ || catalogue_.find(id) == nullptr || id == session_.project()) {
        return;
    }
    view_.selectProject(id);
    activate(id);
}

// Tells whether a period runs, not whether anything changed: a period already paused by hand also
// gives true.
bool Tracker::pauseByHand() {
    if (!session_.running()) {
        return false;
    }
    if (!session_.paused()) {
        pauseOrResume();
    } else if (!stopping_ && session_.pause() == TimingSession::Pause::ByIdle) {
        // The idle pause keeps its start and becomes one that input does not end. Only the note
        // changes, with the same starting time.
        session_.holdPause();
        timing_.pauseNote = presenter_.pauseNote(TimingSession::Pause::ByHand, pauseSince_);
        showTiming();
    }
    return true;
}

bool Tracker::resumeByHand() {
    if (!session_.running()) {
        return false;
    }
    // Ends an idle pause as well as one by hand; a period that is not paused is left as it is and
    // still gives true.
    if (session_.paused()) {
        pauseOrResume();
    }
    return true;
}

// A pause still going on is not subtracted here, whereas secondsSoFar leaves it out.
std::int32_t Tracker::activeSeconds() {
    return session_.activeSeconds(now(clock_), idle_.tickCount());
}

std::optional<TimedPeriod> Tracker::runningPeriod() const {
    const Project* project = session_.project() ? catalogue_.find(*session_.project()) : nullptr;
    if (project == nullptr) {
        return std::nullopt;
    }
    const Moment start = project->lastActive();
    const Moment wall = now(clock_);
    // Taken from the wall clock with pauses included, unlike the session's minutes. The result is
    // rounded up: 61 seconds give 2 minutes, 60 give 1 and 0 give 0. A clock set back before the
    // start counts as 0.
    const std::int64_t seconds =
        (static_cast<std::int64_t>(wall.dayNumber()) * 86400 + wall.secondOfDay()) -
        (static_cast<std::int64_t>(start.dayNumber()) * 86400 + start.secondOfDay());
    // Every minute it has reached, begun or not, is time it holds.
    return TimedPeriod{start.dayNumber(), start.secondOfDay(),
                       (std::max<std::int64_t>(seconds, 0) + 59) / 60};
}

std::int32_t Tracker::secondsSoFar() {
    return session_.secondsSoFar(now(clock_), idle_.tickCount());
}

} // namespace hourglen
