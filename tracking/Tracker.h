// SPDX-License-Identifier: MIT
#pragma once

#include "Background.h"
#include "MainView.h"
#include "Presenter.h"
#include "Records.h"
#include "SelectionTotals.h"
#include "Ticker.h"
#include "TimingSession.h"
#include "TrayView.h"
#include "core/Catalogue.h"
#include "core/Clock.h"
#include "core/FileSystem.h"
#include "core/Overlaps.h"
#include "core/ProjectId.h"
#include "core/RecordEditor.h"
#include "core/Trash.h"
#include "platform/IdleInput.h"
#include "settings/TimingSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace hourglen {

// The tracking logic: the catalogue, the timing session and the selection
// totals, moved by what the user asks for in the window, the tray and on the
// command line, and shown through MainView and TrayView.
class Tracker {
public:
    // `projectsDir` ends with the path separator. The files of a total since
    // a date are read through `background`.
    Tracker(MainView& view, TrayView& tray, Ticker& ticker, Background& background,
            FileSystem& fileSystem, const Clock& clock, IdleInput& idle,
            const TimingSettings& settings, std::string projectsDir, Separators separators = {});

    // The program's load: the projects folder's projects, read once.
    void loadProjects();
    // Where Delete Project moves a project's file, so that the user can take
    // it back; without one, or where it takes no file, Delete Project
    // deletes for good and says so first.
    void setTrash(Trash* trash) { trash_ = trash; }

    const Catalogue& catalogue() const { return catalogue_; }
    // The figures of any choice of projects, from the same kept minutes as
    // the selection total.
    SelectionTotals& totals() { return *totals_; }
    const std::string& projectsDir() const { return catalogue_.dir(); }
    std::optional<ProjectId> activeProject() const { return session_.project(); }
    bool paused() const { return session_.paused(); }

    // The window's commands.
    void setActive();
    void stopTiming();
    void newProject();
    void deleteProject();
    // Rename… on the project the list's commands act on.
    void renameProject();
    // The project takes the title as Rename does, its views following; the
    // reason when it cannot.
    Status renameProject(ProjectId id, const std::string& title);
    // "Count them": the idle time that the last pause of the idle rule left
    // out is time of the running period again.
    void countIdleTime();
    // A click on the list selected rows; keys moved the selection.
    void selectionClicked();
    void selectionMoved();
    void sinceOptionChosen(MainView::SinceOption option);
    void sinceDateChosen();
    // Recomputes the selection total from the files as they are now. Since a
    // date the files are read in the background: a reading that outlasts a
    // frame says that it is under way, and the figure shows when it lands,
    // unless a later recomputation came first.
    void updateTotal();

    // The tray: the middle button pauses by hand or ends any pause; a
    // project entry starts or stops timing its project.
    void pauseOrResume();
    void trayProjectPicked(ProjectId id);

    // Every second while a period runs.
    void tick();

    // The program is ending: records a running period, once.
    void programEnding();

    // The project's records were corrected in its file: the project, its
    // row and the selection total follow what it now holds.
    void recordsEdited(ProjectId id, const RecordEditor& records);
    // The records of every project, and the running period, that share time
    // with a record of `minutes` from `start` of project `id`. That project's
    // records are `own`, as the records dialog holds them, less the line
    // `changed` that the new record takes the place of.
    std::vector<Overlap> overlapsWith(ProjectId id, Moment start, std::int64_t minutes,
                                      const RecordEditor& own, std::optional<std::size_t> changed);

    // Requests from the command line. A start selects the project and sets
    // it active; the active project stays as it is. The pauses by hand leave
    // a pause or a run as it is, and are false while no project is active;
    // a pause of the idle rule becomes one by hand, which input does not end.
    void startProject(ProjectId id);
    // New Project with this name, without the question; on failure the
    // reason is the warning New Project shows, and nothing changed.
    Status createProject(const std::string& name, ProjectId& made);
    // The period being timed, from its start to now; none while no project
    // is active.
    std::optional<TimedPeriod> runningPeriod() const;
    bool pauseByHand();
    bool resumeByHand();
    // Seconds of the running period so far, the pauses that ended left out.
    std::int32_t activeSeconds();
    // The same, a pause going on left out too.
    std::int32_t secondsSoFar();

private:
    // Set Active on this project.
    void activate(ProjectId id);
    void beginPause(TimingSession::Pause kind);
    // Ends a pause going on; `offer` false where the period ends with it.
    void endPause(bool offer);
    // Offers the idle time the pause that ended left out, where there is
    // some and the user wants to be told.
    void offerIdleTime();
    void addToViews(const std::vector<ProjectRow>& rows, const std::vector<TrayEntry>& entries);
    void showRow(ProjectId id);
    void showTiming();
    void showTray();
    void showCommands();

    MainView& view_;
    TrayView& tray_;
    Ticker& ticker_;
    Background& background_;
    FileSystem& fileSystem_;
    const Clock& clock_;
    IdleInput& idle_;
    const TimingSettings& settings_;
    Trash* trash_ = nullptr;
    Presenter presenter_;
    Catalogue catalogue_;
    TimingSession session_;
    // Shared with the readings in the background, which may outlast the
    // tracker.
    std::shared_ptr<SelectionTotals> totals_;
    // The recomputations of the selection total so far; a reading that lands
    // shows its figure only if none came after it, and only while the
    // tracker is there.
    std::shared_ptr<std::uint64_t> totalsAsked_ = std::make_shared<std::uint64_t>(0);
    PeriodRecorder recorder_;

    TimingShown timing_;
    CommandsShown commands_;
    // The wall-clock moment the pause going on counts from.
    Moment pauseSince_;
    // A Stop Timing is under way; it may be waiting on the user to retry a
    // failed write while the timer and the tray go on delivering events.
    bool stopping_ = false;
    bool ending_ = false;
};

} // namespace hourglen
