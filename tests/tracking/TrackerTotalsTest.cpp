// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include <chrono>
#include <filesystem>
#include <map>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;

Moment midnightOf(int year, int month, int day) {
    return Moment::fromCivil({year, month, day});
}

class TotalsTest : public TrackerFixture {
protected:
    void SetUp() override {
        writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,60\r\n#2026-03-02 08:00:00#,30\r\n");
        writeProjectFile("Beta.csv", "#2026-03-02#,40\r\n#2026-03-02 00:01:00#,5\r\n");
        writeProjectFile("Gamma.csv", "#2026-02-01 09:00:00#,7\r\n");
        setTime(10, 0, 0);
        startTracker();
        alpha_ = positionOf("Alpha");
        beta_ = positionOf("Beta");
        gamma_ = positionOf("Gamma");
    }

    void select(std::initializer_list<int> positions) {
        for (FakeView::Row& row : view_.rows) {
            row.selected = false;
        }
        for (const int p : positions) {
            view_.makeSelectedRow(p);
        }
    }

    void chooseSince(Moment date) {
        view_.date = date;
        view_.option = MainView::SinceOption::SinceDate;
        tracker_->optionClick(1);
    }

    // Dates the file's last write an hour back, as for a file that has
    // lain untouched since before the program started.
    void age(const std::string& fileName) {
        const auto path = nativePath(projectsDir_ + fileName);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                                   std::chrono::hours(1));
    }

    int reads() const {
        return fileSystem_.calls(Primitive::ReadFile) + fileSystem_.calls(Primitive::ReadChunks);
    }
    int stamps() const { return fileSystem_.calls(Primitive::StampFile); }

    int alpha_ = 0;
    int beta_ = 0;
    int gamma_ = 0;
};

TEST_F(TotalsTest, NothingSelectedOrNothingThereIsZero) {
    EXPECT_EQ(view_.total, "0 hrs 0 mins");
    chooseSince(midnightOf(2020, 1, 1));
    EXPECT_EQ(view_.total, "0 hrs 0 mins");

    FakeView empty;
    Tracker none(empty, empty, disk_, clock_, idle_, settings_);
    none.setProjectsDir(temp_.path() + "missing/");
    none.loadProjects();
    none.updateTotal();
    EXPECT_EQ(empty.total, "0 hrs 0 mins");
}

