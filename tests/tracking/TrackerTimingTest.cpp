// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include "core/Moment.h"

#include <cstdint>
#include <filesystem>

namespace hourglen {
namespace {

QString clockText(int seconds) {
    return QString::fromStdString(formatClock(seconds));
}

int at(int hour, int minute, int second) {
    return hour * 3600 + minute * 60 + second;
}

const std::string earlierRecord = "#2026-03-01 09:00:00#,5\r\n";

class TimingTest : public TrackerFixture {
protected:
    // Project Alpha with one earlier record of 5 minutes, made active at the
    // time of day given, with an input at that moment.
    void startAlphaAt(int hour, int minute, int second) {
        writeProjectFile("Alpha.csv", earlierRecord);
        setTime(hour, minute, second);
        startTracker();
        clickProject("Alpha");
        idle_.input();
        tracker_->setActive();
    }

    void expectNoPeriod() {
        EXPECT_EQ(activePosition(), 0);
        EXPECT_FALSE(tracker_->paused());
        EXPECT_EQ(view_.trayState, TrayState::Idle);
        EXPECT_EQ(view_.tip, "No project active");
        EXPECT_FALSE(ticker_.ticking);
        EXPECT_FALSE(view_.stopEnabled);
        EXPECT_TRUE(view_.activeEnabled);
        EXPECT_TRUE(view_.markedRows().empty());
        EXPECT_TRUE(view_.checkedEntries().empty());
        EXPECT_EQ(view_.curLast, "Time spent on last active project:");
        EXPECT_FALSE(view_.clockPlacedForTiming);
    }
};

// The idle rule with the default timeout, from a period begun at 10:00:00 with
// the last input at 10:07:30 to the Stop at 10:30:00, for tick counters that
// cross the sign change and the wrap of 32 bits in the middle of the pause.
class IdleRuleTest : public TimingTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(IdleRuleTest, PausesFromTheLastInputAndRecordsTheActiveMinutes) {
    idle_.start(GetParam());
    startAlphaAt(10, 0, 0);
    EXPECT_EQ(view_.trayState, TrayState::Active);
    EXPECT_EQ(view_.tip, "Project Alpha currently active");
    EXPECT_EQ(view_.curLast, "Time spent on currently active project:");
    EXPECT_EQ(view_.curLastRoom, QStringList({"Time spent on last active project:",
                                              "Time spent on currently active project:"}));
    EXPECT_TRUE(view_.clockPlacedForTiming);
    EXPECT_EQ(view_.activeTime, "00:00:00");

    stepTo(10, 7, 30, [&](int t) {
        idle_.input();
        ASSERT_EQ(view_.activeTime, clockText(t - at(10, 0, 0)));
        ASSERT_EQ(view_.trayState, TrayState::Active);
    });

    stepTo(10, 12, 30, [&](int t) {
        ASSERT_EQ(view_.activeTime, clockText(t - at(10, 0, 0)));
        ASSERT_FALSE(tracker_->paused());
    });
    EXPECT_EQ(view_.activeTime, "00:12:30");

    // Within one tick the clock shows the running time, then steps back by
    // the timeout as the pause begins.
    view_.activeTimeCaptions.clear();
    stepTo(10, 12, 31);
    EXPECT_EQ(view_.activeTimeCaptions, QStringList({"00:12:31", "00:07:31"}));
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Paused);
    EXPECT_TRUE(view_.pausedShown);
    // The tip says the project is paused, not only the icon's colour.
    EXPECT_EQ(view_.tip, "Project Alpha currently paused");
    EXPECT_EQ(view_.timeIdle, "00:00:00");

    stepTo(10, 12, 32);
    EXPECT_EQ(view_.timeIdle, "00:05:02");
    stepTo(10, 20, 0, [&](int t) {
        ASSERT_EQ(view_.timeIdle, clockText(t - at(10, 7, 30)));
        ASSERT_EQ(view_.activeTime, "00:07:31");
        ASSERT_EQ(view_.trayState, TrayState::Paused);
    });
    idle_.input();

    stepTo(10, 20, 1);
    EXPECT_EQ(view_.timeIdle, "00:12:31");
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Active);
    EXPECT_FALSE(view_.pausedShown);

