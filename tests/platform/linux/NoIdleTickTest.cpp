// SPDX-License-Identifier: MIT
// A desktop without an idle source, seen through the timer tick of the
// tracking logic: no pause starts by itself, whatever the timeout.
#include "platform/LocalFileSystem.h"
#include "platform/linux/NoIdleInput.h"
#include "support/FakeBackground.h"
#include "support/FakeClock.h"
#include "support/FakeView.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace hourglen {
namespace {

TEST(NoIdleTickTest, NoPauseStartsByItself) {
    for (const std::int32_t timeout : {std::numeric_limits<std::int32_t>::min(), -60000, 0, 2000}) {
        TempDir dir;
        std::ofstream(dir.path() + "Solo.csv", std::ios::binary) << "#2020-01-01 10:00:00#,5\r\n";
        LocalFileSystem fileSystem;
        FakeClock clock;
        clock.set({2026, 3, 2, 10, 0, 0});
        // The tick counter races on: ten minutes between timer ticks.
        ClockReading clocks{std::uint64_t{1} << 32, 0};
        NoIdleInput idle([&] { return clocks; });
        TimingSettings settings;
        settings.enableTimeout = true;
        settings.timeoutMs = timeout;
        FakeView view;
        FakeTicker ticker;
        FakeBackground background;
        Tracker tracker(view, view, ticker, background, fileSystem, clock, idle, settings,
                        dir.path());
        tracker.loadProjects();
        view.clickRow(1);

        tracker.setActive();
        for (int i = 0; i < 5; ++i) {
            clocks.bootMs += 600'000;
            tracker.tick();
        }
        EXPECT_FALSE(tracker.paused()) << timeout;
        ASSERT_EQ(view.trayChanges.size(), 1U) << timeout;
        EXPECT_EQ(view.trayChanges.front().state, TrayState::Active) << timeout;
        tracker.stopTiming();
    }
}

} // namespace
} // namespace hourglen
