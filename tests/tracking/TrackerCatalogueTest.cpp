// SPDX-License-Identifier: MIT
#include "TrackerFixture.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace hourglen {
namespace {

using Column = FakeView::Column;
using Primitive = FaultyFileSystem::Primitive;

// Fills both date columns of a project without records, whether it is newly made or its file could
// not be read.
const QString unsetDate = QStringLiteral("--/--/-- --:--");

// Adds a way to compare the view and the folder before and after a command, and shortcuts for
// setups that several tests share. A refusal test finishes its setup, takes a snapshot, runs the
// command and compares. Warnings and confirmations are not part of the snapshot, so tests check
// them on their own.
class CatalogueTest : public TrackerFixture {
protected:
    // The state that nothing may have changed after a refused command.
    struct Snapshot {
        std::vector<FakeView::Row> rows;
        std::vector<FakeView::MenuEntry> menu;
        // Names without contents: a test that must know a file was not overwritten has to read it
        // as well.
        std::vector<std::string> files;
        // The four flags stand in the order in which snapshot() lists its initialisers; swapping
        // two of them here would compile and mix them up.
        bool dash;
        bool active;
        bool stop;
        bool del;

        // Rows and menu entries are compared in order, by the fields named here. std::equal gets
        // both ends of both ranges, so lists of different length come out unequal instead of being
        // read past the end.
        bool operator==(const Snapshot& other) const {
            const auto sameRows = std::equal(
                rows.begin(), rows.end(), other.rows.begin(), other.rows.end(),
                [](const FakeView::Row& a, const FakeView::Row& b) {
                    return a.texts == b.texts && a.marker == b.marker && a.selected == b.selected;
                });
            const auto sameMenu =
                std::equal(menu.begin(), menu.end(), other.menu.begin(), other.menu.end(),
                           [](const FakeView::MenuEntry& a, const FakeView::MenuEntry& b) {
                               return a.caption == b.caption && a.checked == b.checked;
                           });
            return sameRows && sameMenu && files == other.files && dash == other.dash &&
                   active == other.active && stop == other.stop && del == other.del;
        }
    };

    // Copies the view's state by value, so that a later command cannot change a snapshot already
    // taken. The empty braces leave the file names to be filled in below.
    Snapshot snapshot() const {
        Snapshot s{view_.rows,         view_.menu,          {},
                   view_.dashVisible,  view_.activeEnabled, view_.stopEnabled,
                   view_.deleteEnabled};
        // Before the first project the folder may be missing, and iterating over it would throw. A
        // missing folder thus gives the same snapshot as an empty one.
        if (std::filesystem::exists(nativePath(projectsDir_))) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(nativePath(projectsDir_))) {
                s.files.push_back(entry.path().filename().string());
            }
            // A directory iterator promises no order, so without sorting two snapshots of the same
            // folder could differ.
            std::sort(s.files.begin(), s.files.end());
        }
        return s;
    }

    // Four projects, each with one record, the one at `active` made active
    // and timed for six minutes.
    void startFourWithActive(int active) {
        // The files have to be there before startTracker(), which loads them. Their positions
        // follow the folder's listing, so tests read the title from the row instead of assuming
        // that P2 stands second.
        for (const char* name : {"P1", "P2", "P3", "P4"}) {
            writeProjectFile(std::string(name) + ".csv", "#2026-03-01 09:00:00#,1\r\n");
        }
        // Set before timing starts, because this moment becomes the start of the record: 10:00:00
        // here.
        setTime(10, 0, 0);
        startTracker();
        view_.clickRow(active);
        tracker_->selectionClicked();
        tracker_->setActive();
        // Five minutes without input would start the idle pause, so input at the steps keeps the
        // whole six minutes counted.
        stepTo(10, 6, 0, [&](int) { idle_.input(); });
    }

    // The answer is queued first because deleteProject() asks its question within the call.
    void deleteConfirmed(const QString& title) {
        clickProject(title);
        view_.confirmAnswers.push_back(true);
        tracker_->deleteProject();
    }
};

