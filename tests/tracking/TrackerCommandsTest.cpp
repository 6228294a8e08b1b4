// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include "tracking/ProjectQueries.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

namespace hourglen {
namespace {

const std::string earlierRecord = "#2026-03-01 09:00:00#,5\r\n";

class CommandsTest : public TrackerFixture {
protected:
    static std::vector<const Project*> addressesOf(const std::vector<Project>& projects) {
        std::vector<const Project*> addresses;
        for (const Project& project : projects) {
            addresses.push_back(&project);
        }
        return addresses;
    }

    void SetUp() override {
        writeProjectFile("Alpha.csv", earlierRecord);
        writeProjectFile("Beta.csv", earlierRecord);
        setTime(10, 0, 0);
        startTracker();
    }
};

TEST_F(CommandsTest, StartSelectsTheProjectAndSetsItActiveOnce) {
    const int alpha = tracker_->positionOf("Alpha");
    const int beta = tracker_->positionOf("Beta");
    ASSERT_NE(alpha, 0);
    EXPECT_EQ(tracker_->positionOf("alpha"), 0);
    EXPECT_EQ(tracker_->positionOf("Gamma"), 0);

    clickProject("Beta");
    tracker_->startProject(alpha);
    EXPECT_EQ(tracker_->activeIndex(), alpha);
    EXPECT_EQ(view_.selectedRow(), alpha);
    EXPECT_FALSE(view_.isRowSelected(beta));
    EXPECT_EQ(view_.tip, "Project Alpha currently active");
    EXPECT_FALSE(view_.activeEnabled);

    // Starting the active project again neither stops nor restarts it.
    stepTo(10, 3, 0);
    tracker_->startProject(alpha);
    EXPECT_EQ(tracker_->activeIndex(), alpha);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord);

    // Another project takes over as Set Active does: the first one's period
    // is recorded.
    tracker_->startProject(beta);
    EXPECT_EQ(tracker_->activeIndex(), beta);
    EXPECT_EQ(projectFile("Alpha.csv"), earlierRecord + "#2026-03-02 10:00:00#,3\r\n");

    tracker_->startProject(0);
    tracker_->startProject(3);
    EXPECT_EQ(tracker_->activeIndex(), beta);
}

TEST_F(CommandsTest, PauseAndResumeByHandLeaveTheirStateAsItIs) {
    EXPECT_FALSE(tracker_->pauseByHand());
    EXPECT_FALSE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());

    tracker_->startProject(tracker_->positionOf("Alpha"));
    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
    EXPECT_TRUE(tracker_->pauseByHand());
    EXPECT_TRUE(tracker_->pauseByHand());
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::trayPaused);

    // The manual pause: input does not end it, as it ends an idle pause.
    stepTo(10, 2, 0, [&](int) { idle_.input(); });
    EXPECT_TRUE(tracker_->paused());

    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::trayActive);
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
    tracker_->startProject(tracker_->positionOf("Alpha"));
    stepTo(10, 6, 0);
    ASSERT_TRUE(tracker_->paused());

    // The key that runs the command is input, and comes before the next tick.
    EXPECT_TRUE(tracker_->pauseByHand());
    idle_.input();
    stepTo(10, 6, 5);
    EXPECT_TRUE(tracker_->paused());
    EXPECT_EQ(view_.trayState, TrayState::trayPaused);
    EXPECT_TRUE(tracker_->resumeByHand());
    EXPECT_FALSE(tracker_->paused());
}

TEST_F(CommandsTest, ReadingTheFilesGivesTheCatalogueAndTheWindowsWarnings) {
    writeProjectFile("Broken.csv", "");
    writeProjectFile("notes.txt", "");
    std::vector<std::string> problems;
    const std::vector<Project> read = readProjects(fileSystem_, projectsDir_, problems);
    std::vector<std::string> titles;
    for (const Project& project : read) {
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
    std::vector<std::string> problems;
    const std::vector<Project> read = readProjects(fileSystem_, projectsDir_, problems);
    const std::vector<const Project*> all = addressesOf(read);
    std::vector<QString> unreadable;
    EXPECT_EQ(totalMinutes(all, std::nullopt, unreadable), 77);
    EXPECT_EQ(totalMinutes(all, Moment::fromCivil({2026, 2, 15, 0, 0, 0}), unreadable), 17);
    EXPECT_TRUE(unreadable.empty());

    // A file gone since it was read adds nothing and is named.
    std::filesystem::remove(nativePath(projectsDir_ + "Gamma.csv"));
    EXPECT_EQ(totalMinutes(all, Moment::fromCivil({2026, 2, 15, 0, 0, 0}), unreadable), 10);
    EXPECT_EQ(unreadable, std::vector<QString>{"Gamma"});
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