TEST_F(TotalsTest, AllRecordsOfTheSelectedRows) {
    select({alpha_, gamma_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.total, "1 hrs 37 mins");
    select({alpha_, beta_, gamma_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
}

TEST_F(TotalsTest, SinceADateCountsRecordsFromTheNextMinuteOn) {
    select({alpha_, beta_, gamma_});
    // Beta's record at midnight itself is left out, the one at 00:01 counts.
    chooseSince(midnightOf(2026, 3, 2));
    EXPECT_TRUE(view_.dateEnabled);
    EXPECT_EQ(view_.total, "0 hrs 35 mins");

    view_.date = midnightOf(2026, 3, 3);
    tracker_->datePickerChange();
    EXPECT_EQ(view_.total, "0 hrs 0 mins");

    view_.option = MainView::SinceOption::AllRecords;
    tracker_->optionClick(0);
    EXPECT_FALSE(view_.dateEnabled);
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
}

TEST_F(TotalsTest, SinceADateReadsTheFileAsItIsNow) {
    select({gamma_});
    writeProjectFile("Gamma.csv", "#2026-02-01 09:00:00#,7\r\n#2026-03-02 09:00:00#,11\r\n");
    chooseSince(midnightOf(2026, 3, 1));
    EXPECT_EQ(view_.total, "0 hrs 11 mins");
}

TEST_F(TotalsTest, UnreadableFileIsNamedInTheFigure) {
    select({alpha_, beta_, gamma_});
    std::filesystem::remove(nativePath(projectsDir_ + "Beta.csv"));
    chooseSince(midnightOf(2026, 1, 1));
    EXPECT_EQ(view_.total, "1 hrs 37 mins (Beta could not be read)");
    EXPECT_TRUE(view_.warnings.isEmpty());

    // A second file gone: the figure names one and counts the other.
    std::filesystem::remove(nativePath(projectsDir_ + "Gamma.csv"));
    tracker_->updateTotal();
    EXPECT_TRUE(view_.total == "1 hrs 30 mins (Beta and 1 more could not be read)" ||
                view_.total == "1 hrs 30 mins (Gamma and 1 more could not be read)")
        << view_.total.toStdString();

    // The figure from memory needs no file.
    view_.option = MainView::SinceOption::AllRecords;
    tracker_->optionClick(0);
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
    EXPECT_TRUE(view_.warnings.isEmpty());
}

TEST_F(TotalsTest, SumBeyondTheRangeIsHeldAtItsEnd) {
    writeProjectFile("Huge1.csv", "#2026-03-01 09:00:00#,2147483647\r\n");
    writeProjectFile("Huge2.csv", "#2026-03-01 09:00:00#,2147483647\r\n");
    FakeView view;
    Tracker tracker(view, view, disk_, clock_, idle_, settings_);
    tracker.setProjectsDir(projectsDir_);
    tracker.loadProjects();
    for (FakeView::Row& row : view.rows) {
        row.selected = row.texts.front().startsWith("Huge");
    }
    tracker.updateTotal();
    EXPECT_EQ(view.total, "35791394 hrs 7 mins");
    view.option = MainView::SinceOption::SinceDate;
    view.date = midnightOf(2026, 1, 1);
    tracker.optionClick(1);
    EXPECT_EQ(view.total, "35791394 hrs 7 mins");
}

TEST_F(TotalsTest, ClickSetsTheButtonsAndKeysLeaveThem) {
    clickProject("Alpha");
    tracker_->setActive();
    clickProject("Beta");
    EXPECT_TRUE(view_.activeEnabled);
    EXPECT_FALSE(view_.stopEnabled);
    clickProject("Alpha");
    EXPECT_FALSE(view_.activeEnabled);
    EXPECT_TRUE(view_.stopEnabled);
    EXPECT_EQ(view_.total, "1 hrs 30 mins");

    // The arrow keys move the selection: the figure follows, the buttons stay.
    select({gamma_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.total, "0 hrs 7 mins");
    EXPECT_FALSE(view_.activeEnabled);
    EXPECT_TRUE(view_.stopEnabled);
}

TEST_F(TotalsTest, StoppingTheSelectedActiveProjectRaisesTheFigure) {
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(10, 20, 0, [&](int) { idle_.input(); });
    EXPECT_EQ(view_.total, "1 hrs 30 mins");
    tracker_->stopTiming();
    EXPECT_EQ(view_.total, "1 hrs 50 mins");
}

TEST_F(TotalsTest, PeriodBegunBeforeTheDateCountsNothingSinceIt) {
    clickProject("Gamma");
    chooseSince(Moment::fromCivil({2026, 3, 2, 10, 5, 0}));
    tracker_->setActive();
    stepTo(10, 20, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(view_.total, "0 hrs 0 mins");
}

TEST_F(TotalsTest, NewAndDeleteLeaveTheFigure) {
    select({alpha_});
    tracker_->listKeyUp();
    ASSERT_EQ(view_.total, "1 hrs 30 mins");
    newProjectNamed("Delta");
    EXPECT_EQ(view_.total, "1 hrs 30 mins");
    view_.clickRow(alpha_);
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();
    EXPECT_EQ(view_.total, "1 hrs 30 mins");
}

TEST_F(TotalsTest, SinceADateReadsAFileAgainOnlyOnceItChanged) {
    for (const char* name : {"Alpha.csv", "Beta.csv", "Gamma.csv"}) {
        age(name);
    }
    const int loadReads = reads();
    select({alpha_, beta_, gamma_});
    chooseSince(midnightOf(2026, 1, 1));
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
    EXPECT_EQ(reads(), loadReads + 3);

    // Every other figure over unchanged files looks at each file once and
    // reads none, whatever the date.
    const int stampsBefore = stamps();
    view_.date = midnightOf(2026, 3, 2);
    tracker_->datePickerChange();
    EXPECT_EQ(view_.total, "0 hrs 35 mins");
    tracker_->updateTotal();
    EXPECT_EQ(reads(), loadReads + 3);
    EXPECT_EQ(stamps(), stampsBefore + 6);

    // A period appended by someone else is counted, and only that file is read.
    writeProjectFile("Beta.csv", projectFile("Beta.csv") + "#2026-03-02 09:00:00#,20\r\n");
    age("Beta.csv");
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "0 hrs 55 mins");
    EXPECT_EQ(reads(), loadReads + 4);
    tracker_->updateTotal();
    EXPECT_EQ(reads(), loadReads + 4);

    // A Stop appends through the program itself; its file is read afresh.
    clickProject("Gamma");
    tracker_->setActive();
    stepTo(10, 20, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    EXPECT_EQ(view_.total, "0 hrs 20 mins");
    EXPECT_EQ(reads(), loadReads + 5);
}

TEST_F(TotalsTest, AFileRewrittenJustNowIsNeverTakenFromWhatWasKept) {
    // Same size, and within one tick of the file system's clock: only the
    // content tells the two apart, so a fresh file is read every time.
    select({gamma_});
    chooseSince(midnightOf(2026, 1, 1));
    EXPECT_EQ(view_.total, "0 hrs 7 mins");
    writeProjectFile("Gamma.csv", "#2026-02-01 09:00:00#,8\r\n");
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "0 hrs 8 mins");

    // Gone, then back with other records under the same name.
    std::filesystem::remove(nativePath(projectsDir_ + "Gamma.csv"));
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "0 hrs 0 mins (Gamma could not be read)");
    writeProjectFile("Gamma.csv", "#2026-02-01 09:00:00#,9\r\n");
    age("Gamma.csv");
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "0 hrs 9 mins");
}

TEST_F(TotalsTest, ADamagedFileIsNotReadAgainWhileItStaysAsItIs) {
    // The line that holds no record is passed over; the others count.
    writeProjectFile("Gamma.csv",
                     "#2026-02-01 09:00:00#,7\r\nnot a record\r\n#2026-02-02 09:00:00#,1\r\n");
    age("Gamma.csv");
    age("Alpha.csv");
    select({alpha_, gamma_});
    chooseSince(midnightOf(2026, 1, 1));
    EXPECT_EQ(view_.total, "1 hrs 38 mins");
    const int before = reads();
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "1 hrs 38 mins");
    EXPECT_EQ(reads(), before);
}

TEST_F(TotalsTest, EventsThatChangeNothingLeaveTheFigureAlone) {
    for (const char* name : {"Alpha.csv", "Beta.csv", "Gamma.csv"}) {
        age(name);
    }
    select({alpha_, beta_});
    chooseSince(midnightOf(2026, 1, 1));
    ASSERT_EQ(view_.total, "2 hrs 15 mins");
    const int looks = stamps();
    const int captions = view_.totalCaptions;

    // A modifier's release, a second click on the same row, the same option
    // again, a date change that keeps the date.
    tracker_->listKeyUp();
    tracker_->listClick();
    tracker_->optionClick(1);
    tracker_->datePickerChange();
    EXPECT_EQ(stamps(), looks);
    EXPECT_EQ(view_.totalCaptions, captions);

    // In the mode over all records, the date plays no part.
    view_.option = MainView::SinceOption::AllRecords;
    tracker_->optionClick(0);
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
    view_.date = midnightOf(2026, 3, 2);
    tracker_->datePickerChange();
    EXPECT_EQ(view_.totalCaptions, captions + 1);

    // Any real change is followed at once.
    select({beta_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.total, "0 hrs 45 mins");
}

TEST_F(TotalsTest, DeleteAndNewLetTheNextEventRecompute) {
    // After a delete the same positions stand for other projects.
    select({alpha_});
    tracker_->listKeyUp();
    ASSERT_EQ(view_.total, "1 hrs 30 mins");
    newProjectNamed("Delta");
    select({alpha_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.total, "1 hrs 30 mins");
    const int captions = view_.totalCaptions;
    view_.clickRow(alpha_);
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();
    select({alpha_});
    tracker_->listKeyUp();
    EXPECT_EQ(view_.totalCaptions, captions + 1);
    const std::map<QString, QString> totals = {
        {"Beta", "0 hrs 45 mins"}, {"Gamma", "0 hrs 7 mins"}, {"Delta", "0 hrs 0 mins"}};
    EXPECT_EQ(view_.total, totals.at(view_.rows[static_cast<std::size_t>(alpha_ - 1)].texts[0]));
}

} // namespace
} // namespace hourglen
