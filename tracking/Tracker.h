// SPDX-License-Identifier: MIT
#pragma once

#include "MainView.h"
#include "SinceTotals.h"
#include "TrayView.h"
#include "core/Clock.h"
#include "core/FileSystem.h"
#include "core/Moment.h"
#include "core/Project.h"
#include "core/RecordEditor.h"
#include "platform/IdleInput.h"
#include "settings/TimingSettings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hourglen {

// The catalogue of projects and the active timing, bound to the window and the
// tray only through MainView and TrayView. Every handler of the program's
// controls lands in one of these members.
class Tracker {
public:
    Tracker(MainView& view, TrayView& tray, FileSystem& fileSystem, const Clock& clock,
            IdleInput& idle, const TimingSettings& settings, Separators separators = {});

    // Set once, before loadProjects; ends with the path separator.
    void setProjectsDir(const std::string& dir);
    const std::string& projectsDir() const;

    // Catalogue.
    void loadProjects();
    void newProject();
    void deleteProject();
    const std::vector<Project>& projects() const;
    std::int16_t activeIndex() const;

    // Active timing.
    void setActive();
    void stopTiming();
    void markActiveRow(std::int16_t position);
    void pauseTiming(bool manual);
    void resumeTiming();
    void tick();
    std::uint32_t lastInputTick();
    bool paused() const;
    // The tray's middle button: pause by hand, or end any pause.
    void toggleManualPause();
    // A pick of tray-menu project entry k.
    void menuProjectClick(int k);
    // Seconds of the running period so far, its pauses left out.
    std::int32_t activeSeconds();

    // Requests from outside the window.
    // The position of the first project with this title, 0 when none has it.
    int positionOf(const QString& title) const;
    // Selects project k and runs Set Active on it; the active project stays
    // as it is.
    void startProject(int k);
    // The middle button's manual pause and its end, leaving a manual pause
    // or a run as it is; false while no project is active. A pause of the
    // idle rule becomes a manual one, which input does not end.
    bool pauseByHand();
    bool resumeByHand();
    // Seconds of the running period so far, every pause left out, also one
    // going on now.
    std::int32_t secondsSoFar();

    // The program is ending: records a running period, once.
    void unload();

    // Selection totals and their events.
    // Recomputes the figure from the files as they are now; each event below
    // recomputes it.
    void updateTotal();
    void listClick();
    void listKeyUp();
    void optionClick(int index);
    void datePickerChange();

    // The records of the project at `position` were corrected in its file:
    // the project, its row and the selection total follow what it now holds.
    void recordsEdited(std::int16_t position, const RecordEditor& records);

private:
    // What a figure was made from: positions of the selected rows, the
    // option, and the date when the option reads it.
    struct TotalInputs {
        std::vector<int> rows;
        MainView::SinceOption option = MainView::SinceOption::AllRecords;
        Moment date;
    };
    TotalInputs totalInputs() const;
    void addProjectRow(const Project& project);
    void removeProjectRow(std::int16_t position);
    std::optional<std::int16_t> selectedProject() const;
    // Where the running period ends now: its start on the wall clock plus the
    // time the program's own counter has run since. Setting the clock, or the
    // end of summer time, moves the wall clock but not this.
    Moment periodEnd();
    void catchUpElapsed();
    // Seconds of the running period so far less `pausedMs`, never below zero.
    std::int32_t secondsLess(std::int64_t pausedMs);
    // Why `name` cannot be a project's name, or empty when it can.
    static QString nameProblem(const QString& name);
    // Writes the stopped period's record, offering to try again while it fails.
    void recordPeriod(Project& project, std::int32_t minutes);
    static void tellStandardError(const QString& text);
    QString formatDateText(Moment m) const;
    QString formatClockText(std::int32_t seconds) const;

    MainView& view_;
    TrayView& tray_;
    FileSystem& fileSystem_;
    const Clock& clock_;
    IdleInput& idle_;
    const TimingSettings& settings_;
    Separators separators_;
    std::string projectsDir_;

    std::int16_t activeIndex_ = 0;
    Moment activeSince_;
    // The counter's reading at the start of the running period.
    std::uint32_t startTick_ = 0;
    // The counter's reading when the period's elapsed time was last brought
    // up to date, and that time in milliseconds.
    std::uint32_t elapsedTick_ = 0;
    std::int64_t elapsedMs_ = 0;
    std::vector<Project> projects_;
    std::uint32_t pauseTick_ = 0;
    // Milliseconds, wide enough that no run of pauses can overflow it.
    std::int64_t pausedMs_ = 0;
    bool paused_ = false;
    bool manualPause_ = false;
    // A Stop Timing is under way; it may be waiting on the user to retry a
    // failed write while the timer and the tray go on delivering events.
    bool stopping_ = false;
    bool unloaded_ = false;
    SinceTotals sinceTotals_;
};

} // namespace hourglen
