// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include "core/RecordEditor.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace hourglen {
namespace {

// Checks that changes to a project's records reach the tracker's row and total, and that a record
// which shares time with others is reported. Both files are written before the tracker loads them,
// and an editor is then opened on Alpha's. The tests change the file through that editor and hand
// it to recordsEdited, which brings the view up to date; the overlap cases only ask and change
// nothing.
Moment at(int year, int month, int day, int hour = 0, int minute = 0) {
    return Moment::fromCivil({year, month, day, hour, minute, 0});
}

class RecordsTest : public TrackerFixture {
protected:
    void SetUp() override {
        writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,60\r\n#2026-03-02 08:00:00#,30\r\n");
        writeProjectFile("Beta.csv", "#2026-02-01#,7\r\n");
        setTime(10, 0, 0);
        startTracker();
        alpha_ = positionOf("Alpha");
        ASSERT_TRUE(editor_.open(projectsDir_ + "Alpha.csv").ok());
    }

    // Positions count from 1 and rows from 0, hence the subtraction. The position is looked up
    // once in SetUp, so it holds only while the rows keep their order.
    const QStringList& alphaRow() const { return view_.rows[alpha_ - 1].texts; }

    RecordEditor editor_{fileSystem_};
    int alpha_ = 0;
};

TEST_F(RecordsTest, TheRowAndTheSelectionTotalFollowEachChange) {
    clickProject("Alpha");
    ASSERT_EQ(view_.total, "1 hrs 30 mins");

    ASSERT_TRUE(editor_.addRecord(at(2026, 2, 20, 7, 5), 15).ok());
    // 60 + 30 + 15 minutes make 1 hrs 45 mins. The added record is the earliest, so it moves the
    // row's first date, while the last stays at 2 March 08:00.
    tracker_->recordsEdited(view_.rows[alpha_ - 1].id, editor_);
    EXPECT_EQ(alphaRow(),
              QStringList({"Alpha", "1 hrs 45 mins", "20/02/26 07:05", "02/03/26 08:00"}));
    EXPECT_EQ(view_.total, "1 hrs 45 mins");

    // Line indexes count from 0 and the added record sorted to the front, so 1 and 2 are the two
    // records from SetUp. The 15 minutes left give the row one date for both ends.
    ASSERT_TRUE(editor_.removeLines({1, 2}).ok());
    tracker_->recordsEdited(view_.rows[alpha_ - 1].id, editor_);
    EXPECT_EQ(alphaRow(),
              QStringList({"Alpha", "0 hrs 15 mins", "20/02/26 07:05", "20/02/26 07:05"}));
    EXPECT_EQ(view_.total, "0 hrs 15 mins");

    ASSERT_TRUE(editor_.removeLines({0}).ok());
    tracker_->recordsEdited(view_.rows[alpha_ - 1].id, editor_);
    EXPECT_EQ(alphaRow(),
              QStringList({"Alpha", "0 hrs 0 mins", "--/--/-- --:--", "--/--/-- --:--"}));
    EXPECT_EQ(view_.total, "0 hrs 0 mins");
}

// The running period is no record: edits leave it out, and its Stop still
// writes it, afresh when no record is left.
TEST_F(RecordsTest, EditsWhileActiveLeaveTheRunningPeriodToItsStop) {
    clickProject("Alpha");
    tracker_->setActive();
    ASSERT_TRUE(editor_.removeLines({0, 1}).ok());
    // With no record left the time spent is zero, yet both dates show 10:00, the start of the
    // period that is still running.
    tracker_->recordsEdited(view_.rows[alpha_ - 1].id, editor_);
    EXPECT_EQ(alphaRow(),
              QStringList({"Alpha", "0 hrs 0 mins", "02/03/26 10:00", "02/03/26 10:00"}));
    stepTo(10, 20, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(projectFile("Alpha.csv"), "#2026-03-02 10:00:00#,20\r\n");
    EXPECT_EQ(alphaRow()[1], "0 hrs 20 mins");

    clickProject("Alpha");
    tracker_->setActive();
    // The Stop wrote a record that the editor has not read, so the file is opened again before the
    // next edit.
    ASSERT_TRUE(editor_.open(projectsDir_ + "Alpha.csv").ok());
    ASSERT_TRUE(editor_.addRecord(at(2026, 3, 2, 9), 5).ok());
    // 20 recorded minutes and the added 5 make 25. The first date is now the added 09:00, and the
    // last is 10:20, the start of the second running period, whose own minutes are not counted
    // yet.
    tracker_->recordsEdited(view_.rows[alpha_ - 1].id, editor_);
    EXPECT_EQ(alphaRow(),
              QStringList({"Alpha", "0 hrs 25 mins", "02/03/26 09:00", "02/03/26 10:20"}));
    stepTo(10, 30, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(
        projectFile("Alpha.csv"),
        "#2026-03-02 09:00:00#,5\r\n#2026-03-02 10:00:00#,20\r\n#2026-03-02 10:20:00#,10\r\n");
    EXPECT_EQ(alphaRow()[1], "0 hrs 35 mins");
}

struct SharedTimeCase {
    const char* what;
    Moment start;
    std::int64_t minutes;
    // The line of Alpha's that the record takes the place of, if any.
    std::optional<std::size_t> changed;
    // Beta is timed from 10:00, and it is 10:30 now.
    bool betaRunning;
    // Empty where the record shares no time with another.
    QString warning;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description instead of
// its raw bytes.
void PrintTo(const SharedTimeCase& c, std::ostream* out) {
    *out << c.what;
}

class SharedTimeTest : public RecordsTest, public ::testing::WithParamInterface<SharedTimeCase> {};

// Against Alpha's records of 1 March 09:00 for 60 minutes and of 2 March
// 08:00 for 30 (as the records dialog holds them), Beta's of 1 February
// (0:00, 7 minutes) and, in some cases, Beta's running period from 10:00:
// the records that share time are named with their project, the running
// period too; touching ends share none.
TEST_P(SharedTimeTest, NamesEveryRecordThatSharesTime) {
    const SharedTimeCase& c = GetParam();
    if (c.betaRunning) {
        clickProject("Beta");
        tracker_->setActive();
        // Input on every second keeps the five-minute idle timeout from pausing Beta during the
        // half hour.
        stepTo(10, 30, 0, [&](int) { idle_.input(); });
    }
    EXPECT_EQ(Presenter::overlapWarning(tracker_->overlapsWith(view_.rows[alpha_ - 1].id, c.start,
                                                               c.minutes, editor_, c.changed)),
              c.warning);
}

const QString twice = QStringLiteral("Every total would count the shared time twice.");

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedTimeTest,
    ::testing::Values(
        SharedTimeCase{"inside a record of the same project", at(2026, 3, 1, 9, 30), 10,
                       std::nullopt, false,
                       "The record overlaps the record of 2026-03-01 09:00, 60 minutes, on line "
                       "1 of project Alpha.\n" +
                           twice},
        SharedTimeCase{"touching both ends", at(2026, 3, 1, 10, 0), 22 * 60, std::nullopt, false,
                       ""},
        SharedTimeCase{"the changed record itself", at(2026, 3, 1, 9, 15), 30, 0, false, ""},
        SharedTimeCase{"across two projects", at(2026, 1, 31, 23, 0), 43 * 24 * 60, 0, false,
                       "The record overlaps the record of 2026-03-02 08:00, 30 minutes, on line "
                       "2 of project Alpha.\nThe record overlaps the record of 2026-02-01 00:00, "
                       "7 minutes, on line 1 of project Beta.\n" +
                           twice},
        SharedTimeCase{"the running period", at(2026, 3, 2, 10, 20), 5, std::nullopt, true,
                       "The record overlaps the period of project Beta being timed since "
                       "2026-03-02 10:00.\n" +
                           twice},
        SharedTimeCase{"before the running period", at(2026, 3, 2, 9, 0), 60, std::nullopt, true,
                       ""}));

} // namespace
} // namespace hourglen
