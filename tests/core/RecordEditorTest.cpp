// SPDX-License-Identifier: MIT
#include "core/RecordEditor.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;

Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Moment::fromCivil(CivilTime{year, month, day, hour, minute, second});
}

class RecordEditing : public ::testing::Test {
protected:
    std::string path() const { return dir.path() + "Alpha.csv"; }

    // Written and read with the standard library, apart from the code under test.
    void writeRaw(const std::string& bytes) const {
        std::ofstream out(nativePath(path()), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    std::string readRaw() const {
        std::ifstream in(nativePath(path()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    RecordEditor opened(const std::string& bytes) {
        writeRaw(bytes);
        RecordEditor editor(faulty);
        EXPECT_TRUE(editor.open(path()).ok());
        return editor;
    }

    TempDir dir;
    LocalFileSystem local;
    FaultyFileSystem faulty{local};
};

const std::string three = "#2008-08-13 10:00:00#,5\r\n"
                          "#2008-08-14 09:00:00#,6\r\n"
                          "#2008-08-15#,7\r\n";

TEST_F(RecordEditing, ReadsRecordsDamagedLinesAndTheirExactText) {
    RecordEditor editor = opened("#2008-08-13 10:00:00#,5\r\n"
                                 " #2008-08-14#,6\r\n"
                                 "#2008-08-15#,-2\n"
                                 "\r\n"
                                 "#2008-08-16#,x");
    ASSERT_EQ(editor.lineCount(), 5u);
    EXPECT_FALSE(editor.line(0).damaged);
    EXPECT_TRUE(editor.line(1).damaged);
    EXPECT_EQ(editor.text(1), " #2008-08-14#,6");
    EXPECT_FALSE(editor.line(2).damaged);
    EXPECT_EQ(editor.line(2).record.minutes, -2);
    EXPECT_TRUE(editor.line(3).damaged);
    EXPECT_EQ(editor.text(3), "");
    EXPECT_TRUE(editor.line(4).damaged);
    EXPECT_EQ(editor.text(4), "#2008-08-16#,x");
    EXPECT_EQ(editor.recordCount(), 2u);
    EXPECT_EQ(editor.totalMinutes(), 3);
    EXPECT_EQ(editor.firstStart(), at(2008, 8, 13, 10));
    EXPECT_EQ(editor.lastStart(), at(2008, 8, 15));
    EXPECT_FALSE(editor.creationLine());
}

TEST_F(RecordEditing, TheCreationRecordAloneCountsAsNoRecord) {
    for (const std::string creation : {"#00:00:00#,0\r\n", "#1899-12-30#,0\r\n"}) {
        RecordEditor editor = opened(creation);
        EXPECT_EQ(editor.creationLine(), 0u);
        EXPECT_EQ(editor.recordCount(), 0u);
        EXPECT_FALSE(editor.firstStart());
        EXPECT_FALSE(editor.lastStart());
    }
    // Beside a real record it is a record like any other.
    RecordEditor editor = opened("#00:00:00#,0\r\n#2008-08-13#,5\r\n");
    EXPECT_FALSE(editor.creationLine());
    EXPECT_EQ(editor.recordCount(), 2u);
}

struct EditCase {
    const char* name;
    std::string before;
    std::function<Status(RecordEditor&)> edit;
    std::string after;
    std::optional<std::size_t> written;
};

TEST_F(RecordEditing, EachEditChangesOnlyWhatItMeans) {
    const std::vector<EditCase> cases = {
        {"change a record's start and minutes", three,
         [](RecordEditor& e) { return e.changeRecord(1, at(2008, 8, 14, 9, 30, 15), 16); },
         "#2008-08-13 10:00:00#,5\r\n#2008-08-14 09:30:15#,16\r\n#2008-08-15#,7\r\n", 1},
        {"a change to midnight takes the date alone", three,
         [](RecordEditor& e) { return e.changeRecord(0, at(2008, 8, 13), -3); },
         "#2008-08-13#,-3\r\n#2008-08-14 09:00:00#,6\r\n#2008-08-15#,7\r\n", 0},
        {"a change leaves the other lines' line ends and order alone",
         "#2008-08-15#,7\n#2008-08-13#,5\n#2008-08-14#,6",
         [](RecordEditor& e) { return e.changeRecord(1, at(2008, 8, 20), 1); },
         "#2008-08-15#,7\n#2008-08-20#,1\r\n#2008-08-14#,6", 1},
        {"delete several", three,
         [](RecordEditor& e) {
             return e.removeLines({2, 0});
         },
         "#2008-08-14 09:00:00#,6\r\n", std::nullopt},
        {"delete every record leaves the creation record", three,
         [](RecordEditor& e) {
             return e.removeLines({0, 1, 2});
         },
         std::string(RecordWriter::creationRecord), std::nullopt},
        {"add at the start", three,
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 1, 8), 30); },
         "#2008-08-01 08:00:00#,30\r\n" + three, 0},
        {"add in the middle", three,
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14, 8), 30); },
         "#2008-08-13 10:00:00#,5\r\n#2008-08-14 08:00:00#,30\r\n"
         "#2008-08-14 09:00:00#,6\r\n#2008-08-15#,7\r\n",
         1},
        {"add at the end", three,
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 16, 8), 30); },
         three + "#2008-08-16 08:00:00#,30\r\n", 3},
        {"an equal start goes after the one there", three,
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14, 9), 1); },
         "#2008-08-13 10:00:00#,5\r\n#2008-08-14 09:00:00#,6\r\n#2008-08-14 09:00:00#,1\r\n"
         "#2008-08-15#,7\r\n",
         2},
        {"add after a last line without its line end", "#2008-08-13#,5",
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14), 6); },
         "#2008-08-13#,5\r\n#2008-08-14#,6\r\n", 1},
        {"add to a new project takes the creation record's place",
         std::string(RecordWriter::creationRecord),
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14), 6); }, "#2008-08-14#,6\r\n", 0},
        {"add to an empty file", "",
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14), 6); }, "#2008-08-14#,6\r\n", 0},
        {"a damaged line mended", "#2008-08-13#,5\r\n#2008-08-14 10:00#,3\r\n#2008-08-15#,7\r\n",
         [](RecordEditor& e) { return e.mendLine(1, "#2008-08-14 10:00:00#,3"); },
         "#2008-08-13#,5\r\n#2008-08-14 10:00:00#,3\r\n#2008-08-15#,7\r\n", 1},
        {"a damaged line deleted", "#2008-08-13#,5\r\ngarbage\n#2008-08-15#,7",
         [](RecordEditor& e) { return e.removeLines({1}); }, "#2008-08-13#,5\r\n#2008-08-15#,7",
         std::nullopt},
        {"deleting the records beside a damaged line keeps a creation record",
         "#2008-08-13#,5\r\ngarbage\r\n", [](RecordEditor& e) { return e.removeLines({0}); },
         std::string(RecordWriter::creationRecord) + "garbage\r\n", std::nullopt},
        {"a record added before a damaged first line goes first", "garbage\r\n#2008-08-13#,5\r\n",
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 1), 1); },
         "#2008-08-01#,1\r\ngarbage\r\n#2008-08-13#,5\r\n", 0},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordEditor editor = opened(c.before);
        const Status status = c.edit(editor);
        ASSERT_TRUE(status.ok()) << status.reason();
        EXPECT_EQ(readRaw(), c.after);
        EXPECT_EQ(editor.content(), c.after);
        EXPECT_EQ(editor.lastWritten(), c.written);
        // Nothing is left beside the project file.
        EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});
        // What the editor shows is what a fresh read of the file gives.
        RecordEditor reread(local);
        ASSERT_TRUE(reread.open(path()).ok());
        EXPECT_EQ(reread.totalMinutes(), editor.totalMinutes());
        EXPECT_EQ(reread.lineCount(), editor.lineCount());
    }
}

