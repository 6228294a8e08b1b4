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

} // namespace

Tracker::Tracker(MainView& view, TrayView& tray, Ticker& ticker, FileSystem& fileSystem,
                 const Clock& clock, IdleInput& idle, const TimingSettings& settings,
                 std::string projectsDir, Separators separators)
    : view_(view), tray_(tray), ticker_(ticker), clock_(clock), idle_(idle), settings_(settings),
      presenter_(std::move(separators)), catalogue_(fileSystem, std::move(projectsDir)),
      totals_(fileSystem), recorder_(view, fileSystem, presenter_) {
    timing_.caption = Presenter::activeClockCaption(false);
    timing_.activeClock = presenter_.clock(0);
    timing_.idleClock = presenter_.clock(0);
    view_.reserveActiveClockCaptions(Presenter::activeClockCaptions());
}

// ---- What the views show ----

void Tracker::addToViews(const std::vector<ProjectRow>& rows,
                         const std::vector<TrayEntry>& entries) {
    if (!rows.empty()) {
        view_.addProjects(rows);
        tray_.addEntries(entries);
    }
}

void Tracker::showRow(ProjectId id) {
    if (const Project* project = catalogue_.find(id)) {
        view_.updateProject(presenter_.row(id, *project));
    }
}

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
    tray_.showTray({state, Presenter::trayTip(timed ? catalogue_.find(*timed) : nullptr), timed});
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
        const std::size_t index = loaded.first + i;
        const ProjectId id = catalogue_.idAt(index);
        const Project& project = catalogue_.at(index);
        // The rows before a file's warning show while it is open, as they
        // would if each file were read in turn.
        if (!loaded.statuses[i].ok() || rows.size() == loadBatch) {
            addToViews(rows, entries);
            rows.clear();
            entries.clear();
        }
        if (!loaded.statuses[i].ok()) {
            view_.warn(worded(loaded.statuses[i]));
        }
        rows.push_back(presenter_.row(id, project));
        entries.push_back({id, text(project.title())});
    }
    addToViews(rows, entries);
    if (!catalogue_.empty()) {
        commands_.setActive = true;
        commands_.deleteProject = true;
        showCommands();
    }
    if (loaded.leftOut > 0) {
        view_.warn(worded(Catalogue::leftOutWarning(loaded.leftOut, catalogue_.dir())));
    }
}

void Tracker::newProject() {
    const QString name = view_.promptProjectName(Presenter::newProjectPrompt());
    if (name.isEmpty()) {
        return;
    }
    ProjectId id;
    if (const Status made = createProject(name.toStdString(), id); !made.ok()) {
        view_.warn(worded(made));
    }
}

Status Tracker::createProject(const std::string& name, ProjectId& made) {
    if (Status created = catalogue_.create(name, made); !created.ok()) {
        return created;
    }
    const Project& project = *catalogue_.find(made);
    addToViews({presenter_.row(made, project)}, {{made, text(project.title())}});
    view_.selectProject(made);
    commands_.setActive = true;
    commands_.deleteProject = true;
    showCommands();
    return Status::success();
}

void Tracker::deleteProject() {
    const std::optional<ProjectId> chosen = view_.currentProject();
    const Project* project = chosen ? catalogue_.find(*chosen) : nullptr;
    if (project == nullptr) {
        return;
    }
    if (chosen == session_.project()) {
        view_.warn(Presenter::activeProjectNotDeleted());
        return;
    }
    if (!view_.confirm(Presenter::deleteQuestion(*project))) {
        return;
    }
    // The tray menu stays usable while the question is open and may have made
    // this project active meanwhile.
    if (chosen == session_.project()) {
        view_.warn(Presenter::activeProjectNotDeleted());
        return;
    }
    const std::string fileName = project->fileName();
    if (const Status removed = catalogue_.remove(*chosen); !removed.ok()) {
        view_.warn(worded(removed));
        return;
    }
    totals_.forget(fileName);
    view_.removeProject(*chosen);
    tray_.removeEntry(*chosen);
    if (catalogue_.empty()) {
        commands_ = {};
        showCommands();
    }
}

// ---- Active timing ----

void Tracker::setActive() {
    if (const std::optional<ProjectId> chosen = view_.currentProject()) {
        activate(*chosen);
    }
}

void Tracker::activate(ProjectId id) {
    Project* project = catalogue_.find(id);
    if (stopping_ || ending_ || project == nullptr) {
        return;
    }
    // The running period, paused or not, is recorded first, also when this
    // project is the one timed: Set Active starts a fresh period.
    stopTiming();
    project->markActive(clock_);
    session_.start(id, now(clock_), idle_.tickCount());
    showRow(id);
    showTray();
    timing_.activeClock = presenter_.clock(0);
    showTiming();
    ticker_.setTicking(true);
    commands_.stop = true;
    commands_.setActive = false;
    showCommands();
}

