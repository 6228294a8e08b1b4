// A desktop without an idle source, seen through the timer tick of the
// tracking logic: no pause starts by itself, whatever the timeout.
#include "platform/LocalFileSystem.h"
#include "platform/NoIdleInput.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace hourglen {
namespace {

class StillClock : public Clock {
public:
    CivilTime localNow() const override { return {2026, 3, 2, 10, 0, 0}; }
};

// One project row, selected; everything else is left unseen.
class OneRowView : public MainView {
public:
    void appendRow(const QStringList&) override { ++rows_; }
    void removeRow(int) override { --rows_; }
    void setRowText(int, Column, const QString&) override {}
    void setRowMarker(int, bool) override {}
    void redrawList() override {}
    int rowCount() const override { return rows_; }
    int selectedRow() const override { return rows_ > 0 ? 1 : 0; }
    bool isRowSelected(int position) const override { return position == 1; }
    void setRowSelected(int, bool) override {}
    void makeSelectedRow(int) override {}
    void setCurLastCaption(const QString&) override {}
    void setActiveTimeCaption(const QString&) override {}
    void setActiveTimeLeft(int) override {}
    void setTimeIdleCaption(const QString&) override {}
    void setTotalCaption(const QString&) override {}
    void setActiveEnabled(bool) override {}
    void setStopEnabled(bool) override {}
    void setDeleteEnabled(bool) override {}
    void setTimerEnabled(bool) override {}
    int sinceOption() const override { return 0; }
    Moment datePickerValue() const override { return {}; }
    void setDatePickerValue(Moment) override {}
    void setDatePickerEnabled(bool) override {}
    QString promptProjectName(const QString&) override { return {}; }
    void warn(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    bool askRetry(const QString&) override { return false; }

private:
    int rows_ = 0;
};

class StateTray : public TrayView {
public:
    void appendMenuEntry(const QString&) override {}
    void removeMenuEntry(int) override {}
    void setMenuCheck(int, bool) override {}
    void setMenuDashVisible(bool) override {}
    void updateTrayIcon(TrayState state, const std::optional<QString>&) override {
        states.push_back(state);
    }
    std::vector<TrayState> states;
};

TEST(NoIdleTickTest, NoPauseStartsByItself) {
    for (const std::int32_t timeout : {std::numeric_limits<std::int32_t>::min(), -60000, 0, 2000}) {
        TempDir dir;
        std::ofstream(dir.path() + "Solo.csv", std::ios::binary) << "#2020-01-01 10:00:00#,5\r\n";
        LocalFileSystem fileSystem;
        StillClock clock;
        // The tick counter races on: ten minutes between timer ticks.
        ClockReading clocks{std::uint64_t{1} << 32, 0};
        NoIdleInput idle([&] { return clocks; });
        TimingSettings settings;
        settings.enableTimeout = true;
        settings.timeoutMs = timeout;
        OneRowView view;
        StateTray tray;
        Tracker tracker(view, tray, fileSystem, clock, idle, settings);
        tracker.setProjectsDir(dir.path());
        tracker.loadProjects();

        tracker.setActive();
        for (int i = 0; i < 5; ++i) {
            clocks.bootMs += 600'000;
            tracker.tick();
        }
        EXPECT_FALSE(tracker.paused()) << timeout;
        EXPECT_EQ(tray.states, std::vector<TrayState>{TrayState::trayActive}) << timeout;
        tracker.stopTiming();
    }
}

} // namespace
} // namespace hourglen