    // Input goes on from here to the Stop.
    stepTo(10, 30, 0, [&](int t) {
        idle_.input();
        ASSERT_EQ(view_.activeTime, clockText(t - at(10, 0, 0) - 751));
        ASSERT_EQ(view_.timeIdle, "00:12:31");
    });
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);

    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,17\r\n");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 22 mins");
    EXPECT_EQ(view_.total, "0 hrs 22 mins");
    expectNoPeriod();
    // The clocks keep their last readings.
    EXPECT_EQ(view_.activeTime, "00:17:29");
    EXPECT_EQ(view_.timeIdle, "00:12:31");
}

INSTANTIATE_TEST_SUITE_P(TickCounters, IdleRuleTest,
                         ::testing::Values(std::uint32_t{1000}, std::uint32_t{0x7FFFFFFFu - 900000},
                                           std::uint32_t{0xFFFFFFFFu - 900000},
                                           std::uint32_t{0xFFFFFFFFu - 1000}));

TEST_F(TimingTest, StopDuringAnIdlePauseEndsThePauseFirst) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 7, 30, [&](int) { idle_.input(); });
    stepTo(10, 15, 0);
    ASSERT_TRUE(tracker_->paused());
    view_.trayChanges.clear();

    tracker_->stopTiming();
    // 15 boundaries less 450000 ms: 7.5 goes to the even 8.
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,8\r\n");
    // The tray passes through the active state, its tip saying so again, and
    // ends idle.
    ASSERT_EQ(view_.trayChanges.size(), 2u);
    EXPECT_EQ(view_.trayChanges[0].state, TrayState::Active);
    EXPECT_EQ(view_.trayChanges[0].tip, QStringLiteral("Project Alpha currently active"));
    EXPECT_EQ(view_.trayChanges[1].state, TrayState::Idle);
    expectNoPeriod();
}

struct HalfCase {
    int stopMinute;
    const char* record;
};

class HalvesTest : public TimingTest, public ::testing::WithParamInterface<HalfCase> {};

// A 30-second pause by hand: 3 boundaries give 2.5, 4 give 3.5.
TEST_P(HalvesTest, GoToTheEvenNeighbour) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 1, 0);
    tracker_->pauseOrResume();
    stepTo(10, 1, 30);
    tracker_->pauseOrResume();
    stepTo(10, GetParam().stopMinute, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Minutes, HalvesTest,
                         ::testing::Values(HalfCase{3, "#2026-03-02 10:00:00#,2\r\n"},
                                           HalfCase{4, "#2026-03-02 10:00:00#,4\r\n"}));

TEST_F(TimingTest, PauseLongerThanTheCountedMinutesRecordsZeroNotLess) {
    setTime(10, 0, 0);
    std::filesystem::create_directories(nativePath(projectsDir_));
    startTracker();
    newProjectNamed("Fresh");
    stepTo(10, 0, 5);
    idle_.input();
    tracker_->setActive();
    stepTo(10, 0, 10);
    tracker_->pauseOrResume();
    stepTo(10, 0, 50);
    tracker_->pauseOrResume();
    stepTo(10, 0, 55);
    tracker_->stopTiming();
    // 0 boundaries less 40000 ms would be -0.67: a period is never shorter
    // than nothing. The first record replaces the creation record.
    EXPECT_EQ(projectFile("Fresh.csv"), "#2026-03-02 10:00:05#,0\r\n");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 0 mins");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::DateStarted), "02/03/26 10:00");
}

// Input 30 s before Set Active, then none: with a timeout of one minute the
// idle pause begins at 10:01:01 and counts from the start, 10:00:30, never
// from the input before it.
TEST_F(TimingTest, AnIdlePauseNeverCountsTimeFromBeforeItsPeriod) {
    settings_.timeoutMs = 60000;
    writeProjectFile("Alpha.csv", earlierRecord);
    setTime(10, 0, 0);
    startTracker();
    idle_.input();
    stepTo(10, 0, 30);
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(10, 1, 0, [&](int) {
        ASSERT_FALSE(tracker_->paused());
        ASSERT_GE(tracker_->secondsSoFar(), 0);
    });
    stepTo(10, 1, 1);
    ASSERT_TRUE(tracker_->paused());
    // The clock steps back to where the pause began: the start.
    EXPECT_EQ(view_.activeTime, "00:00:00");
    stepTo(10, 1, 40, [&](int) { ASSERT_EQ(tracker_->secondsSoFar(), 0); });
    EXPECT_EQ(view_.timeIdle, "00:01:10");
    tracker_->stopTiming();
    // One boundary less 70 s of pause is -0.17, so 0; counted from the input
    // before the start it was -0.67, a record of -1.
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:30#,0\r\n");
}

