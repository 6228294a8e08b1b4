// SPDX-License-Identifier: MIT
#include "FileNameTraits.h"
#include "TrackerFixture.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace hourglen {
namespace {

using Column = FakeView::Column;
using Primitive = FaultyFileSystem::Primitive;

// Checks the renaming of a project, both through the prompt and by identity, against each place
// that shows or stores its name: the file, the row, the tray entry and the catalogue. The tests
// start from Alpha and Beta, whose records differ, so a file's content tells whose it is. A
// refused rename must leave the files as they were and give its reason in words. Failures are
// planned on fileSystem_, while the folder is listed through disk_, so a check neither meets a
// planned failure nor adds to the call counts.
const std::string alphaRecords = "#2026-03-01 09:00:00#,5\r\n";
const std::string betaRecords = "#2026-03-01 10:00:00#,7\r\n";

class RenameTest : public TrackerFixture {
protected:
    void startAlphaAndBeta() {
        writeProjectFile("Alpha.csv", alphaRecords);
        writeProjectFile("Beta.csv", betaRecords);
        setTime(10, 0, 0);
        startTracker();
    }
    // Rename… on Alpha, the new name typed into the prompt.
    void renameAlphaTo(const QString& name) {
        // The rename works on the selected row, so Alpha is clicked first, and the answer is
        // queued before the call that prompts for it.
        clickProject("Alpha");
        view_.names.push_back(name);
        tracker_->renameProject();
    }
    std::vector<std::string> files() {
        std::vector<std::string> names = disk_.listOrdinaryFiles(projectsDir_);
        // A directory listing has no promised order; sorting makes it comparable with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct RenameCase {
    const char* what;
    QString to;
    // The warning shown, or none where the rename is made.
    QString warning;
};

// Names the case in GoogleTest's output by its description.
void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << c.what;
}

class RenameCaseTest : public RenameTest, public ::testing::WithParamInterface<RenameCase> {};

// One rename of the file in its folder, or a refusal in words that changes
// nothing: the files, the row, the tray entry and the catalogue agree.
TEST_P(RenameCaseTest, RenamesTheFileOrRefusesInWords) {
    const RenameCase& c = GetParam();
    startAlphaAndBeta();
    // Taken before the rename, so that the checks below can show that the project keeps its
    // identity under the new title.
    const std::optional<ProjectId> alpha = tracker_->catalogue().findTitle("Alpha");
    renameAlphaTo(c.to);
    // The prompt opens with the current title, whether the new name is then taken or refused.
    EXPECT_EQ(view_.promptedNames, QStringList({"Alpha"}));
    const std::string to = c.to.toStdString();
    if (c.warning.isEmpty()) {
        EXPECT_TRUE(view_.warnings.isEmpty()) << view_.warnings.join("\n").toStdString();
        // For "ALPHA" the old and new names differ in case alone, and some file systems go on
        // listing the old spelling. The listing is then expected to say "Alpha.csv", while the row
        // and the catalogue show "ALPHA".
        const bool caseAlone = c.to.compare(QStringLiteral("Alpha"), Qt::CaseInsensitive) == 0;
        const std::string listed = caseAlone && !caseChangeShowsInTheListing() ? "Alpha" : to;
        std::vector<std::string> expected{listed + ".csv", "Beta.csv"};
        // The new name may sort after Beta, as "Café über.csv" does, so the expected list is
        // sorted in the same way as files().
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files(), expected);
        EXPECT_EQ(projectFile(to + ".csv"), alphaRecords);
        EXPECT_EQ(view_.rowText(1, Column::Project), c.to);
        EXPECT_EQ(view_.rowText(1, Column::TimeSpent), "0 hrs 5 mins");
        EXPECT_EQ(view_.captions(), QStringList({c.to, "Beta"}));
        EXPECT_EQ(tracker_->catalogue().findTitle(to), alpha);
        EXPECT_EQ(tracker_->catalogue().find(*alpha)->fileName(), projectsDir_ + to + ".csv");
        EXPECT_EQ(view_.renamed, std::vector<ProjectId>{*alpha});
        // The selection's total reads the file by its new name.
        view_.option = MainView::SinceOption::SinceDate;
        // The date lies before Alpha's record of 1 March, so all of its 5 minutes count. Alpha is
        // still selected from the click that began the rename.
        view_.date = Moment::fromCivil({2026, 1, 1, 0, 0, 0});
        tracker_->updateTotal();
        EXPECT_EQ(view_.total, "0 hrs 5 mins");
    } else {
        // The whole list is compared, so a second warning for the same refusal would fail the test
        // too.
        EXPECT_EQ(view_.warnings, QStringList({c.warning}));
        EXPECT_EQ(files(), (std::vector<std::string>{"Alpha.csv", "Beta.csv"}));
        EXPECT_EQ(projectFile("Alpha.csv"), alphaRecords);
        EXPECT_EQ(projectFile("Beta.csv"), betaRecords);
        EXPECT_EQ(view_.rowText(1, Column::Project), "Alpha");
        EXPECT_EQ(view_.captions(), QStringList({"Alpha", "Beta"}));
        EXPECT_TRUE(view_.renamed.empty());
    }
}

