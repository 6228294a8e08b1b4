// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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
        tracker_->sinceOptionChosen(MainView::SinceOption::SinceDate);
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
    FakeTicker ticker;
    FakeBackground background;
    Tracker none(empty, empty, ticker, background, disk_, clock_, idle_, settings_,
                 temp_.path() + "missing/");
    none.loadProjects();
    none.updateTotal();
    EXPECT_EQ(empty.total, "0 hrs 0 mins");
}

TEST_F(TotalsTest, AllRecordsOfTheSelectedRows) {
    select({alpha_, gamma_});
    tracker_->selectionMoved();
    EXPECT_EQ(view_.total, "1 hrs 37 mins");
    select({alpha_, beta_, gamma_});
    tracker_->selectionMoved();
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
}

TEST_F(TotalsTest, SinceADateCountsRecordsFromTheNextMinuteOn) {
    select({alpha_, beta_, gamma_});
    // Beta's record at midnight itself is left out, the one at 00:01 counts.
    chooseSince(midnightOf(2026, 3, 2));
    EXPECT_TRUE(view_.dateEnabled);
    EXPECT_EQ(view_.total, "0 hrs 35 mins");

    view_.date = midnightOf(2026, 3, 3);
    tracker_->sinceDateChosen();
    EXPECT_EQ(view_.total, "0 hrs 0 mins");

    view_.option = MainView::SinceOption::AllRecords;
    tracker_->sinceOptionChosen(MainView::SinceOption::AllRecords);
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
    tracker_->sinceOptionChosen(MainView::SinceOption::AllRecords);
    EXPECT_EQ(view_.total, "2 hrs 22 mins");
    EXPECT_TRUE(view_.warnings.isEmpty());
}

// Two projects can hold more minutes than one record's field: the figure
// is shown whole.
TEST_F(TotalsTest, SumBeyondTheRangeOfOneRecordIsShownWhole) {
    writeProjectFile("Huge1.csv", "#2026-03-01 09:00:00#,2147483647\r\n");
    writeProjectFile("Huge2.csv", "#2026-03-01 09:00:00#,2147483647\r\n");
    FakeView view;
    FakeTicker ticker;
    FakeBackground background;
    Tracker tracker(view, view, ticker, background, disk_, clock_, idle_, settings_, projectsDir_);
    tracker.loadProjects();
    for (FakeView::Row& row : view.rows) {
        row.selected = row.texts.front().startsWith("Huge");
    }
    tracker.updateTotal();
    EXPECT_EQ(view.total, "71582788 hrs 14 mins");
    view.option = MainView::SinceOption::SinceDate;
    view.date = midnightOf(2026, 1, 1);
    tracker.sinceOptionChosen(MainView::SinceOption::SinceDate);
    EXPECT_EQ(view.total, "71582788 hrs 14 mins");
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
    tracker_->selectionMoved();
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
    tracker_->selectionMoved();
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
    tracker_->sinceDateChosen();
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
    EXPECT_EQ(view_.total, "1 hrs 38 mins (1 line of Gamma holds no record)");
    const int before = reads();
    tracker_->updateTotal();
    EXPECT_EQ(view_.total, "1 hrs 38 mins (1 line of Gamma holds no record)");
    EXPECT_EQ(reads(), before);
}

// Another program changes a selected file; whichever event comes next, even
// one that changes neither the selection, the option nor the date, shows the
// file as it now stands, and an unchanged file costs one look and no read.
class EveryEventRecomputesTest : public TotalsTest,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    void fire() {
        const std::string event = GetParam();
        if (event == "key released") {
            tracker_->selectionMoved();
        } else if (event == "list click") {
            tracker_->selectionClicked();
        } else if (event == "option click") {
            tracker_->sinceOptionChosen(MainView::SinceOption::SinceDate);
        } else {
            tracker_->sinceDateChosen();
        }
    }
};

TEST_P(EveryEventRecomputesTest, FromTheFilesAsTheyNowStand) {
    for (const char* name : {"Alpha.csv", "Beta.csv", "Gamma.csv"}) {
        age(name);
    }
    select({alpha_, beta_});
    chooseSince(midnightOf(2010, 1, 1));
    ASSERT_EQ(view_.total, "2 hrs 15 mins");

    const int looks = stamps();
    const int read = reads();
    const int captions = view_.totalCaptions;
    fire();
    EXPECT_EQ(view_.totalCaptions, captions + 1);
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
    EXPECT_EQ(stamps(), looks + 2);
    EXPECT_EQ(reads(), read);

    writeProjectFile("Alpha.csv", projectFile("Alpha.csv") + "#2010-01-01 10:00:00#,15\r\n");
    age("Alpha.csv");
    fire();
    EXPECT_EQ(view_.total, "2 hrs 30 mins");

    writeProjectFile("Alpha.csv", "garbage\r\nmore garbage\r\n");
    age("Alpha.csv");
    fire();
    EXPECT_EQ(view_.total, "0 hrs 45 mins (2 lines of Alpha hold no record)");

    std::filesystem::remove(nativePath(projectsDir_ + "Alpha.csv"));
    fire();
    EXPECT_EQ(view_.total, "0 hrs 45 mins (Alpha could not be read)");
}