// Later input ends that pause; the period then counts from the end of the
// pause, as for any idle pause.
TEST_F(TimingTest, AfterAnIdlePauseFromTheStartTheRestOfThePeriodCounts) {
    settings_.timeoutMs = 60000;
    writeProjectFile("Alpha.csv", earlierRecord);
    setTime(10, 0, 0);
    startTracker();
    idle_.input();
    stepTo(10, 0, 30);
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(10, 2, 0);
    ASSERT_TRUE(tracker_->paused());
    idle_.input();
    stepTo(10, 12, 30, [&](int) {
        idle_.input();
        ASSERT_GE(tracker_->secondsSoFar(), 0);
    });
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.activeTime, "00:10:29");
    tracker_->stopTiming();
    // 12 boundaries less the pause from 10:00:30 to 10:02:01 (91 s): 10.48.
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:30#,10\r\n");
}

TEST_F(TimingTest, ManualPauseOutlastsInputAndTheMiddleButtonEndsIt) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 1, 0);
    tracker_->pauseOrResume();
    EXPECT_EQ(view_.trayState, TrayState::Paused);
    EXPECT_EQ(view_.activeTime, "00:01:00");
    stepTo(10, 10, 0, [&](int t) {
        idle_.input();
        ASSERT_TRUE(tracker_->paused());
        ASSERT_EQ(view_.trayState, TrayState::Paused);
        ASSERT_EQ(view_.timeIdle, clockText(t - at(10, 1, 0)));
        ASSERT_EQ(view_.activeTime, "00:01:00");
    });
    tracker_->pauseOrResume();
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Active);
    stepTo(10, 11, 0, [&](int) { idle_.input(); });
    EXPECT_EQ(view_.activeTime, "00:02:00");
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,2\r\n");
}

TEST_F(TimingTest, MiddleButtonEndsAPauseOfTheIdleRule) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 6, 0);
    ASSERT_TRUE(tracker_->paused());
    tracker_->pauseOrResume();
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Active);
    // Paused from 10:00:00 (the last input) to the press at 10:06:00; the
    // idle rule pauses again at the next tick, as no input came.
    stepTo(10, 6, 1);
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.timeIdle, "00:06:00");
}

TEST_F(TimingTest, WithTheSwitchOffNoPauseStartsByItself) {
    settings_.enableTimeout = false;
    startAlphaAt(10, 0, 0);
    stepTo(10, 30, 0, [&](int) { ASSERT_FALSE(tracker_->paused()); });
    EXPECT_EQ(view_.activeTime, "00:30:00");
    EXPECT_EQ(view_.trayState, TrayState::Active);
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,30\r\n");
}

TEST_F(TimingTest, SwitchTurnedOffDuringAPauseStillEndsItAtTheNextInput) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 5, 1);
    ASSERT_TRUE(tracker_->paused());
    settings_.enableTimeout = false;
    stepTo(10, 8, 0);
    EXPECT_TRUE(tracker_->paused());
    idle_.input();
    stepTo(10, 8, 1);
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Active);
    stepTo(10, 20, 0);
    EXPECT_FALSE(tracker_->paused());
    tracker_->stopTiming();
    // Paused from 10:00:00 to 10:08:01.
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,12\r\n");
}

TEST_F(TimingTest, NoIdleSourceMeansNoPauseByItself) {
    idle_.setAvailable(false);
    startAlphaAt(10, 0, 0);
    stepTo(10, 20, 0);
    EXPECT_FALSE(tracker_->paused());
}

TEST_F(TimingTest, ShortTimeoutBeforeTheFirstTickCountsFromThePeriodStart) {
    settings_.timeoutMs = 0;
    writeProjectFile("Alpha.csv", earlierRecord);
    setTime(10, 0, 0);
    startTracker();
    // The last input lies an hour back, before the period.
    stepTo(11, 0, 0);
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(11, 0, 1);
    ASSERT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.activeTime, "00:00:01");
    stepTo(11, 0, 2);
    EXPECT_EQ(view_.timeIdle, "00:00:02");
    stepTo(11, 3, 0);
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 11:00:00#,0\r\n");
}