TEST_F(CatalogueTest, LoadKeepsListingOrderAndSkipsWhatIsNoProject) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,90\r\n#2026-03-02 08:30:00#,45\r\n");
    // The extension counts in capitals too, and a record may give a date without a time: the test
    // ends by expecting no warnings.
    writeProjectFile("Notes.CSV", "#2026-02-01#,10\r\n");
    // Its title is the empty string, which is what remains once the four characters of the
    // extension are cut off.
    writeProjectFile(".csv", "#2026-02-01#,1\r\n");
    writeProjectFile("notes.txt", "x");
    writeProjectFile("notes.csv.bak", "x");
    writeProjectFile("csv", "x");
    // A folder named like a project file must not be taken for one.
    std::filesystem::create_directories(nativePath(projectsDir_ + "old.csv"));
    startTracker();

    std::vector<std::string> expected;
    // The expected order comes from the listing itself, since the order in which a folder lists
    // its files depends on the system.
    for (const std::string& name : disk_.listOrdinaryFiles(projectsDir_)) {
        if (name == "Alpha.csv" || name == "Notes.CSV" || name == ".csv") {
            expected.push_back(name.substr(0, name.size() - 4));
        }
    }
    // ".csv" counts where the folder lists it: Wine marks a name that starts
    // with a dot hidden, as Windows does not, and hidden files are no projects.
    ASSERT_GE(expected.size(), 2u);
    // Asserted rather than expected, because the loop below indexes the projects by this size.
    ASSERT_EQ(tracker_->catalogue().projects().size(), expected.size());
    ASSERT_EQ(view_.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto title = QString::fromStdString(expected[i]);
        EXPECT_EQ(tracker_->catalogue().projects()[i].title(), expected[i]);
        // Rows count from 1 while the vectors count from 0, hence the added one.
        EXPECT_EQ(view_.rowText(static_cast<int>(i) + 1, Column::Project), title);
        EXPECT_EQ(view_.menu[i].caption, title);
    }
    const int alpha = positionOf("Alpha");
    // 90 and 45 minutes make 135, shown as 2 hrs 15 mins. The dates, day first, are those of the
    // first and the last record.
    EXPECT_EQ(view_.rows[alpha - 1].texts,
              QStringList({"Alpha", "2 hrs 15 mins", "01/03/26 09:00", "02/03/26 08:30"}));
    EXPECT_FALSE(view_.rows[alpha - 1].marker);
    EXPECT_TRUE(view_.dashVisible);
    // Set Active and Delete are enabled as soon as there is a project, even though no row is
    // selected yet; Stop stays off while nothing is timed.
    EXPECT_TRUE(view_.activeEnabled);
    EXPECT_TRUE(view_.deleteEnabled);
    EXPECT_FALSE(view_.stopEnabled);
    EXPECT_EQ(view_.selectedRow(), 0);
    EXPECT_TRUE(view_.warnings.isEmpty());
    EXPECT_TRUE(view_.checkedEntries().empty());
}

// The files are read side by side; rows, menu entries and warnings still come
// one project at a time in listing order.
TEST_F(CatalogueTest, ManyFilesLoadInListingOrderWithTheirWarnings) {
    // The damaged files are 5, 42, 79 and so on up to 264, eight in all. Spread out like this,
    // they would show warnings given in the order in which the readings finish.
    for (int i = 0; i < 300; ++i) {
        // Appended rather than "P" + ...: GCC 12 warns of an overlap that the
        // insert at the front cannot have (-Wrestrict, a known false alarm).
        std::string title = "P";
        title += std::to_string(i);
        writeProjectFile(title + ".csv",
                         i % 37 == 5 ? std::string("damaged\r\n")
                                     : "#2026-03-01 09:00:00#," + std::to_string(i) + "\r\n");
    }
    startTracker();
    QStringList titles;
    QStringList warnings;
    for (const std::string& name : disk_.listOrdinaryFiles(projectsDir_)) {
        // Dropping the P leaves the number, and std::stoi stops at the dot: "P42.csv" gives 42,
        // one of the damaged files.
        const int i = std::stoi(name.substr(1));
        titles << QString::fromStdString(name.substr(0, name.size() - 4));
        if (i % 37 == 5) {
            warnings << QString::fromStdString("Could not open project " + projectsDir_ + name +
                                               ". Project format invalid. Line 1 could not be "
                                               "read; it holds no record.");
        }
    }
    ASSERT_EQ(view_.rows.size(), 300u);
    EXPECT_EQ(view_.captions(), titles);
    EXPECT_EQ(view_.warnings, warnings);
    for (int k = 1; k <= 300; ++k) {
        const std::string& title =
            tracker_->catalogue().projects()[static_cast<std::size_t>(k - 1)].title();
        EXPECT_EQ(view_.rowText(k, Column::Project), titles[k - 1]);
        EXPECT_EQ(title, titles[k - 1].toStdString());
        const int i = std::stoi(title.substr(1));
        // A damaged file holds no readable record, so its row shows 0 minutes whatever its number;
        // P43 shows 43.
        EXPECT_EQ(view_.rowText(k, Column::TimeSpent),
                  QString::fromStdString(formatMinutes(i % 37 == 5 ? 0 : i)));
    }
}