INSTANTIATE_TEST_SUITE_P(Events, EveryEventRecomputesTest,
                         ::testing::Values("key released", "list click", "option click",
                                           "date change"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A reading that outlasts its frame: the figure says in words that the files
// are being read, no file is read in the window's thread, and the figure
// shows when the reading lands; the minutes it read are kept.
TEST_F(TotalsTest, AReadingThatOutlastsItsFrameShowsItsFigureWhenItLands) {
    for (const char* name : {"Alpha.csv", "Beta.csv", "Gamma.csv"}) {
        age(name);
    }
    select({alpha_, beta_});
    tracker_->selectionMoved();
    ASSERT_EQ(view_.total, "2 hrs 15 mins");
    background_.holding = true;
    const int before = reads();
    chooseSince(midnightOf(2026, 3, 2));
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
    background_.outlast();
    EXPECT_EQ(view_.total, "Reading files…");
    EXPECT_EQ(reads(), before);
    ASSERT_EQ(background_.landAll(), 1U);
    EXPECT_EQ(view_.total, "0 hrs 35 mins");
    EXPECT_EQ(reads(), before + 2);

    background_.holding = false;
    view_.date = midnightOf(2026, 1, 1);
    tracker_->sinceDateChosen();
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
    EXPECT_EQ(reads(), before + 2);
}

// Whatever comes while a reading is under way, the figure of the latest
// recomputation is the one left on show: the earlier reading's landing, and
// its frame's end, change nothing.
TEST_F(TotalsTest, OnlyTheLatestRecomputationShowsItsFigure) {
    const struct {
        const char* name;
        std::function<void()> next;
        const char* shownAtLast;
        // Captions shown once the held readings land: the latest's figure.
        int landed;
    } cases[] = {
        {"other rows",
         [this] {
             select({gamma_});
             tracker_->selectionMoved();
         },
         "0 hrs 0 mins", 1},
        {"all records",
         [this] {
             view_.option = MainView::SinceOption::AllRecords;
             tracker_->sinceOptionChosen(MainView::SinceOption::AllRecords);
         },
         "2 hrs 15 mins", 0},
        // The file is read after the period is on disk.
        {"a stop",
         [this] {
             tracker_->setActive();
             stepTo(10, 20, 0, [&](int) { idle_.input(); });
             tracker_->stopTiming();
         },
         "0 hrs 55 mins", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setTime(10, 0, 0);
        view_.option = MainView::SinceOption::AllRecords;
        tracker_->sinceOptionChosen(MainView::SinceOption::AllRecords);
        clickProject("Alpha");
        select({alpha_, beta_});
        background_.holding = true;
        chooseSince(midnightOf(2026, 3, 2));
        background_.outlast();
        ASSERT_EQ(view_.total, "Reading files…");
        c.next();
        const int captions = view_.totalCaptions;
        background_.landAll();
        EXPECT_EQ(view_.total, c.shownAtLast);
        EXPECT_EQ(view_.totalCaptions, captions + c.landed);
        background_.holding = false;
    }
}

// The reading works on its own copies of what it needs: it may land after
// the tracker has gone, and then shows nothing.
TEST_F(TotalsTest, AReadingThatLandsAfterTheTrackerIsGoneShowsNothing) {
    select({alpha_, beta_});
    background_.holding = true;
    chooseSince(midnightOf(2026, 1, 1));
    const int captions = view_.totalCaptions;
    tracker_.reset();
    background_.outlast();
    ASSERT_EQ(background_.landAll(), 1U);
    EXPECT_EQ(view_.totalCaptions, captions);
}

TEST_F(TotalsTest, InTheModeOverAllRecordsTheDatePlaysNoPart) {
    select({alpha_, beta_});
    chooseSince(midnightOf(2026, 1, 1));
    view_.option = MainView::SinceOption::AllRecords;
    tracker_->sinceOptionChosen(MainView::SinceOption::AllRecords);
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
    view_.date = midnightOf(2026, 3, 2);
    tracker_->sinceDateChosen();
    EXPECT_EQ(view_.total, "2 hrs 15 mins");
}

TEST_F(TotalsTest, DeleteAndNewLetTheNextEventRecompute) {
    // After a delete the same positions stand for other projects.
    select({alpha_});
    tracker_->selectionMoved();
    ASSERT_EQ(view_.total, "1 hrs 30 mins");
    newProjectNamed("Delta");
    select({alpha_});
    tracker_->selectionMoved();
    EXPECT_EQ(view_.total, "1 hrs 30 mins");
    const int captions = view_.totalCaptions;
    view_.clickRow(alpha_);
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();
    select({alpha_});
    tracker_->selectionMoved();
    EXPECT_EQ(view_.totalCaptions, captions + 1);
    const std::map<QString, QString> totals = {
        {"Beta", "0 hrs 45 mins"}, {"Gamma", "0 hrs 7 mins"}, {"Delta", "0 hrs 0 mins"}};
    EXPECT_EQ(view_.total, totals.at(view_.rows[static_cast<std::size_t>(alpha_ - 1)].texts[0]));
}

} // namespace
} // namespace hourglen