TEST_F(RecordEditing, RefusesWhatTheFileCannotHoldAndChangesNothing) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    struct Refusal {
        const char* name;
        std::function<Status(RecordEditor&)> edit;
        const char* reason;
    };
    const std::vector<Refusal> refusals = {
        {"minutes above 32 bits",
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 16), max + 1); },
         "length must lie between -2147483648 and 2147483647 minutes"},
        {"minutes below 32 bits",
         [](RecordEditor& e) { return e.changeRecord(0, at(2008, 8, 16), min - 1); },
         "length must lie between"},
        {"a start before the year 100",
         [](RecordEditor& e) { return e.addRecord(at(99, 12, 31, 23, 59, 59), 1); },
         "years 100 to 9999"},
        {"a start after the year 9999",
         [](RecordEditor& e) { return e.changeRecord(1, at(10000, 1, 1), 1); },
         "years 100 to 9999"},
        {"a total beyond 32 bits",
         [](RecordEditor& e) { return e.addRecord(at(2008, 8, 16), max - 17); },
         "total would leave the range"},
        {"a mended line that is still no record",
         [](RecordEditor& e) { return e.mendLine(3, "#2008-08-16#,1\r\n#2008-08-17#,1"); },
         "still no record"},
        {"mending a line that is no damaged line",
         [](RecordEditor& e) { return e.mendLine(0, "#2008-08-16#,1"); }, "no such damaged line"},
    };
    const std::string before = three + "garbage\r\n";
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        RecordEditor editor = opened(before);
        const Status status = r.edit(editor);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.reason().find(r.reason), std::string::npos) << status.reason();
        EXPECT_EQ(readRaw(), before);
        EXPECT_EQ(editor.content(), before);
        EXPECT_FALSE(editor.canUndo());
    }
    // The edges themselves are in.
    RecordEditor editor = opened("");
    ASSERT_TRUE(editor.addRecord(at(100, 1, 1, 0, 0, 1), max).ok());
    ASSERT_TRUE(editor.addRecord(at(9999, 12, 31, 23, 59, 59), min).ok());
    EXPECT_EQ(readRaw(),
              "#0100-01-01 00:00:01#,2147483647\r\n#9999-12-31 23:59:59#,-2147483648\r\n");
    // A total already out of range may come back toward it.
    writeRaw("#2008-08-13#,2147483647\r\n#2008-08-14#,10\r\n");
    ASSERT_TRUE(editor.open(path()).ok());
    EXPECT_FALSE(editor.changeRecord(1, at(2008, 8, 14), 11).ok());
    EXPECT_TRUE(editor.changeRecord(1, at(2008, 8, 14), 5).ok());
    // and lines that leave the total as it is can still go.
    writeRaw("#2008-08-13#,2147483647\r\n#2008-08-14#,10\r\ngarbage\r\n");
    ASSERT_TRUE(editor.open(path()).ok());
    EXPECT_TRUE(editor.removeLines({2}).ok());
}