// An empty file counts as a failed reading, yet its project stays on the list and in the menu with
// no time and no dates.
TEST_F(CatalogueTest, UnreadableFileWarnsAndKeepsItsPlace) {
    writeProjectFile("Broken.csv", "");
    startTracker();
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_EQ(view_.warnings.front(),
              QString::fromStdString("Could not open project " + projectsDir_ +
                                     "Broken.csv. Project format invalid. It holds no record."));
    EXPECT_EQ(view_.rows.at(0).texts,
              QStringList({"Broken", "0 hrs 0 mins", unsetDate, unsetDate}));
    EXPECT_EQ(view_.captions(), QStringList({"Broken"}));
}

// A folder that does not exist yet is no error: loading gives empty lists and no warning, and the
// commands that need a project stay off.
TEST_F(CatalogueTest, MissingFolderGivesAnEmptyCatalogue) {
    startTracker();
    EXPECT_TRUE(view_.rows.empty());
    EXPECT_TRUE(view_.menu.empty());
    EXPECT_FALSE(view_.dashVisible);
    EXPECT_FALSE(view_.activeEnabled);
    EXPECT_FALSE(view_.stopEnabled);
    EXPECT_FALSE(view_.deleteEnabled);
    EXPECT_TRUE(view_.warnings.isEmpty());
    EXPECT_EQ(view_.total, "0 hrs 0 mins");
}

// Positions are 16-bit: the catalogue takes the first 32,767 project files and
// says that it left the rest out, and New Project refuses once it is full.
TEST_F(CatalogueTest, CatalogueStopsAtTheLastPosition) {
    std::filesystem::create_directories(nativePath(projectsDir_));
    // Two files more than the 32,767 that fit, so the warning has to count those left out and not
    // just mention them.
    for (int k = 0; k < 32769; ++k) {
        std::ofstream(nativePath(projectsDir_ + std::to_string(k) + ".csv"), std::ios::binary)
            << "#2026-03-01 09:00:00#,1\r\n";
    }
    startTracker();
    EXPECT_EQ(tracker_->catalogue().projects().size(), 32767u);
    EXPECT_EQ(view_.rows.size(), 32767u);
    EXPECT_EQ(view_.menu.size(), 32767u);
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_EQ(view_.warnings.front(),
              QString::fromStdString("Only the first 32767 projects could be loaded; 2 more "
                                     "project files in " +
                                     projectsDir_ + " were left out."));

    // The refusal must come before the file is written; otherwise a project would lie in the
    // folder that the list cannot take.
    newProjectNamed("One more");
    EXPECT_EQ(view_.warnings.back(), "Project One more cannot be created: the list already "
                                     "holds 32767 projects, the most it can hold.");
    EXPECT_FALSE(projectFileExists("One more.csv"));
    EXPECT_EQ(view_.rows.size(), 32767u);

    // The last position must work like the others: 32,767 is the largest value of a signed 16-bit
    // number, so one off by one here would overflow.
    view_.clickRow(32767);
    tracker_->selectionClicked();
    tracker_->setActive();
    EXPECT_EQ(activePosition(), 32767);
    EXPECT_EQ(view_.markedRows(), std::vector<int>{32767});
}