void Tracker::stopTiming() {
    if (!session_.running() || stopping_) {
        return;
    }
    stopping_ = true;
    const ProjectId id = *session_.project();
    endPause();
    const std::int32_t minutes = session_.minutes(now(clock_), idle_.tickCount());
    if (Project* project = catalogue_.find(id)) {
        recorder_.record(*project, catalogue_.dir(), minutes, ending_);
    }
    showRow(id);
    session_.clear();
    updateTotal();
    showTray();
    // The clocks keep their last readings: the active clock now reads as the
    // time spent on the last active project.
    showTiming();
    ticker_.setTicking(false);
    commands_.stop = false;
    commands_.setActive = true;
    showCommands();
    stopping_ = false;
}

void Tracker::beginPause(TimingSession::Pause kind) {
    session_.beginPause(kind, idle_.tickCount());
    showTray();
    showTiming();
}

void Tracker::endPause() {
    if (session_.endPause(idle_.tickCount())) {
        showTray();
        showTiming();
    }
}

void Tracker::tick() {
    if (!session_.running()) {
        ticker_.setTicking(false);
        return;
    }
    if (stopping_) {
        return;
    }
    const std::uint32_t tick = idle_.tickCount();
    session_.catchUp(tick);
    if (!session_.paused()) {
        timing_.activeClock = presenter_.clock(session_.activeSeconds(now(clock_), tick));
    } else {
        timing_.idleClock = presenter_.clock(session_.pausedSeconds(tick));
    }
    showTiming();
    if (session_.pause() == TimingSession::Pause::ByHand) {
        return;
    }
    // One reading of the last input serves both uses: every reading may cost
    // a round trip to the display server.
    const std::uint32_t lastInput = idle_.lastInputTick();
    const std::uint32_t inputTick = idle_.tickCount();
    switch (session_.followInput(inputTick, lastInput, settings_.timeoutMs,
                                 settings_.enableTimeout && idle_.available())) {
    case TimingSession::IdleStep::PauseEnded:
        showTray();
        showTiming();
        break;
    case TimingSession::IdleStep::PauseDue:
        // The active clock steps back to the last input, where the pause
        // counts from.
        timing_.activeClock = presenter_.clock(
            session_.secondsBeforeIdle(settings_.timeoutMs, now(clock_), idle_.tickCount()));
        beginPause(TimingSession::Pause::ByIdle);
        break;
    case TimingSession::IdleStep::None:
        break;
    }
}

void Tracker::pauseOrResume() {
    if (stopping_) {
        return;
    }
    if (session_.paused()) {
        endPause();
    } else if (session_.running()) {
        beginPause(TimingSession::Pause::ByHand);
    }
}

void Tracker::trayProjectPicked(ProjectId id) {
    if (stopping_ || catalogue_.find(id) == nullptr) {
        return;
    }
    view_.selectProject(id);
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
    ending_ = true;
    stopTiming();
}

// ---- Selection totals ----

void Tracker::updateTotal() {
    std::vector<const Project*> selected;
    for (const ProjectId id : view_.selectedProjects()) {
        if (const Project* project = catalogue_.find(id)) {
            selected.push_back(project);
        }
    }
    std::optional<Moment> since;
    if (view_.sinceOption() == MainView::SinceOption::SinceDate) {
        since = view_.sinceDate();
    }
    view_.showTotal(Presenter::totalCaption(totals_.figure(selected, since)));
}

void Tracker::selectionClicked() {
    const std::optional<ProjectId> chosen = view_.currentProject();
    if (!chosen) {
        return;
    }
    commands_.stop = chosen == session_.project();
    commands_.setActive = !commands_.stop;
    showCommands();
    updateTotal();
}

void Tracker::selectionMoved() {
    updateTotal();
}

void Tracker::sinceOptionChosen(MainView::SinceOption option) {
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
    takeCorrectedRecords(*project, records, id == session_.project());
    showRow(id);
    updateTotal();
}

// ---- Requests from the command line ----

void Tracker::startProject(ProjectId id) {
    if (stopping_ || catalogue_.find(id) == nullptr || id == session_.project()) {
        return;
    }
    view_.selectProject(id);
    activate(id);
}

bool Tracker::pauseByHand() {
    if (!session_.running()) {
        return false;
    }
    if (!session_.paused()) {
        pauseOrResume();
    } else if (!stopping_) {
        session_.holdPause();
    }
    return true;
}

bool Tracker::resumeByHand() {
    if (!session_.running()) {
        return false;
    }
    if (session_.paused()) {
        pauseOrResume();
    }
    return true;
}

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