// "ALPHA" is accepted although it matches an existing title but for case, since that title is the
// project's own. The colon and the device name are refused on every platform, also where the file
// system itself would take them, and "NUL.txt" shows that an extension does not free a device
// name.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameCaseTest,
    ::testing::Values(
        RenameCase{"plain", "Alpha two", {}},
        RenameCase{"letters outside ASCII", QStringLiteral("Caf\u00e9 \u00fcber"), {}},
        RenameCase{"letter case alone", "ALPHA", {}},
        RenameCase{"an existing title", "Beta", "Project Beta already exists."},
        RenameCase{"a character a file name cannot hold", "a:b",
                   "Project Alpha cannot be renamed to a:b: a file name cannot hold the "
                   "character \":\"."},
        RenameCase{"a slash", "up/down",
                   "Project Alpha cannot be renamed to up/down: a file name cannot hold the "
                   "character \"/\"."},
        RenameCase{"a control character", "two\nlines",
                   "Project Alpha cannot be renamed to two\nlines: a file name cannot hold "
                   "control characters."},
        RenameCase{"a device name", "NUL.txt",
                   "Project Alpha cannot be renamed to NUL.txt: Windows keeps the name NUL for "
                   "a device."}));

TEST_F(RenameTest, CancelledOrUnchangedChangesNothing) {
    startAlphaAndBeta();
    // An empty answer stands for a cancelled prompt; the next call gives the title back unchanged.
    renameAlphaTo("");
    renameAlphaTo("Alpha");
    EXPECT_TRUE(view_.warnings.isEmpty());
    EXPECT_TRUE(view_.renamed.empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"Alpha.csv", "Beta.csv"}));
    // Without a selected row there is nothing to rename, and nothing is asked.
    view_.clickRow(1);
    view_.setRowSelected(1, false);
    tracker_->renameProject();
    // The two prompts are those of the renames above; the call without a selection added none.
    EXPECT_EQ(view_.prompts.size(), 2);
}

TEST_F(RenameTest, AFileThatCameLaterOrANameTooLongIsRefusedInWords) {
    startAlphaAndBeta();
    // Written after the load, so the catalogue does not know this file, and the title check alone
    // could not refuse the name.
    writeProjectFile("Later.csv", "#2026-03-01 11:00:00#,1\r\n");
    renameAlphaTo("Later");
    // 300 letters exceed the 255 that common file systems allow in a file name.
    renameAlphaTo(QString(300, QLatin1Char('x')));
    ASSERT_EQ(view_.warnings.size(), 2);
    EXPECT_EQ(view_.warnings[0], "Project Later already exists.");
    EXPECT_TRUE(view_.warnings[1].startsWith("Project Alpha could not be renamed to xxx"));
    // The system's reason follows the file's name.
    const QString reason = view_.warnings[1].section(QStringLiteral(".csv: "), 1);
    // The reason is what follows the first ".csv: ", so it is also empty when the warning does not
    // give the file's name in that form.
    EXPECT_FALSE(reason.isEmpty()) << view_.warnings[1].toStdString();
    // The system's wording is compared only on platforms where it is known; elsewhere it is enough
    // that a reason is given.
    if (const std::optional<std::string> words = tooLongNameReason()) {
        EXPECT_EQ(reason.toStdString(), *words);
    }
    EXPECT_EQ(projectFile("Alpha.csv"), alphaRecords);
    EXPECT_EQ(projectFile("Later.csv"), "#2026-03-01 11:00:00#,1\r\n");
}

