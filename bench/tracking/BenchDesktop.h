// SPDX-License-Identifier: MIT
#pragma once

#include "core/Clock.h"
#include "platform/IdleInput.h"
#include "tracking/Background.h"
#include "tracking/MainView.h"
#include "tracking/Ticker.h"
#include "tracking/TrayView.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace hourglen {

// Everything around the tracker that a benchmark does not measure: a window
// and tray that show nothing (every row counts as selected), a tick that never
// comes, background work done at once, a clock that stands still and an idle
// source without input.
class BenchDesktop final : public MainView,
                           public TrayView,
                           public Ticker,
                           public Background,
                           public Clock,
                           public IdleInput {
public:
    void addProjects(const std::vector<ProjectRow>& rows) override;
    void updateProject(const ProjectRow&) override {}
    void removeProject(ProjectId id) override;
    void projectRenamed(ProjectId) override {}
    std::optional<ProjectId> currentProject() const override;
    std::vector<ProjectId> selectedProjects() const override { return ids_; }
    void selectProject(ProjectId) override {}
    void reserveActiveClockCaptions(const QStringList&) override {}
    void showTiming(const TimingShown&) override {}
    void showTotal(const QString& text) override;
    void showCommands(const CommandsShown&) override {}
    SinceOption sinceOption() const override { return option; }
    Moment sinceDate() const override { return date; }
    void enableSinceDate(bool) override {}
    QString promptProjectName(const QString&) override { return {}; }
    QString promptNewName(const QString&, const QString&) override { return {}; }
    void warn(const QString& text) override;
    bool confirm(const QString&) override { return false; }
    bool askRetry(const QString&) override { return false; }

    void addEntries(const std::vector<TrayEntry>&) override {}
    void removeEntry(ProjectId) override {}
    void renameEntry(ProjectId, const QString&) override {}
    void showTray(const TrayShown&) override {}
    void tell(const QString&) override {}

    void setTicking(bool) override {}

    void run(std::function<void()> work, std::function<void()> landed,
             std::function<void()>) override {
        work();
        landed();
    }

    CivilTime localNow() const override { return {2026, 3, 2, 12, 0, 0}; }

    std::uint32_t tickCount() override { return 0; }
    std::uint32_t lastInputTick() override { return 0; }
    bool available() const override { return false; }

    int rowCount() const { return static_cast<int>(ids_.size()); }

    SinceOption option = SinceOption::AllRecords;
    Moment date;
    QString total;
    int warnings = 0;

private:
    std::vector<ProjectId> ids_;
};

} // namespace hourglen
