// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"
#include "core/ProjectId.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hourglen {

// One project as the list shows it: its four texts, and the values its
// columns sort by.
struct ProjectRow {
    ProjectId id = {};
    QString title = {};
    QString timeSpent = {};
    QString dateStarted = {};
    QString lastActive = {};
    std::int32_t minutes = 0;
    // Unset dates are zero moments.
    Moment started = {};
    Moment lastActiveAt = {};
};

// What the window shows of the timing: which project is timed (its row
// carries the marker), whether it is paused, and the clocks' texts.
struct TimingShown {
    std::optional<ProjectId> active = {};
    bool paused = false;
    QString caption = {};
    QString activeClock = {};
    QString idleClock = {};
    // While paused: that it is, and why.
    QString pauseNote = {};
    // Idle time that a pause of the idle rule left out of the running period
    // and that the user may count after all; empty when there is none.
    QString idleNote = {};
    friend bool operator==(const TimingShown&, const TimingShown&) = default;
};

// Which of the commands on a project may be used now.
struct CommandsShown {
    bool setActive = false;
    bool stop = false;
    bool deleteProject = false;
    // Pause or Resume: while a project is timed.
    bool pause = false;
    bool rename = false;
    friend bool operator==(const CommandsShown&, const CommandsShown&) = default;
};

// What the tracking logic reads and changes on the main window. Projects are
// named by their identity: the window maps each to its own row, in whatever
// order and filter it shows them.
class MainView {
public:
    enum class SinceOption { AllRecords, SinceDate };

    virtual ~MainView() = default;

    // The project list: projects come at the end, in the catalogue's order.
    virtual void addProjects(const std::vector<ProjectRow>& rows) = 0;
    virtual void updateProject(const ProjectRow& row) = 0;
    virtual void removeProject(ProjectId id) = 0;
    // The project has a new title and file, which the windows that show it
    // follow; its row was updated already.
    virtual void projectRenamed(ProjectId id) = 0;
    // The project that Set Active, Delete Project and Records… act on: the
    // list's current row when it is selected, else its first selected row.
    virtual std::optional<ProjectId> currentProject() const = 0;
    // The selected projects, in the catalogue's order.
    virtual std::vector<ProjectId> selectedProjects() const = 0;
    // Takes the selection off the current row, unless it is this project's,
    // then selects the project's row and makes it the current one.
    virtual void selectProject(ProjectId id) = 0;

    // Every caption the active clock's line shows, told once before the
    // first: the window keeps room for the widest from the start, so that it
    // does not change its width when a project becomes active.
    virtual void reserveActiveClockCaptions(const QStringList& captions) = 0;
    virtual void showTiming(const TimingShown& timing) = 0;
    virtual void showTotal(const QString& text) = 0;
    virtual void showCommands(const CommandsShown& commands) = 0;

    // The totals' mode and date.
    virtual SinceOption sinceOption() const = 0;
    virtual Moment sinceDate() const = 0;
    virtual void enableSinceDate(bool enabled) = 0;

    // Modal questions and warnings, all titled with the program's name.
    // The name typed, or empty when the prompt is cancelled.
    virtual QString promptProjectName(const QString& prompt) = 0;
    // The same, the field holding `current` to start with.
    virtual QString promptNewName(const QString& prompt, const QString& current) = 0;
    virtual void warn(const QString& text) = 0;
    // True for OK. Cancel is the default answer: Enter alone changes nothing.
    virtual bool confirm(const QString& text) = 0;
    // True when the user asks to try again.
    virtual bool askRetry(const QString& text) = 0;
};

} // namespace hourglen
