// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include "core/Catalogue.h"
#include "tracking/ProjectsFolder.h"
#include "tracking/SelectionTotals.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

namespace hourglen {
namespace {

const std::string earlierRecord = "#2026-03-01 09:00:00#,5\r\n";

class CommandsTest : public TrackerFixture {
protected:
    static std::vector<const Project*> addressesOf(const Catalogue& catalogue) {
        std::vector<const Project*> addresses;
        for (const Project& project : catalogue.projects()) {
            addresses.push_back(&project);
        }
        return addresses;
    }

    ProjectId idOf(const char* title) const { return *tracker_->catalogue().findTitle(title); }

    void SetUp() override {
        writeProjectFile("Alpha.csv", earlierRecord);
        writeProjectFile("Beta.csv", earlierRecord);
        setTime(10, 0, 0);
        startTracker();
    }
};

TEST_F(CommandsTest, StartSelectsTheProjectAndSetsItActiveOnce) {
    const ProjectId alphaId = idOf("Alpha");
    const ProjectId betaId = idOf("Beta");
    const int alpha = view_.positionOf(alphaId);
    const int beta = view_.positionOf(betaId);
    ASSERT_NE(alpha, 0);
    EXPECT_FALSE(tracker_->catalogue().findTitle("alpha"));
    EXPECT_FALSE(tracker_->catalogue().findTitle("Gamma"));

    clickProject("Beta");
    tracker_->startProject(alphaId);
    EXPECT_EQ(activePosition(), alpha);
    EXPECT_EQ(view_.selectedRow(), alpha);
    EXPECT_FALSE(view_.isRowSelected(beta));
    EXPECT_EQ(view_.tip, "Project Alpha currently active");
    EXPECT_FALSE(view_.activeEnabled);

    // Starting the active project again neither stops nor restarts it.
    stepTo(10, 3, 0);
    tracker_->startProject(alphaId);
    EXPECT_EQ(activePosition(), alpha);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);

    // Another project takes over as Set Active does: the first one's period
    // is recorded.
    tracker_->startProject(betaId);
    EXPECT_EQ(activePosition(), beta);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,3\r\n");

    // Projects the catalogue does not hold.
    tracker_->startProject(ProjectId{0});
    tracker_->startProject(ProjectId{3});
    EXPECT_EQ(activePosition(), beta);
}

TEST_F(CommandsTest, PauseAndResumeByHandLeaveTheirStateAsItIs) {
    EXPECT_FALSE(tracker_->pauseByHand());
    EXPECT_FALSE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());

    tracker_->startProject(idOf("Alpha"));
    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
    EXPECT_TRUE(tracker_->pauseByHand());
    EXPECT_TRUE(tracker_->pauseByHand());
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Paused);

    // The manual pause: input does not end it, as it ends an idle pause.
    stepTo(10, 2, 0, [&](int) { idle_.input(); });
    EXPECT_TRUE(tracker_->paused());

    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Active);
    // The two paused minutes are left out of the time so far.
    stepTo(10, 2, 30);
    EXPECT_EQ(tracker_->activeSeconds(), 30);
    EXPECT_EQ(tracker_->secondsSoFar(), 30);

    // A pause going on is left out too, before it ends.
    EXPECT_TRUE(tracker_->pauseByHand());
    stepTo(10, 3, 30);
    EXPECT_EQ(tracker_->secondsSoFar(), 30);
}

TEST_F(CommandsTest, PauseByHandDuringAnIdlePauseOutlastsTheNextInput) {
    // Five minutes without input start the idle pause.
    tracker_->startProject(idOf("Alpha"));
    stepTo(10, 6, 0);
    ASSERT_TRUE(tracker_->paused());

    // The key that runs the command is input, and comes before the next tick.
    EXPECT_TRUE(tracker_->pauseByHand());
    idle_.input();
    stepTo(10, 6, 5);
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::Paused);
    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
}

TEST_F(CommandsTest, ReadingTheFilesGivesTheCatalogueAndTheWindowsWarnings) {
    writeProjectFile("Broken.csv", "");
    writeProjectFile("notes.txt", "");
    Catalogue read(fileSystem_, projectsDir_);
    std::vector<std::string> problems;
    for (const Status& status : read.load().statuses) {
        if (!status.ok()) {
            problems.push_back(status.reason());
        }
    }
    std::vector<std::string> titles;
    for (const Project& project : read.projects()) {
        titles.push_back(project.title());
    }
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "Beta", "Broken"}));
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Could not open project " + projectsDir_ +
                            "Broken.csv. Project format invalid. It holds no record."}));
}

TEST_F(CommandsTest, TotalsCountAllRecordsOrThoseAfterTheDate) {
    writeProjectFile("Gamma.csv", "#2026-02-01 09:00:00#,60\r\n#2026-03-01 09:00:00#,7\r\n");
    Catalogue read(fileSystem_, projectsDir_);
    read.load();
    const std::vector<const Project*> all = addressesOf(read);
    SelectionTotals totals(fileSystem_);
    const Moment since = Moment::fromCivil({2026, 2, 15, 0, 0, 0});
    EXPECT_EQ(totals.figure(all, std::nullopt).minutes, 77);
    const SelectionTotals::Figure sinceFigure = totals.figure(all, since);
    EXPECT_EQ(sinceFigure.minutes, 17);
    EXPECT_TRUE(sinceFigure.unreadable.empty());

    // A file gone since it was read adds nothing and is named.
    std::filesystem::remove(nativePath(projectsDir_ + "Gamma.csv"));
    const SelectionTotals::Figure gone = totals.figure(all, since);
    EXPECT_EQ(gone.minutes, 10);
    EXPECT_EQ(gone.unreadable, std::vector<std::string>{"Gamma"});
}

TEST(ProjectsFolderTest, BesideTheProgramWhereItCanBeOrIsElseInTheDataFolder) {
    QStandardPaths::setTestModeEnabled(true);
    TempDir writable;
    const QString program = QString::fromStdString(writable.path());
    // In the platform's own separators, as the program shows the folder.
    const QString beside = QDir::toNativeSeparators(program + "projects/");
    EXPECT_EQ(projectsFolderFor(program), beside);
    EXPECT_EQ(projectsFolderFor(program.chopped(1)), beside);

    // A folder the user cannot write, as a system-wide install's.
    const QString missing = program + "not-here";
    EXPECT_EQ(
        projectsFolderFor(missing),
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 "/projects/"));
}

} // namespace
} // namespace hourglen