TEST_F(TimingTest, InputBetweenTheTwoReadingsIsFreshInput) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 1, 0);
    // The last input a few milliseconds after the counter was read.
    idle_.advance(5);
    idle_.input();
    idle_.advance(static_cast<std::uint32_t>(-5));
    tracker_->tick();
    EXPECT_FALSE(tracker_->paused());
}

TEST_F(TimingTest, MiddleButtonWithoutAPeriodChangesNothingVisible) {
    writeProjectFile("Alpha.csv", earlierRecord);
    startTracker();
    tracker_->pauseOrResume();
    EXPECT_FALSE(tracker_->paused());
    EXPECT_TRUE(view_.trayChanges.empty());
}

TEST_F(TimingTest, TickWithoutAPeriodSwitchesTheTimerOff) {
    startTracker();
    ticker_.ticking = true;
    tracker_->tick();
    EXPECT_FALSE(ticker_.ticking);
}

TEST_F(TimingTest, ActiveClockRoundsHalfSecondsToEven) {
    startAlphaAt(10, 0, 0);
    // A pause of 1.5 seconds, within the first second of the wall clock.
    tracker_->pauseOrResume();
    idle_.advance(1500);
    tracker_->pauseOrResume();
    stepTo(10, 0, 10, [&](int) { idle_.input(); });
    EXPECT_EQ(view_.activeTime, "00:00:08"); // 8.5
    stepTo(10, 0, 11, [&](int) { idle_.input(); });
    EXPECT_EQ(view_.activeTime, "00:00:10"); // 9.5
}

TEST_F(TimingTest, PeriodLongerThanADayWrapsTheClockButNotTheMinutes) {
    settings_.enableTimeout = false;
    startAlphaAt(0, 0, 0);
    clock_.advance(86400 + 60);
    idle_.advance(86400000 + 60000);
    tracker_->tick();
    EXPECT_EQ(view_.activeTime, "00:01:00");
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02#,1441\r\n");
}

// The wall clock's second turns at its own moment within the counter's
// second: a period begun late in one second and stopped early in the next
// minute crosses that minute's boundary on the clock the user reads.
TEST_F(TimingTest, AShortPeriodAcrossAMinuteCountsTheBoundaryTheClockCrossed) {
    settings_.enableTimeout = false;
    startAlphaAt(10, 0, 59);
    idle_.advance(300);
    clock_.advance(1);
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:59#,1\r\n");
}

// Mend: setting the clock during a period, or the end of summer time, leaves
// the period's length alone: it is counted on the program's own counter from
// the moment that Set Active stamped.
class ClockChangeTest : public TimingTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(ClockChangeTest, LeavesThePeriodsLengthAlone) {
    settings_.enableTimeout = false;
    startAlphaAt(10, 0, 0);
    stepTo(10, 10, 0);
    clock_.advance(GetParam());
    for (int second = 0; second < 600; ++second) {
        clock_.advance(1);
        idle_.advance(1000);
        tracker_->tick();
    }
    EXPECT_EQ(view_.activeTime, "00:20:00");
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,20\r\n");
}

// Set back two hours, summer time ending, three days forward and back.
INSTANTIATE_TEST_SUITE_P(Shifts, ClockChangeTest,
                         ::testing::Values(-7200, -3600, 3 * 86400, -3 * 86400));

// More pause than 2^31 milliseconds in one period still counts in full.
TEST_F(TimingTest, PauseOfTwentyFiveDaysIsCountedWhole) {
    settings_.enableTimeout = false;
    startAlphaAt(10, 0, 0);
    tracker_->pauseOrResume();
    const std::int64_t pause = 25 * 86400;
    clock_.advance(pause);
    idle_.advance(static_cast<std::uint32_t>(pause * 1000));
    tracker_->tick();
    EXPECT_EQ(view_.timeIdle, "00:00:00"); // 25 whole days on a 24-hour clock
    tracker_->pauseOrResume();
    clock_.advance(60);
    idle_.advance(60000);
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,1\r\n");
}

