// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

namespace hourglen {
namespace {

const std::string earlierRecord = "#2026-03-01 09:00:00#,5\r\n";

// The pause told in words, and the idle pause told rather than asked: a
// notice as it begins, and, once input returns, the idle time left out on
// offer to be counted after all.
class PauseShownTest : public TrackerFixture {
protected:
    // Alpha active from 10:00:00, with input until 10:07:30 and none after
    // it; the default timeout of five minutes pauses it at 10:12:31.
    void idleFromHalfPastSeven() {
        writeProjectFile("Alpha.csv", earlierRecord);
        setTime(10, 0, 0);
        startTracker();
        clickProject("Alpha");
        idle_.input();
        tracker_->setActive();
        stepTo(10, 7, 30, [&](int) { idle_.input(); });
        stepTo(10, 12, 31);
        ASSERT_TRUE(tracker_->paused());
    }
    // Input comes back at 10:20:00, seen by the tick at 10:20:01.
    void backAtTwenty() {
        stepTo(10, 20, 0);
        idle_.input();
        stepTo(10, 20, 1);
        ASSERT_FALSE(tracker_->paused());
    }
};

TEST_F(PauseShownTest, AnIdlePauseIsToldAsItBeginsAndItsTimeOfferedWhenInputReturns) {
    idleFromHalfPastSeven();
    EXPECT_EQ(view_.notices,
              QStringList({"Project Alpha paused: no input since 10:07. The idle time is not "
                           "counted."}));
    EXPECT_EQ(view_.pauseNote, "Paused: no input since 10:07");
    EXPECT_EQ(view_.tip, "Project Alpha currently paused");
    EXPECT_TRUE(view_.idleNote.isEmpty());
    EXPECT_TRUE(view_.pauseEnabled);

    backAtTwenty();
    EXPECT_TRUE(view_.pauseNote.isEmpty());
    EXPECT_EQ(view_.idleNote, "No input from 10:07 to 10:20: 13 minutes were left out of this "
                              "period.");
    EXPECT_EQ(view_.tip, "Project Alpha currently active");
    // Only the beginning is a desktop notification; nothing is asked.
    EXPECT_EQ(view_.notices.size(), 1);
    EXPECT_TRUE(view_.confirmations.isEmpty());
    EXPECT_TRUE(view_.prompts.isEmpty());
}

struct CountCase {
    bool count;
    const char* record;
    const char* clockAfterwards;
};

class CountIdleTest : public PauseShownTest, public ::testing::WithParamInterface<CountCase> {};

// Left alone, the offer changes nothing: the period is recorded without the
// idle time, as it always was. Counted, the idle time is back in it.
TEST_P(CountIdleTest, CountingPutsTheIdleTimeBackBeforeTheRecord) {
    const CountCase& c = GetParam();
    idleFromHalfPastSeven();
    backAtTwenty();
    if (c.count) {
        tracker_->countIdleTime();
        EXPECT_TRUE(view_.idleNote.isEmpty());
        // Counting once is all: a second press adds nothing.
        tracker_->countIdleTime();
    }
    EXPECT_EQ(view_.activeTime, c.clockAfterwards);
    stepTo(10, 30, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + c.record);
    // The offer goes with the period.
    EXPECT_TRUE(view_.idleNote.isEmpty());
    tracker_->countIdleTime();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + c.record);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CountIdleTest,
    ::testing::Values(CountCase{false, "#2026-03-02 10:00:00#,17\r\n", "00:07:31"},
                      CountCase{true, "#2026-03-02 10:00:00#,30\r\n", "00:20:01"}));

TEST_F(PauseShownTest, ANewPauseTakesTheOfferAwayAndAStopDuringThePauseOffersNothing) {
    idleFromHalfPastSeven();
    backAtTwenty();
    ASSERT_FALSE(view_.idleNote.isEmpty());
    tracker_->pauseOrResume();
    EXPECT_TRUE(view_.idleNote.isEmpty());
    EXPECT_EQ(view_.pauseNote, "Paused by hand");
    tracker_->countIdleTime();
    tracker_->pauseOrResume();
    EXPECT_TRUE(view_.idleNote.isEmpty()) << "a pause by hand leaves no idle time on offer";

    // A pause of the idle rule that a Stop ends is recorded left out, with no
    // offer made.
    stepTo(10, 26, 0);
    ASSERT_TRUE(tracker_->paused());
    tracker_->stopTiming();
    EXPECT_TRUE(view_.idleNote.isEmpty());
    EXPECT_TRUE(view_.pauseNote.isEmpty());
    EXPECT_FALSE(view_.pauseEnabled);
}

TEST_F(PauseShownTest, WithTheNoticesOffTheIdlePauseIsAsBefore) {
    settings_.idleNotices = false;
    idleFromHalfPastSeven();
    EXPECT_TRUE(view_.notices.isEmpty());
    // The state itself is still shown in words.
    EXPECT_EQ(view_.pauseNote, "Paused: no input since 10:07");
    backAtTwenty();
    EXPECT_TRUE(view_.idleNote.isEmpty());
    tracker_->countIdleTime();
    stepTo(10, 30, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,17\r\n");
}

// By hand, from the window, the tray or the command line: the pause says
// so, and a pause of the idle rule that the command line holds becomes one
// by hand.
TEST_F(PauseShownTest, APauseByHandSaysSoAndTheTrayTipFollows) {
    writeProjectFile("Alpha.csv", earlierRecord);
    setTime(16, 0, 0);
    startTracker();
    EXPECT_FALSE(view_.pauseEnabled);
    clickProject("Alpha");
    idle_.input();
    tracker_->setActive();
    EXPECT_TRUE(view_.pauseEnabled);
    stepTo(16, 1, 0, [&](int) { idle_.input(); });
    tracker_->pauseOrResume();
    EXPECT_EQ(view_.pauseNote, "Paused by hand");
    EXPECT_EQ(view_.tip, "Project Alpha currently paused");
    EXPECT_TRUE(view_.notices.isEmpty());
    tracker_->pauseOrResume();
    EXPECT_TRUE(view_.pauseNote.isEmpty());
    EXPECT_TRUE(view_.idleNote.isEmpty());
    EXPECT_EQ(view_.tip, "Project Alpha currently active");

    stepTo(16, 12, 0);
    ASSERT_EQ(view_.pauseNote, "Paused: no input since 16:01");
    EXPECT_TRUE(tracker_->pauseByHand());
    EXPECT_EQ(view_.pauseNote, "Paused by hand");
    idle_.input();
    stepTo(16, 13, 0);
    EXPECT_TRUE(tracker_->paused());
}

// The idle time in whole minutes, rounded, and in words below one minute;
// the times of day with the regional separator.
TEST(IdleLeftOutText, SaysHowMuchAndFromWhenToWhen) {
    const Presenter presenter(Separators{"/", "."});
    const Moment from = Moment::fromCivil({2026, 3, 2, 16, 12, 0});
    const Moment to = Moment::fromCivil({2026, 3, 2, 16, 35, 0});
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {59999, "No input from 16.12 to 16.35: less than a minute was left out of this period."},
        {60000, "No input from 16.12 to 16.35: 1 minute was left out of this period."},
        {89999, "No input from 16.12 to 16.35: 1 minute was left out of this period."},
        {90000, "No input from 16.12 to 16.35: 2 minutes were left out of this period."},
        {1380000, "No input from 16.12 to 16.35: 23 minutes were left out of this period."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(presenter.idleLeftOut(c.ms, from, to), c.text) << c.ms;
    }
}

} // namespace
} // namespace hourglen