TEST_F(CatalogueTest, FirstProjectCreatesTheFolder) {
    startTracker();
    // Starting alone must not make the folder; that is left to the first project.
    ASSERT_FALSE(std::filesystem::exists(nativePath(projectsDir_)));
    // A mark put in by hand. It still stands at the end, which shows that creating a project does
    // not write the total anew.
    view_.total = QStringLiteral("unchanged");
    newProjectNamed("First");

    EXPECT_EQ(view_.prompts, QStringList({"Enter the name of the project:"}));
    EXPECT_TRUE(projectFileExists("First.csv"));
    EXPECT_EQ(view_.rows.at(0).texts, QStringList({"First", "0 hrs 0 mins", unsetDate, unsetDate}));
    EXPECT_EQ(view_.selectedRow(), 1);
    EXPECT_EQ(view_.captions(), QStringList({"First"}));
    EXPECT_TRUE(view_.dashVisible);
    EXPECT_TRUE(view_.activeEnabled);
    EXPECT_TRUE(view_.deleteEnabled);
    EXPECT_EQ(view_.total, "unchanged");
    EXPECT_TRUE(view_.warnings.isEmpty());

    // The next start finds the new project as it was made.
    FakeView again;
    FakeTicker ticker;
    FakeBackground background;
    // The second tracker shares the disk, clock and settings but has a view of its own, so what
    // that view shows has been loaded anew.
    Tracker restarted(again, again, ticker, background, disk_, clock_, idle_, settings_,
                      projectsDir_);
    restarted.loadProjects();
    // An empty file would bring the warning that it holds no record, so a new project's file must
    // hold something that loads as a project without records.
    EXPECT_TRUE(again.warnings.isEmpty());
    EXPECT_EQ(again.rows.at(0).texts, QStringList({"First", "0 hrs 0 mins", unsetDate, unsetDate}));
}

TEST_F(CatalogueTest, NewProjectWhileActiveIsAppendedAndSelected) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    clickProject("Alpha");
    tracker_->setActive();
    // The extension is added even to a name that already ends in it, and the title loses just the
    // last one: "abc.csv" is stored as "abc.csv.csv".
    newProjectNamed("abc.csv");
    EXPECT_TRUE(projectFileExists("abc.csv.csv"));
    EXPECT_EQ(view_.rowText(2, Column::Project), "abc.csv");
    // The selection moves to the new project, while marker, check mark and timing stay with the
    // first. Set Active is enabled again because the selected project is not the active one.
    EXPECT_EQ(view_.selectedRow(), 2);
    EXPECT_FALSE(view_.rows[0].selected);
    EXPECT_EQ(view_.markedRows(), std::vector<int>{1});
    EXPECT_EQ(view_.checkedEntries(), std::vector<int>{1});
    EXPECT_EQ(activePosition(), 1);
    EXPECT_TRUE(view_.activeEnabled);
    EXPECT_TRUE(view_.stopEnabled);
}

// An empty name counts as no request at all, so it brings no warning either.
TEST_F(CatalogueTest, EmptyNameChangesNothing) {
    startTracker();
    const Snapshot before = snapshot();
    newProjectNamed("");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(view_.warnings.isEmpty());
}

TEST_F(CatalogueTest, ExistingNameIsRefusedAlsoForAFileThatCameLater) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    // Written after loading, so the catalogue does not know it and the name can be found taken
    // only in the folder. The snapshot comes later and already includes this file.
    writeProjectFile("Later.csv", "#2026-03-01 09:00:00#,5\r\n");
    const Snapshot before = snapshot();
    newProjectNamed("Alpha");
    newProjectNamed("Later");
    EXPECT_EQ(view_.warnings,
              QStringList({"Project Alpha already exists.", "Project Later already exists."}));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(tracker_->catalogue().projects().size(), 1u);
    // The snapshot compares names alone, so the contents are read here to show that the refused
    // command did not overwrite the file.
    EXPECT_EQ(projectFile("Alpha.csv"), "#2026-03-01 09:00:00#,5\r\n");
}

// A name to try and the end of the warning expected for it, from the colon on.
struct BadName {
    QString name;
    QString why;
};

// Names the case in the test's output by the name tried.
void PrintTo(const BadName& bad, std::ostream* out) {
    *out << '"' << bad.name.toStdString() << '"';
}

