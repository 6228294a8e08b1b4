// SPDX-License-Identifier: MIT
#pragma once

#include "platform/LocalFileSystem.h"
#include "settings/TimingSettings.h"
#include "support/FakeBackground.h"
#include "support/FakeClock.h"
#include "support/FakeIdleInput.h"
#include "support/FakeView.h"
#include "support/FaultyFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hourglen {

// A tracker on a real projects folder inside a temporary directory, with a
// recording view, clocks that move only when the test steps them, and
// background work that runs at once unless the test holds it. The file system
// passes every call through unless a test plans a failure.
class TrackerFixture : public ::testing::Test {
protected:
    TrackerFixture();

    // Builds the tracker and runs the window's load: projects, then the total.
    void startTracker();

    // The wall clock on the test day (2026-03-02); the tick counter keeps its
    // reading. Only for setting the scene before any period runs.
    void setTime(int hour, int minute, int second);
    // Moves both clocks on, one second at a time, up to the time of day given,
    // firing the timer every second while it is enabled; `afterTick` runs
    // after each second with the seconds since midnight.
    void stepTo(int hour, int minute, int second,
                const std::function<void(int)>& afterTick = nullptr);
    int secondOfDay() const;

    void writeProjectFile(const std::string& fileName, const std::string& content);
    std::string projectFile(const std::string& fileName) const;
    bool projectFileExists(const std::string& fileName) const;
    // The catalogue position of the row that shows `title`, 0 when none does.
    int positionOf(const QString& title) const;
    // A plain click on the row that shows `title`, as the user makes it.
    void clickProject(const QString& title);
    // Types `name` into the New Project prompt.
    void newProjectNamed(const QString& name);
    // The position of the row of the project being timed, 0 when none is.
    int activePosition() const;
    // A pick of the tray menu's project entry at `position`; one past the
    // entries picks a project that is gone.
    void pickInTray(int position);

    TempDir temp_;
    std::string projectsDir_;
    LocalFileSystem disk_;
    FaultyFileSystem fileSystem_{disk_};
    FakeView view_;
    FakeTicker ticker_;
    FakeBackground background_;
    FakeClock clock_;
    FakeIdleInput idle_;
    TimingSettings settings_;
    std::unique_ptr<Tracker> tracker_;
};

} // namespace hourglen