TEST_F(RecordEditing, UndoGoesBackOneChangeAtATime) {
    RecordEditor editor = opened(three);
    ASSERT_TRUE(editor.changeRecord(0, at(2008, 8, 13, 10), 50).ok());
    const std::string afterChange = readRaw();
    ASSERT_TRUE(editor.removeLines({1, 2}).ok());
    ASSERT_TRUE(editor.addRecord(at(2008, 9, 1), 1).ok());
    ASSERT_TRUE(editor.undo().ok());
    ASSERT_TRUE(editor.undo().ok());
    EXPECT_EQ(readRaw(), afterChange);
    EXPECT_EQ(editor.totalMinutes(), 63);
    ASSERT_TRUE(editor.undo().ok());
    EXPECT_EQ(readRaw(), three);
    EXPECT_EQ(editor.content(), three);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.undo().ok());
    EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});
}

// A Stop appends to the file while the records are open; no change or undo
// may write over that record.
TEST_F(RecordEditing, AFileChangedMeanwhileIsReadAgainNotOverwritten) {
    const std::vector<std::function<Status(RecordEditor&)>> edits = {
        [](RecordEditor& e) { return e.undo(); },
        [](RecordEditor& e) { return e.removeLines({0}); },
        [](RecordEditor& e) { return e.addRecord(at(2008, 8, 1), 1); },
    };
    for (const auto& edit : edits) {
        RecordEditor editor = opened(three);
        ASSERT_TRUE(editor.changeRecord(0, at(2008, 8, 13, 10), 50).ok());
        const std::string appended = readRaw() + "#2008-08-16 11:00:00#,9\r\n";
        writeRaw(appended);
        const Status status = edit(editor);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.reason().find("was changed meanwhile"), std::string::npos);
        EXPECT_EQ(readRaw(), appended);
        EXPECT_EQ(editor.content(), appended);
        EXPECT_EQ(editor.lineCount(), 4u);
        EXPECT_FALSE(editor.canUndo());
        // The next change starts from what the file now holds.
        ASSERT_TRUE(editor.removeLines({0}).ok());
        EXPECT_EQ(readRaw(), appended.substr(appended.find('\n') + 1));
    }
}