class BadNameTest : public CatalogueTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(BadNameTest, IsRefusedWithAWarningThatSaysWhy) {
    // With the folder already there, nothing but the name can stand in the way of creating the
    // project.
    std::filesystem::create_directories(nativePath(projectsDir_));
    startTracker();
    const Snapshot before = snapshot();
    newProjectNamed(GetParam().name);
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_EQ(view_.warnings.front(), QStringLiteral("Project ") + GetParam().name +
                                          QStringLiteral(" cannot be created: ") + GetParam().why);
    EXPECT_TRUE(snapshot() == before);
}

// Puts the character between two letters: '*' gives the name a*b and a reason that quotes the
// asterisk.
BadName forbidden(char c) {
    return {QStringLiteral("a") + QLatin1Char(c) + QStringLiteral("b"),
            QStringLiteral("a file name cannot hold the character \"") + QLatin1Char(c) +
                QStringLiteral("\".")};
}

// The base is the part before the dot, without spaces at its end and in the case typed: "nul
// .notes" is refused for "nul".
BadName device(const QString& name, const QString& base) {
    return {name,
            QStringLiteral("Windows keeps the name ") + base + QStringLiteral(" for a device.")};
}

const QString noControl = QStringLiteral("a file name cannot hold control characters.");

// Linux itself would bar just the slash among these nine; the same refusal is expected there, as
// the test makes no difference between platforms.
INSTANTIATE_TEST_SUITE_P(ForbiddenCharacters, BadNameTest,
                         ::testing::Values(forbidden('\\'), forbidden('/'), forbidden(':'),
                                           forbidden('*'), forbidden('?'), forbidden('"'),
                                           forbidden('<'), forbidden('>'), forbidden('|')));

// DEL and U+0085 are control characters above the range below 0x20, so a check for that range
// alone would let them through.
INSTANTIATE_TEST_SUITE_P(ControlCharacters, BadNameTest,
                         ::testing::Values(BadName{QStringLiteral("tab\there"), noControl},
                                           BadName{QStringLiteral("two\nlines"), noControl},
                                           BadName{QStringLiteral("del\x7f"), noControl},
                                           BadName{QString(QChar(0x85)), noControl}));

// Windows takes the superscript digits for port numbers too, so COM¹ is kept for a device just as
// COM1 is.
INSTANTIATE_TEST_SUITE_P(
    DeviceNames, BadNameTest,
    ::testing::Values(device("CON", "CON"), device("con", "con"), device("Prn", "Prn"),
                      device("aux", "aux"), device("NUL.txt", "NUL"), device("nul .notes", "nul"),
                      device("COM1", "COM1"), device("com9.log", "com9"), device("LPT1", "LPT1"),
                      device("lpt9", "lpt9"),
                      device(QStringLiteral("COM\u00B9"), QStringLiteral("COM\u00B9")),
                      device(QStringLiteral("lpt\u00B3.x"), QStringLiteral("lpt\u00B3"))));

class GoodNameTest : public CatalogueTest, public ::testing::WithParamInterface<QString> {};

TEST_P(GoodNameTest, IsCreated) {
    std::filesystem::create_directories(nativePath(projectsDir_));
    startTracker();
    newProjectNamed(GetParam());
    EXPECT_TRUE(view_.warnings.isEmpty()) << view_.warnings.join("\n").toStdString();
    EXPECT_TRUE(projectFileExists(GetParam().toStdString() + ".csv"));
    EXPECT_EQ(view_.rowText(1, Column::Project), GetParam());
}

// Each misses a device name narrowly: a second digit, a zero, no digit, more letters or a space in
// front. The last one shows that spaces around a name are kept in title and file name.
INSTANTIATE_TEST_SUITE_P(NearDeviceNames, GoodNameTest,
                         ::testing::Values("CONSOLE", "COM10", "COM0", "LPT", "xnul", "my con",
                                           " aux", "Café ünicode", "  spaced  "));

