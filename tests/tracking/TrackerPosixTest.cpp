// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include "core/Catalogue.h"
#include "tracking/SelectionTotals.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace hourglen {
namespace {

// What only a POSIX file system holds in a projects folder: links, pipes,
// and names limited to 255 bytes (Windows counts 255 UTF-16 units instead).
using PosixFolderTest = TrackerFixture;

std::vector<const Project*> addressesOf(const Catalogue& catalogue) {
    std::vector<const Project*> addresses;
    for (const Project& project : catalogue.projects()) {
        addresses.push_back(&project);
    }
    return addresses;
}

// Mend: New Project never takes the place of a pipe or a link of that name.
TEST_F(PosixFolderTest, NewProjectNeverReplacesANonFileOfItsName) {
    std::filesystem::create_directories(projectsDir_);
    ASSERT_EQ(::mkfifo((projectsDir_ + "Pipe.csv").c_str(), 0600), 0);
    std::filesystem::create_symlink(projectsDir_ + "elsewhere", projectsDir_ + "Link.csv");
    startTracker();
    view_.warnings.clear(); // the link's own warning
    newProjectNamed("Pipe");
    newProjectNamed("Link");
    EXPECT_EQ(view_.warnings.size(), 2);
    EXPECT_TRUE(std::filesystem::is_fifo(projectsDir_ + "Pipe.csv"));
    EXPECT_TRUE(std::filesystem::is_symlink(projectsDir_ + "Link.csv"));
    EXPECT_EQ(tracker_->catalogue().projects().size(), 1u);
}

// Mend: exactly the names whose file name fits are taken, and the longest of
// them still takes its first period.
TEST_F(PosixFolderTest, TheLongestNameThatFitsIsTakenAndTakesItsFirstPeriod) {
    std::filesystem::create_directories(projectsDir_);
    startTracker();
    // 251 bytes, with ".csv" the 255 that a file name may hold.
    const QString longest = QString(125, QChar(0x00E9)) + QLatin1Char('x');
    newProjectNamed(longest + QLatin1Char('y'));
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_TRUE(view_.warnings.front().endsWith("File name too long"))
        << view_.warnings.front().toStdString();
    newProjectNamed(longest);
    EXPECT_EQ(view_.warnings.size(), 1);
    ASSERT_EQ(positionOf(longest), 1);
    setTime(10, 0, 0);
    clickProject(longest);
    tracker_->setActive();
    stepTo(10, 2, 0);
    tracker_->stopTiming();
    EXPECT_TRUE(view_.retryQuestions.isEmpty());
    EXPECT_EQ(projectFile(longest.toStdString() + ".csv"), "#2026-03-02 10:00:00#,2\r\n");
    EXPECT_EQ(disk_.listOrdinaryFiles(projectsDir_).size(), 1u);
}

// Mend: a link in the folder is shown as a project that cannot be read, with
// the reason, and nothing is read or written through it.
TEST_F(PosixFolderTest, ALinkedProjectFileIsShownUnreadableWithItsReason) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    std::filesystem::create_symlink(projectsDir_ + "Alpha.csv", projectsDir_ + "Linked.csv");
    startTracker();
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_TRUE(view_.warnings.front().contains("Linked.csv. Project format invalid."));
    EXPECT_TRUE(
        view_.warnings.front().endsWith("it is a symbolic link, and links are not followed."))
        << view_.warnings.front().toStdString();
    const int linked = positionOf("Linked");
    EXPECT_EQ(view_.rows[linked - 1].texts.at(1), "0 hrs 0 mins");
    view_.retryAnswers = {false};
    setTime(10, 0, 0);
    clickProject("Linked");
    tracker_->setActive();
    stepTo(10, 2, 0);
    tracker_->stopTiming();
    EXPECT_EQ(view_.retryQuestions.size(), 1);
    EXPECT_EQ(projectFile("Alpha.csv"), "#2026-03-01 09:00:00#,5\r\n");
}

TEST_F(PosixFolderTest, AFileThatCouldNotBeReadIsNamedInEveryTotal) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    writeProjectFile("Beta.csv", "#2026-03-01 09:00:00#,5\r\n");
    // A link is never read; a line without a record leaves the rest counted.
    std::filesystem::create_symlink(projectsDir_ + "Alpha.csv", projectsDir_ + "Link.csv");
    writeProjectFile("Torn.csv", "#2026-02-01 09:00:00#,60\r\n#2026-02-0");
    Catalogue read(fileSystem_, projectsDir_);
    read.load();
    const std::vector<const Project*> all = addressesOf(read);
    SelectionTotals totals(fileSystem_);
    const SelectionTotals::Figure overAll = totals.figure(all, std::nullopt);
    EXPECT_EQ(overAll.minutes, 70);
    EXPECT_EQ(overAll.unreadable, std::vector<std::string>{"Link"});
    const SelectionTotals::Figure since =
        totals.figure(all, Moment::fromCivil({2026, 1, 1, 0, 0, 0}));
    EXPECT_EQ(since.minutes, 70);
    EXPECT_EQ(since.unreadable, std::vector<std::string>{"Link"});
}

// A link is not read, whatever it points to: the total names it as a file
// that could not be read.
TEST_F(PosixFolderTest, ALinkIsNotReadForTheTotal) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,60\r\n#2026-03-02 08:00:00#,30\r\n");
    std::filesystem::create_symlink(projectsDir_ + "Alpha.csv", projectsDir_ + "Gamma.csv");
    setTime(10, 0, 0);
    startTracker();
    for (FakeView::Row& row : view_.rows) {
        row.selected = false;
    }
    for (const char* title : {"Alpha", "Gamma"}) {
        view_.makeSelectedRow(positionOf(QString::fromLatin1(title)));
    }
    view_.date = Moment::fromCivil({2026, 1, 1});
    view_.option = MainView::SinceOption::SinceDate;
    tracker_->sinceOptionChosen(MainView::SinceOption::SinceDate);
    EXPECT_EQ(view_.total, "1 hrs 30 mins (Gamma could not be read)");
}

} // namespace
} // namespace hourglen