TEST_F(RecordEditing, AFailedWriteSaysWhatTheFileHolds) {
    RecordEditor editor = opened(three);
    faulty.failCall(Primitive::WriteFile, 1, "No space left on device.", 10);
    Status status = editor.changeRecord(0, at(2008, 8, 13, 10), 50);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.reason(),
              "The change could not be saved: No space left on device. The file is as it was.");
    EXPECT_EQ(readRaw(), three);
    EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});

    faulty.failCall(Primitive::ReadFile, 1, "Permission denied.");
    status = editor.addRecord(at(2008, 8, 16), 1);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.reason(), "Permission denied. Nothing was changed.");
    EXPECT_EQ(readRaw(), three);
    EXPECT_EQ(editor.content(), three);
}

// A crash at any step of the rewrite leaves the old file or the new one,
// whole, for every kind of change.
TEST_F(RecordEditing, ACrashAtEveryStepLeavesTheOldFileOrTheNew) {
    const std::string before = three + "garbage\r\n";
    const std::vector<EditCase> edits = {
        {"change", before, [](RecordEditor& e) { return e.changeRecord(1, at(2008, 8, 14), 1); },
         "", 0},
        {"delete", before,
         [](RecordEditor& e) {
             return e.removeLines({0, 3});
         },
         "", 0},
        {"add", before, [](RecordEditor& e) { return e.addRecord(at(2008, 8, 14, 12), 2); }, "", 0},
        {"mend", before, [](RecordEditor& e) { return e.mendLine(3, "#2008-08-16#,4"); }, "", 0},
    };
    for (const EditCase& c : edits) {
        SCOPED_TRACE(c.name);
        faulty.clearFaults();
        std::string expected;
        {
            RecordEditor editor = opened(before);
            ASSERT_TRUE(c.edit(editor).ok());
            expected = readRaw();
        }
        bool sawOld = false;
        std::size_t steps = 0;
        for (;; ++steps) {
            SCOPED_TRACE("crash after " + std::to_string(steps) + " steps");
            faulty.clearFaults();
            RecordEditor editor = opened(before);
            faulty.crashAfterSteps(steps);
            const Status status = c.edit(editor);
            if (!faulty.crashed()) {
                ASSERT_TRUE(status.ok());
                EXPECT_EQ(readRaw(), expected);
                break;
            }
            EXPECT_FALSE(status.ok());
            const std::string content = readRaw();
            EXPECT_TRUE(content == before || content == expected) << content;
            sawOld = sawOld || content == before;
        }
        EXPECT_GT(steps, expected.size());
        EXPECT_TRUE(sawOld);
    }
}

} // namespace
} // namespace hourglen