TEST_F(CatalogueTest, FolderThatCannotBeMadeShowsWhyAndAddsNothing) {
    startTracker();
    // Set after the start, so that the failure meets the New Project command. The text given here
    // must reach the user unchanged after the colon.
    fileSystem_.failCall(Primitive::CreateDirectory, 1, "No permission.");
    const Snapshot before = snapshot();
    newProjectNamed("First");
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_EQ(view_.warnings.front(), "Project First could not be created: No permission.");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(tracker_->catalogue().projects().empty());
}

TEST_F(CatalogueTest, FileThatCannotBeWrittenShowsWhyAndAddsNothing) {
    std::filesystem::create_directories(nativePath(projectsDir_));
    startTracker();
    fileSystem_.failCall(Primitive::WriteFile, 1, "The disk is full.");
    const Snapshot before = snapshot();
    newProjectNamed("First");
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_EQ(view_.warnings.front(), "Project First could not be created: The disk is full.");
    // The snapshot lists the folder, so a partly written file left behind would fail the test
    // here.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(tracker_->catalogue().projects().empty());
    EXPECT_FALSE(view_.dashVisible);
}

TEST_F(CatalogueTest, TooLongNameShowsTheSystemsReason) {
    std::filesystem::create_directories(nativePath(projectsDir_));
    startTracker();
    // With the extension the name has 304 characters, beyond the 255 that common file systems
    // allow. The wording of the refusal differs between systems, so only the start of the warning
    // is checked.
    newProjectNamed(QString(300, QLatin1Char('x')));
    ASSERT_EQ(view_.warnings.size(), 1);
    EXPECT_TRUE(view_.warnings.front().startsWith("Project xxx"))
        << view_.warnings.front().toStdString();
    EXPECT_TRUE(view_.rows.empty());
}

// Both positions count from 1 in the list as it stands before the deletion.
struct DeleteCase {
    int active;
    int deleted;
};

class DeleteAroundActiveTest : public CatalogueTest,
                               public ::testing::WithParamInterface<DeleteCase> {};

// Deleting before, behind and just before the active position: the marker, the
// check mark and the record all stay with the active project.
TEST_P(DeleteAroundActiveTest, KeepsTimingOnTheSameProject) {
    const DeleteCase& c = GetParam();
    startFourWithActive(c.active);
    // Both titles are read before the deletion, which shifts the rows behind the deleted one.
    const QString active = view_.rowText(c.active, Column::Project);
    const QString deleted = view_.rowText(c.deleted, Column::Project);
    view_.clickRow(c.deleted);
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();

    EXPECT_FALSE(projectFileExists(deleted.toStdString() + ".csv"));
    EXPECT_EQ(view_.rows.size(), 3u);
    EXPECT_EQ(view_.menu.size(), 3u);
    EXPECT_EQ(tracker_->catalogue().projects().size(), 3u);
    // With 4 active and 2 deleted the active project moves up to 3; with 2 active and 4 deleted it
    // stays at 2.
    const int expected = c.active > c.deleted ? c.active - 1 : c.active;
    EXPECT_EQ(activePosition(), expected);
    EXPECT_EQ(positionOf(active), expected);
    EXPECT_EQ(view_.markedRows(), std::vector<int>{expected});
    EXPECT_EQ(view_.checkedEntries(), std::vector<int>{expected});
    // Rows, menu and catalogue are kept as separate lists, so each must have dropped the same
    // project.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(view_.menu[k - 1].caption, view_.rowText(k, Column::Project));
        EXPECT_EQ(tracker_->catalogue().projects()[k - 1].title(),
                  view_.rowText(k, Column::Project).toStdString());
    }

    tracker_->stopTiming();
    // Timing ran from 10:00 to 10:06, so six minutes are added to the active project's own file. A
    // position not moved along with the deletion would put them in a neighbour's.
    EXPECT_EQ(projectFile(active.toStdString() + ".csv"),
              "#2026-03-01 09:00:00#,1\r\n#2026-03-02 10:00:00#,6\r\n");
}

INSTANTIATE_TEST_SUITE_P(Positions, DeleteAroundActiveTest,
                         ::testing::Values(DeleteCase{4, 2}, DeleteCase{2, 4}, DeleteCase{2, 1},
                                           DeleteCase{3, 4}));