TEST_F(RenameTest, AFileTheSystemRefusesToRenameKeepsEverything) {
    startAlphaAndBeta();
    // Planned for the first move, which is the one the rename makes; the text given here must come
    // back at the end of the warning.
    fileSystem_.failCall(Primitive::MoveFileNoReplace, 1, "Could not save: Permission denied");
    renameAlphaTo("Gamma");
    EXPECT_EQ(view_.warnings, QStringList({"Project Alpha could not be renamed to Gamma: Could "
                                           "not save: Permission denied"}));
    EXPECT_EQ(files(), (std::vector<std::string>{"Alpha.csv", "Beta.csv"}));
    EXPECT_EQ(view_.rowText(1, Column::Project), "Alpha");
    EXPECT_EQ(tracker_->catalogue().find(*tracker_->catalogue().findTitle("Alpha"))->fileName(),
              projectsDir_ + "Alpha.csv");
    // Never a copy: one move was tried, and no file was written.
    EXPECT_EQ(fileSystem_.calls(Primitive::MoveFileNoReplace), 1);
    // The fixture writes its project files with a plain stream, past fileSystem_, so the setup
    // does not count here and zero means that the rename wrote nothing.
    EXPECT_EQ(fileSystem_.calls(Primitive::WriteFile), 0);
}

// The running period follows the project: the tray's tip names the new
// title, and the Stop writes to the renamed file.
TEST_F(RenameTest, ThePeriodRunningAtTheRenameIsRecordedInTheRenamedFile) {
    startAlphaAndBeta();
    clickProject("Alpha");
    tracker_->setActive();
    stepTo(10, 3, 0, [&](int) { idle_.input(); });
    // The rename comes three minutes into the period and clicks Alpha's row again; neither may end
    // the period or start a new one.
    renameAlphaTo("Alpha renamed");
    EXPECT_TRUE(view_.warnings.isEmpty());
    EXPECT_EQ(view_.tip, "Project Alpha renamed currently active");
    EXPECT_EQ(view_.markedRows(), std::vector<int>{1});
    EXPECT_EQ(view_.checkedEntries(), std::vector<int>{1});
    stepTo(10, 6, 0, [&](int) { idle_.input(); });
    tracker_->stopTiming();
    // One record of 6 minutes from 10:00, not two of 3: the period runs on across the rename. With
    // the 5 minutes recorded before, the row shows 11.
    EXPECT_EQ(projectFile("Alpha renamed.csv"), alphaRecords + "#2026-03-02 10:00:00#,6\r\n");
    // The Stop must not bring the old file back by writing to the name the period began under.
    EXPECT_FALSE(projectFileExists("Alpha.csv"));
    EXPECT_EQ(view_.rowText(1, Column::TimeSpent), "0 hrs 11 mins");
}

// From the command line the same rule holds, without a prompt.
TEST_F(RenameTest, ARenameByIdentityAnswersWithTheReason) {
    startAlphaAndBeta();
    const ProjectId beta = *tracker_->catalogue().findTitle("Beta");
    // The refusal comes back as the result's reason, and Beta keeps its title, so the same
    // identity can be renamed on the next line. No row is selected by the test, as the identity
    // alone picks the project.
    EXPECT_EQ(tracker_->renameProject(beta, "Alpha").reason(), "Project Alpha already exists.");
    EXPECT_TRUE(tracker_->renameProject(beta, "Gamma").ok());
    EXPECT_EQ(view_.captions(), QStringList({"Alpha", "Gamma"}));
    EXPECT_TRUE(view_.prompts.isEmpty());
}

} // namespace
} // namespace hourglen