TEST_F(TimingTest, SetActiveOnAnotherProjectRecordsTheFirst) {
    writeProjectFile("Alpha.csv", earlierRecord);
    writeProjectFile("Beta.csv", "");
    setTime(10, 0, 0);
    startTracker();
    view_.warnings.clear(); // the empty file's warning
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(10, 10, 0, [&](int) { idle_.input(); });

    clickProject("Beta");
    EXPECT_TRUE(view_.activeEnabled);
    EXPECT_FALSE(view_.stopEnabled);
    tracker_->setActive();
    const int alpha = positionOf("Alpha");
    const int beta = positionOf("Beta");
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,10\r\n");
    EXPECT_EQ(view_.rowText(alpha, FakeView::Column::TimeSpent), "0 hrs 15 mins");
    EXPECT_EQ(activePosition(), beta);
    EXPECT_EQ(view_.markedRows(), std::vector<int>{beta});
    EXPECT_EQ(view_.checkedEntries(), std::vector<int>{beta});
    EXPECT_EQ(view_.tip, "Project Beta currently active");
    EXPECT_EQ(view_.trayState, TrayState::Active);
    EXPECT_EQ(view_.activeTime, "00:00:00");
    EXPECT_EQ(view_.rowText(beta, FakeView::Column::DateStarted), "02/03/26 10:10");
    EXPECT_EQ(view_.rowText(beta, FakeView::Column::LastActive), "02/03/26 10:10");
    EXPECT_TRUE(ticker_.ticking);
    EXPECT_TRUE(view_.stopEnabled);
    EXPECT_FALSE(view_.activeEnabled);

    stepTo(10, 12, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Beta.csv"), "#2026-03-02 10:10:00#,2\r\n");
    EXPECT_TRUE(view_.warnings.isEmpty());
}

TEST_F(TimingTest, SetActiveOnTheActiveProjectStartsAFreshPeriod) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 5, 0, [&](int) { idle_.input(); });
    // The keyboard moved the selection back; Set Active is still enabled.
    tracker_->setActive();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,5\r\n");
    EXPECT_EQ(activePosition(), 1);
    EXPECT_EQ(view_.markedRows(), std::vector<int>{1});
    EXPECT_EQ(view_.checkedEntries(), std::vector<int>{1});
    EXPECT_EQ(view_.activeTime, "00:00:00");
    EXPECT_EQ(view_.trayState, TrayState::Active);
    EXPECT_EQ(view_.rowText(1, FakeView::Column::LastActive), "02/03/26 10:05");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::DateStarted), "01/03/26 09:00");

    stepTo(10, 8, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"),
              earlierRecord + "#2026-03-02 10:00:00#,5\r\n#2026-03-02 10:05:00#,3\r\n");
}

TEST_F(TimingTest, SetActiveWithRowsButNoSelectedRowDoesNothing) {
    writeProjectFile("Alpha.csv", earlierRecord);
    startTracker();
    tracker_->setActive();
    EXPECT_EQ(activePosition(), 0);
    EXPECT_FALSE(ticker_.ticking);
    EXPECT_TRUE(view_.markedRows().empty());
}

TEST_F(TimingTest, TrayPickStartsMovesAndStopsTiming) {
    writeProjectFile("Alpha.csv", earlierRecord);
    writeProjectFile("Beta.csv", earlierRecord);
    setTime(10, 0, 0);
    startTracker();
    const int alpha = positionOf("Alpha");
    const int beta = positionOf("Beta");
    // A pick with no row selected selects the entry's row first.
    pickInTray(alpha);
    EXPECT_EQ(activePosition(), alpha);
    EXPECT_EQ(view_.selectedRow(), alpha);
    stepTo(10, 3, 0, [&](int) { idle_.input(); });

    pickInTray(beta);
    EXPECT_EQ(activePosition(), beta);
    EXPECT_FALSE(view_.rows[alpha - 1].selected);
    EXPECT_EQ(view_.selectedRow(), beta);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,3\r\n");
    stepTo(10, 4, 0, [&](int) { idle_.input(); });

    pickInTray(beta);
    EXPECT_EQ(projectFile("Beta.csv"), earlierRecord + "#2026-03-02 10:03:00#,1\r\n");
    expectNoPeriod();

    pickInTray(3);
    EXPECT_EQ(activePosition(), 0);
}