TEST_F(CatalogueTest, DeletingTheActiveProjectIsRefused) {
    startFourWithActive(2);
    view_.clickRow(2);
    tracker_->selectionClicked();
    const Snapshot before = snapshot();
    tracker_->deleteProject();
    EXPECT_EQ(view_.warnings, QStringList({"The currently selected project is active. Stop the "
                                           "project before deleting it."}));
    // The refusal comes before the question: the user is not asked to confirm what cannot be done.
    EXPECT_TRUE(view_.confirmations.isEmpty());
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(CatalogueTest, ProjectMadeActiveWhileTheQuestionIsOpenIsNotDeleted) {
    startFourWithActive(1);
    const QString second = view_.rowText(2, Column::Project);
    // The tray can still be used while the question is open. The project was not active when the
    // command began, so the tracker has to check again after the answer, even though that answer
    // is yes.
    view_.whileConfirming = [&] { pickInTray(2); };
    deleteConfirmed(second);
    EXPECT_EQ(view_.warnings, QStringList({"The currently selected project is active. Stop the "
                                           "project before deleting it."}));
    EXPECT_TRUE(projectFileExists(second.toStdString() + ".csv"));
    EXPECT_EQ(activePosition(), 2);
    EXPECT_EQ(view_.rows.size(), 4u);
}

TEST_F(CatalogueTest, DeleteAsksFirstAndCancelKeepsEverything) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    clickProject("Alpha");
    const Snapshot before = snapshot();
    view_.confirmAnswers.push_back(false);
    tracker_->deleteProject();
    EXPECT_EQ(view_.confirmations,
              QStringList({"Are you sure you want to delete the project Alpha? All time "
                           "information for this project will be lost."}));
    EXPECT_TRUE(snapshot() == before);
}

// Deleting the last project must leave the view as a start without projects does: lists empty,
// dash hidden and commands disabled.
TEST_F(CatalogueTest, DeletingTheOnlyProjectEmptiesEverything) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    clickProject("Alpha");
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();
    EXPECT_TRUE(view_.rows.empty());
    EXPECT_TRUE(view_.menu.empty());
    EXPECT_TRUE(tracker_->catalogue().projects().empty());
    EXPECT_FALSE(view_.dashVisible);
    EXPECT_FALSE(view_.activeEnabled);
    EXPECT_FALSE(view_.stopEnabled);
    EXPECT_FALSE(view_.deleteEnabled);
    EXPECT_FALSE(projectFileExists("Alpha.csv"));
}

// Delete is enabled without a selected row, so the command itself has to cope with that and return
// before it asks.
TEST_F(CatalogueTest, DeleteWithoutASelectedRowDoesNothing) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    const Snapshot before = snapshot();
    tracker_->deleteProject();
    EXPECT_TRUE(view_.confirmations.isEmpty());
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(CatalogueTest, FileAlreadyGoneStillTakesTheProjectOff) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    writeProjectFile("Beta.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    // Removed without the tracker's knowledge. What the deletion is for has already happened, so
    // it brings no warning and the project still leaves the list.
    std::filesystem::remove(nativePath(projectsDir_ + "Alpha.csv"));
    deleteConfirmed("Alpha");
    EXPECT_TRUE(view_.warnings.isEmpty());
    // Position 0 means that the title is not on the list.
    EXPECT_EQ(positionOf("Alpha"), 0);
    EXPECT_EQ(view_.captions(), QStringList({"Beta"}));
}

TEST_F(CatalogueTest, FileThatCannotBeRemovedShowsWhyAndStays) {
    writeProjectFile("Alpha.csv", "#2026-03-01 09:00:00#,5\r\n");
    startTracker();
    fileSystem_.failCall(Primitive::RemoveFile, 1, "The file is in use.");
    clickProject("Alpha");
    // Taken after the click, so that the selection it makes does not count as a change.
    const Snapshot before = snapshot();
    view_.confirmAnswers.push_back(true);
    tracker_->deleteProject();
    EXPECT_EQ(view_.warnings,
              QStringList({"Project Alpha could not be deleted: The file is in use."}));
    // The project must stay listed as long as its file exists; otherwise it would be gone from the
    // list and come back at the next start.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(tracker_->catalogue().projects().size(), 1u);
}

} // namespace
} // namespace hourglen