TEST_F(TimingTest, UnloadRecordsARunningPeriodOnce) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 4, 0, [&](int) { idle_.input(); });
    tracker_->programEnding();
    tracker_->programEnding();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,4\r\n");
    expectNoPeriod();
}

TEST_F(TimingTest, UnloadWithoutAPeriodWritesNothing) {
    writeProjectFile("Alpha.csv", earlierRecord);
    startTracker();
    tracker_->programEnding();
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);
}

using Primitive = FaultyFileSystem::Primitive;

TEST_F(TimingTest, FailedRecordIsOfferedAgainUntilWritten) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 17, 0, [&](int) { idle_.input(); });
    fileSystem_.failCall(Primitive::WriteFile, 1, "The disk is full.");
    fileSystem_.failCall(Primitive::WriteFile, 2, "The disk is full.");
    view_.retryAnswers = {true, true};
    // While the question is open the timer, the middle button, a tray pick
    // and the end of the session may all arrive; none of them may start,
    // pause or record anything.
    view_.whileAskingRetry = [&] {
        clock_.advance(30);
        idle_.advance(30000);
        tracker_->tick();
        tracker_->pauseOrResume();
        pickInTray(1);
        tracker_->programEnding();
    };
    tracker_->stopTiming();

    ASSERT_EQ(view_.retryQuestions.size(), 2);
    const std::string question = view_.retryQuestions.front().toStdString();
    EXPECT_NE(question.find("Alpha"), std::string::npos) << question;
    EXPECT_NE(question.find("The disk is full."), std::string::npos) << question;
    EXPECT_NE(question.find("02/03/26 10:00"), std::string::npos) << question;
    EXPECT_NE(question.find("0 hrs 17 mins"), std::string::npos) << question;
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,17\r\n");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 22 mins");
    expectNoPeriod();
}

TEST_F(TimingTest, FailedRecordGivenUpEndsTheTimingWithoutIt) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 17, 0, [&](int) { idle_.input(); });
    fileSystem_.failAlways(Primitive::WriteFile, "The disk is full.");
    view_.retryAnswers = {true, false};
    tracker_->stopTiming();
    EXPECT_EQ(view_.retryQuestions.size(), 2);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 5 mins");
    expectNoPeriod();
}

// Mend: a write that reached the file and failed only afterwards is not
// offered again, so the record is there once and nothing says otherwise.
TEST_F(TimingTest, AWriteThatFailedAfterItsEffectIsNeitherAskedAgainNorDoubled) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 17, 0, [&](int) { idle_.input(); });
    fileSystem_.failCallAfterEffect(Primitive::WriteFile, 1, "Input/output error");
    tracker_->stopTiming();
    EXPECT_TRUE(view_.retryQuestions.isEmpty());
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,17\r\n");
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 22 mins");
}

// Mend: a projects folder deleted during a period is made again at Stop.
TEST_F(TimingTest, StopMakesAgainAProjectsFolderDeletedDuringThePeriod) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 3, 0, [&](int) { idle_.input(); });
    std::filesystem::remove_all(nativePath(projectsDir_));
    tracker_->stopTiming();
    EXPECT_TRUE(view_.retryQuestions.isEmpty());
    EXPECT_EQ(projectFile("Alpha.csv"), "#2026-03-02 10:00:00#,3\r\n");
    // The deleted minutes no longer count.
    EXPECT_EQ(view_.rowText(1, FakeView::Column::TimeSpent), "0 hrs 3 mins");
}

// Mend: at the program's end, when no one may answer a question, a record
// that cannot be written goes to standard error rather than nowhere.
TEST_F(TimingTest, AnEndThatCannotWriteTellsStandardError) {
    startAlphaAt(10, 0, 0);
    stepTo(10, 17, 0, [&](int) { idle_.input(); });
    fileSystem_.failAlways(Primitive::WriteFile, "No space left on device");
    view_.retryAnswers = {false};
    ::testing::internal::CaptureStderr();
    tracker_->programEnding();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "hourglen: The time of project Alpha could not be recorded: No space left on "
                    "device Period started 02/03/26 10:00, 0 hrs 17 mins.\n");
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);
}

} // namespace
} // namespace hourglen
