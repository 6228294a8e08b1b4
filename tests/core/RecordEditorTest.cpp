// SPDX-License-Identifier: MIT
#include "core/RecordEditor.h"
#include "core/Project.h"
#include "core/RecordWriter.h"
#include "core/RegionRead.h"
#include "platform/LocalFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;

// Builds a moment from its civil parts. The time parts default to zero, so at(2008, 8, 15) is
// midnight, the case in which a record is written with its date alone. Nothing is checked here, so
// that the refusal tests can hand years such as 99 and 10000 on to the editor.
Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Moment::fromCivil(CivilTime{year, month, day, hour, minute, second});
}

// googletest builds a new fixture for each test, so no test sees another's directory or faults.
// The editors mostly run on the faulty file system, while the helpers below and the checks go
// round it: faults, hooks and call counts therefore touch the editor's own work and not the
// test's.
class RecordEditing : public ::testing::Test {
protected:
    // Joined without a separator, so it relies on dir.path() ending in one.
    std::string path() const { return dir.path() + "Alpha.csv"; }

    // Written and read with the standard library, apart from the code under test.
    void writeRaw(const std::string& bytes) const {
        // Binary mode keeps every \r and \n as given on platforms that would translate them, and
        // truncation lets a test write over what an earlier round left.
        std::ofstream out(nativePath(path()), std::ios::binary | std::ios::trunc);
        out << bytes;
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // with the failure recorded.
        ASSERT_TRUE(out.good());
    }
    std::string readRaw() const {
        // A file that cannot be opened reads as an empty string here, so a comparison with the
        // expected bytes fails without any check of the stream.
        std::ifstream in(nativePath(path()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Puts the bytes on disk and gives back an editor that has them open. The editor runs on the
    // fixture's faulty file system, so faults that a test sets after this call act on the next
    // edit and leave the opening alone. EXPECT is used because ASSERT needs a function that
    // returns void.
    RecordEditor opened(const std::string& bytes) {
        writeRaw(bytes);
        RecordEditor editor(faulty);
        EXPECT_TRUE(editor.open(path()).ok());
        return editor;
    }

    TempDir dir;
    LocalFileSystem local;
    // Constructed from local, so it has to stay declared after it: members are built in the order
    // of their declaration and destroyed in reverse.
    FaultyFileSystem faulty{local};
};

// Three records in ascending order, 5 + 6 + 7 = 18 minutes in all. The last starts at midnight and
// so has no time part. Several tests count on the sum, the order and the CR LF ends.
const std::string three = "#2008-08-13 10:00:00#,5\r\n"
                          "#2008-08-14 09:00:00#,6\r\n"
                          "#2008-08-15#,7\r\n";

TEST_F(RecordEditing, ReadsRecordsDamagedLinesAndTheirExactText) {
    RecordEditor editor = opened("#2008-08-13 10:00:00#,5\r\n"
                                 " #2008-08-14#,6\r\n"
                                 "#2008-08-15#,-2\n"
                                 "\r\n"
                                 "#2008-08-16#,x");
    // The blank line is no line of the list, as it is none to the loader,
    // but the lines after it keep their numbers in the file.
    ASSERT_EQ(editor.lineCount(), 4u);
    EXPECT_FALSE(editor.line(0).damaged);
    EXPECT_TRUE(editor.line(1).damaged);
    // The leading space is what makes the line damaged, so the text must keep it; the line end is
    // not part of the text.
    EXPECT_EQ(editor.text(1), " #2008-08-14#,6");
    EXPECT_EQ(editor.line(1).number, 2u);
    EXPECT_FALSE(editor.line(2).damaged);
    EXPECT_EQ(editor.line(2).record.minutes, -2);
    EXPECT_TRUE(editor.line(3).damaged);
    EXPECT_EQ(editor.text(3), "#2008-08-16#,x");
    EXPECT_EQ(editor.line(3).number, 5u);
    EXPECT_EQ(editor.recordCount(), 2u);
    // 5 + -2 = 3: negative minutes count, and the 6 on the damaged line does not.
    EXPECT_EQ(editor.totalMinutes(), 3);
    EXPECT_EQ(editor.firstStart(), at(2008, 8, 13, 10));
    EXPECT_EQ(editor.lastStart(), at(2008, 8, 15));
    EXPECT_FALSE(editor.creationLine());
}

TEST_F(RecordEditing, TheCreationRecordAloneCountsAsNoRecord) {
    // Two spellings of the creation record, one with the time alone and one with the date alone;
    // both must be recognised.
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

// One row of an edit table: the file before, the edit, the file after, and the index that the
// written record has in the list once the edit is done, or no value where the edit writes no
// record. The crash test uses only the name, the text before and the edit; it fills the last two
// with placeholders and finds the result by a trial run.
struct EditCase {
    const char* name;
    std::string before;
    std::function<Status(RecordEditor&)> edit;
    std::string after;
    std::optional<std::size_t> written;
};

// The rows fix the rules of an edit. A line that is written ends in CR LF whatever end it
// replaces, and a change never sorts the file anew. In these files a new record goes directly
// behind the last record that starts no later than it, or to the very front if there is none, even
// ahead of a damaged line. When the last record goes, a creation record takes its place, and the
// first record added takes the place of that one.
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
             // The indexes need not ascend.
             return e.removeLines({2, 0});
         },
         "#2008-08-14 09:00:00#,6\r\n", std::nullopt},
        {"delete every record leaves the creation record", three,
         [](RecordEditor& e) {
             // All the indexes mean the list as it was before the call. Were the lines taken out
             // one at a time with the list closing up, index 1 would hit the former third line and
             // index 2 nothing.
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
        // Writes the file anew, so no row depends on what the one before it left.
        RecordEditor editor = opened(c.before);
        const Status status = c.edit(editor);
        ASSERT_TRUE(status.ok()) << status.reason();
        EXPECT_EQ(readRaw(), c.after);
        // The editor's own copy has to follow the disk exactly, because the next edit is worked
        // out from it.
        EXPECT_EQ(editor.content(), c.after);
        // The index counts in the list after the edit: adding behind three records gives 3.
        // Deleting every record gives no value, although a creation record was put in the file.
        EXPECT_EQ(editor.lastWritten(), c.written);
        // Nothing is left beside the project file.
        EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});
        // What the editor shows is what a fresh read of the file gives.
        RecordEditor reread(local);
        ASSERT_TRUE(reread.open(path()).ok());
        // Catches an editor whose bytes are right but whose list or sum, brought up to date after
        // the edit, differs from what parsing those bytes yields.
        EXPECT_EQ(reread.totalMinutes(), editor.totalMinutes());
        EXPECT_EQ(reread.lineCount(), editor.lineCount());
    }
}

// Every form of line end that the readers take, under every kind of edit:
// each row stands for its own line, so an edit changes exactly that line's
// bytes and the rest of the file stays byte for byte as it was.
TEST_F(RecordEditing, EveryLineEndFormUnderEveryEdit) {
    // Letters stand for lines: 1, 2, 3 the file's records (30, 45 and 5
    // minutes), D a damaged line, B a byte order mark; N, A, M, Z and F the
    // lines that the edits write. Everything else stands for itself.
    const auto expand = [](std::string_view pattern) {
        std::string bytes;
        for (const char c : pattern) {
            switch (c) {
            case '1':
                bytes += "#2026-12-01 09:00:00#,30";
                break;
            case '2':
                bytes += "#2026-12-02 10:00:00#,45";
                break;
            case '3':
                bytes += "#2026-12-03 11:00:00#,5";
                break;
            case 'D':
                // Damaged for want of its seconds; F below is the same line with them put in.
                bytes += "#2026-12-02 11:00#,1";
                break;
            case 'B':
                // The mark belongs to the file and not to its first line, so a record added before
                // all goes behind it: B1 becomes BA, a line end, then 1.
                bytes += "\xEF\xBB\xBF";
                break;
            case 'N':
                bytes += "#2026-12-02 10:30:00#,46";
                break;
            case 'A':
                bytes += "#2026-11-30 08:00:00#,10";
                break;
            case 'M':
                bytes += "#2026-12-02 12:00:00#,15";
                break;
            case 'Z':
                bytes += "#2026-12-04 08:00:00#,20";
                break;
            case 'F':
                bytes += "#2026-12-02 11:00:00#,1";
                break;
            default:
                bytes += c;
            }
        }
        return bytes;
    };
    // An edit is tied to its result by position alone: edits[e] must leave Form::after[e].
    struct Edit {
        const char* name;
        std::function<Status(RecordEditor&)> apply;
    };
    // The editor's lines are 1, 2, D and 3, in that order, in every form.
    const Edit edits[] = {
        {"change 2",
         [](RecordEditor& e) { return e.changeRecord(1, at(2026, 12, 2, 10, 30), 46); }},
        {"delete 2", [](RecordEditor& e) { return e.removeLines({1}); }},
        {"add before all", [](RecordEditor& e) { return e.addRecord(at(2026, 11, 30, 8), 10); }},
        {"add between", [](RecordEditor& e) { return e.addRecord(at(2026, 12, 2, 12), 15); }},
        {"add after all", [](RecordEditor& e) { return e.addRecord(at(2026, 12, 4, 8), 20); }},
        {"mend D", [](RecordEditor& e) { return e.mendLine(2, "#2026-12-02 11:00:00#,1"); }},
    };
    // One form of line ends, with the file in the letters of expand. The array holds one result
    // for each entry of edits, so an edit added there needs a larger array and one more string in
    // every row; otherwise the loop below would read past its end.
    struct Form {
        const char* name;
        const char* before;
        // D's line number in the file.
        std::size_t damagedLine;
        // What each edit above leaves, in its order.
        std::array<const char*, 6> after;
    };
    // An edit replaces or removes a line together with its own end and nothing more. In "mixed",
    // deleting 2 takes its whole CR LF; a \n left behind would be a new blank line. In "blank
    // lines", mending D turns "D\n\n3" into "F\r\n\n3": the first \n was D's, the second is the
    // blank line's and stays. Where the last line has no end, adding after it first supplies one,
    // so 3 becomes "3\r\nZ\r\n".
    const Form forms[] = {
        {"LF",
         "1\n2\nD\n3\n",
         3,
         {"1\nN\r\nD\n3\n", "1\nD\n3\n", "A\r\n1\n2\nD\n3\n", "1\n2\nM\r\nD\n3\n",
          "1\n2\nD\n3\nZ\r\n", "1\n2\nF\r\n3\n"}},
        {"CR LF",
         "1\r\n2\r\nD\r\n3\r\n",
         3,
         {"1\r\nN\r\nD\r\n3\r\n", "1\r\nD\r\n3\r\n", "A\r\n1\r\n2\r\nD\r\n3\r\n",
          "1\r\n2\r\nM\r\nD\r\n3\r\n", "1\r\n2\r\nD\r\n3\r\nZ\r\n", "1\r\n2\r\nF\r\n3\r\n"}},
        {"CR alone",
         "1\r2\rD\r3\r",
         3,
         {"1\rN\r\nD\r3\r", "1\rD\r3\r", "A\r\n1\r2\rD\r3\r", "1\r2\rM\r\nD\r3\r",
          "1\r2\rD\r3\rZ\r\n", "1\r2\rF\r\n3\r"}},
        {"mixed",
         "1\r2\r\nD\n3\r",
         3,
         {"1\rN\r\nD\n3\r", "1\rD\n3\r", "A\r\n1\r2\r\nD\n3\r", "1\r2\r\nM\r\nD\n3\r",
          "1\r2\r\nD\n3\rZ\r\n", "1\r2\r\nF\r\n3\r"}},
        {"byte order mark",
         "B1\r\n2\r\nD\r\n3\r\n",
         3,
         {"B1\r\nN\r\nD\r\n3\r\n", "B1\r\nD\r\n3\r\n", "BA\r\n1\r\n2\r\nD\r\n3\r\n",
          "B1\r\n2\r\nM\r\nD\r\n3\r\n", "B1\r\n2\r\nD\r\n3\r\nZ\r\n", "B1\r\n2\r\nF\r\n3\r\n"}},
        {"blank lines",
         "\r\n1\r\n\r\n2\r\nD\n\n3\r\n\r\n",
         5,
         {"\r\n1\r\n\r\nN\r\nD\n\n3\r\n\r\n", "\r\n1\r\n\r\nD\n\n3\r\n\r\n",
          "A\r\n\r\n1\r\n\r\n2\r\nD\n\n3\r\n\r\n", "\r\n1\r\n\r\n2\r\nM\r\nD\n\n3\r\n\r\n",
          "\r\n1\r\n\r\n2\r\nD\n\n3\r\nZ\r\n\r\n", "\r\n1\r\n\r\n2\r\nF\r\n\n3\r\n\r\n"}},
        {"a last line without its end",
         "1\r\n2\r\nD\r\n3",
         3,
         {"1\r\nN\r\nD\r\n3", "1\r\nD\r\n3", "A\r\n1\r\n2\r\nD\r\n3", "1\r\n2\r\nM\r\nD\r\n3",
          "1\r\n2\r\nD\r\n3\r\nZ\r\n", "1\r\n2\r\nF\r\n3"}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string before = expand(form.before);
        {
            // The rows are the file's own lines, as the loader counts them.
            RecordEditor editor = opened(before);
            ASSERT_EQ(editor.lineCount(), 4u);
            const int minutes[] = {30, 45, 0, 5};
            // Index 2 is left out because it is the damaged line; its 0 in the array above only
            // fills the place.
            for (std::size_t i : {0, 1, 3}) {
                EXPECT_FALSE(editor.line(i).damaged) << i;
                EXPECT_EQ(editor.line(i).record.minutes, minutes[i]) << i;
            }
            EXPECT_TRUE(editor.line(2).damaged);
            EXPECT_EQ(editor.text(2), expand("D"));
            EXPECT_EQ(editor.line(2).number, form.damagedLine);
            // 30 + 45 + 5; the minute written on the damaged line stays out.
            EXPECT_EQ(editor.totalMinutes(), 80);
            Project project(local);
            const Status loaded = project.load(dir.path(), "Alpha.csv");
            // The loader names the damaged line in its reason and still has the sum of the good
            // ones, which must agree with the editor's.
            EXPECT_EQ(project.totalMinutes(), 80);
            EXPECT_EQ(loaded.reason().rfind("Line " + std::to_string(form.damagedLine) + " ", 0),
                      0u)
                << loaded.reason();
        }
        for (std::size_t e = 0; e < std::size(edits); ++e) {
            SCOPED_TRACE(edits[e].name);
            // Each edit gets the untouched form again, so the results in the table do not build on
            // one another.
            RecordEditor editor = opened(before);
            const Status done = edits[e].apply(editor);
            ASSERT_TRUE(done.ok()) << done.reason();
            EXPECT_EQ(readRaw(), expand(form.after[e]));
            EXPECT_EQ(editor.content(), readRaw());
        }
    }
}

// The loader refuses a file whose running total leaves the 32-bit range on the
// way, even where the final total is back in range; no edit may make one.
TEST_F(RecordEditing, RefusesAnEditWhoseRunningTotalLeavesTheRange) {
    // The running totals are 2147483000, 2147483000 and 2147482000, which leaves room for 647 more
    // minutes up to the second record and for 1647 after the third. The 1000 minutes of the edits
    // below therefore fit only at the end.
    const std::string before =
        "#2008-08-13#,2147483000\r\n#2008-08-14#,0\r\n#2008-08-15#,-1000\r\n";
    // Each ends in range, at 2147483000, but passes 2147484000 on the way.
    const std::vector<std::function<Status(RecordEditor&)>> edits = {
        [](RecordEditor& e) { return e.addRecord(at(2008, 8, 13, 12), 1000); },
        [](RecordEditor& e) { return e.changeRecord(1, at(2008, 8, 14), 1000); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        RecordEditor editor = opened(before);
        const Status status = edits[i](editor);
        ASSERT_FALSE(status.ok());
        // This wording belongs to the check along the way. A plain refusal of the final total says
        // something else, and here would be the wrong answer, since the final total is in range.
        EXPECT_NE(status.reason().find("On the way through the records"), std::string::npos)
            << status.reason();
        EXPECT_EQ(readRaw(), before);
    }
    // The same minutes after the -1000 keep the running total in range, and
    // the file the editor wrote loads.
    RecordEditor editor = opened(before);
    // 2147482000 + 1000 = 2147483000, so neither the way there nor the end leaves the range.
    ASSERT_TRUE(editor.addRecord(at(2008, 8, 16), 1000).ok());
    Project project(local);
    EXPECT_TRUE(project.load(dir.path(), "Alpha.csv").ok());
    EXPECT_TRUE(project.counted());
    EXPECT_EQ(project.totalMinutes(), 2147483000);
}

TEST_F(RecordEditing, RefusesWhatTheFileCannotHoldAndChangesNothing) {
    // Held in 64 bits so that max + 1 and min - 1 are real values just outside the range and not
    // overflows. Being constexpr, both can be used in the lambdas below without a capture.
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    // The reason is a part of the message that must occur in it, so that each row is refused by
    // its own rule and not by another that happens to apply.
    struct Refusal {
        const char* name;
        std::function<Status(RecordEditor&)> edit;
        const char* reason;
    };
    // Each row breaks one rule. The mending row offers two good records in one text, which is
    // refused because a mended line must be exactly one record.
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
    // The garbage has index 3, the line that the mending row aims at. The records add up to 18, so
    // the row that adds max - 17 comes to max + 1, one minute too many, though max - 17 by itself
    // is a length the file can hold.
    const std::string before = three + "garbage\r\n";
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        RecordEditor editor = opened(before);
        const Status status = r.edit(editor);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.reason().find(r.reason), std::string::npos) << status.reason();
        EXPECT_EQ(readRaw(), before);
        EXPECT_EQ(editor.content(), before);
        // A refused edit must not leave a step behind, or the next undo would take back something
        // that never happened.
        EXPECT_FALSE(editor.canUndo());
    }
    // The edges themselves are in.
    RecordEditor editor = opened("");
    ASSERT_TRUE(editor.addRecord(at(100, 1, 1, 0, 0, 1), max).ok());
    // Both extremes fit in one file, since the total goes from 2147483647 to -1.
    ASSERT_TRUE(editor.addRecord(at(9999, 12, 31, 23, 59, 59), min).ok());
    EXPECT_EQ(readRaw(),
              "#0100-01-01 00:00:01#,2147483647\r\n#9999-12-31 23:59:59#,-2147483648\r\n");
    // A total already out of range may come back toward it.
    writeRaw("#2008-08-13#,2147483647\r\n#2008-08-14#,10\r\n");
    // Opening again replaces all that this editor held, so one editor serves for several files.
    ASSERT_TRUE(editor.open(path()).ok());
    // The file's total is 2147483657, ten over the limit. With 11 minutes it would be eleven over,
    // which is farther away and refused.
    EXPECT_FALSE(editor.changeRecord(1, at(2008, 8, 14), 11).ok());
    // 2147483652 is still over the limit, by five, but nearer to it than before, and so allowed.
    // Without this rule such a file could be brought back only by a single edit that mends it all
    // at once.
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
    // Two lines in one call make one step for undo, not two.
    ASSERT_TRUE(editor.removeLines({1, 2}).ok());
    ASSERT_TRUE(editor.addRecord(at(2008, 9, 1), 1).ok());
    ASSERT_TRUE(editor.undo().ok());
    ASSERT_TRUE(editor.undo().ok());
    // Two undos take back the addition and the whole deletion, but not the change before them.
    EXPECT_EQ(readRaw(), afterChange);
    // 50 + 6 + 7: the sum has to go back along with the text.
    EXPECT_EQ(editor.totalMinutes(), 63);
    ASSERT_TRUE(editor.undo().ok());
    EXPECT_EQ(readRaw(), three);
    EXPECT_EQ(editor.content(), three);
    EXPECT_FALSE(editor.canUndo());
    // With no step left, undo reports a failure and leaves the file as it is.
    EXPECT_FALSE(editor.undo().ok());
    EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});
}

// A file long enough to be read in stretches on several threads: each line
// keeps its number, text, kind and place, with blank lines running across
// every place where the file is cut, and after a change that moves every
// later line.
TEST_F(RecordEditing, ALongFileReadsAsOneReadingInOrder) {
    // What the editor should report for one line, noted while the file is put together and so
    // independent of any parser. The offset counts bytes from the start of the file, and the text
    // has no line end.
    struct Expected {
        std::size_t number;
        std::size_t offset;
        std::string text;
        bool damaged;
        std::int32_t minutes;
    };
    struct Case {
        const char* name;
        std::vector<std::string> ends;
    };
    const Case cases[] = {{"mixed line ends", {"\r\n", "\n", "\r", "\r\n", "\n"}},
                          {"CR alone", {"\r"}}};
    // A little over 3 MiB, and no round number, so that the cuts need not fall on even places.
    constexpr std::size_t size = std::size_t{3} * 1024 * 1024 + 12345;
    const std::size_t stretches = loadRegionsOf(size);
    // Without at least one cut the test would pass and prove nothing about putting the stretches
    // together.
    ASSERT_GT(stretches, 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faulty.clearFaults();
        std::string content;
        std::vector<Expected> expected;
        std::size_t number = 0;
        std::size_t nextCut = 1;
        std::int64_t total = 0;
        // Blank lines up to each place the file is cut at, so that a stretch
        // ends with them and the next begins with a record.
        const auto blanksUpTo = [&](std::size_t place) {
            while (content.size() < place) {
                content += c.ends.front();
                ++number;
            }
        };
        blanksUpTo(64);
        // One line for each minute from a fixed day on, so the starts ascend. The loop stops
        // within about 100 bytes of the size and leaves the rest to the last line, which fills it
        // up exactly.
        for (std::size_t i = 0; content.size() + 100 < size; ++i) {
            // Once the text is within 200 bytes of the next cut, blank lines fill the gap, so no
            // record lies across it.
            if (const std::size_t cut = size * nextCut / stretches;
                nextCut < stretches && content.size() + 200 >= cut) {
                blanksUpTo(cut);
                ++nextCut;
            }
            const std::string& end = c.ends[i % c.ends.size()];
            // A braced list is evaluated from left to right, and the line is not yet in content,
            // so content.size() is the offset at which it will begin. Every 97th line is damaged,
            // beginning with i = 5, then 102.
            Expected line{++number, content.size(), {}, i % 97 == 5, 0};
            if (line.damaged) {
                line.text = "not a record " + std::to_string(i);
            } else {
                line.minutes = static_cast<std::int32_t>(i % 600);
                RecordWriter::append(
                    line.text,
                    Moment::fromDayAndSecond(39448 + static_cast<std::int32_t>(i / 1440),
                                             static_cast<std::int32_t>(i % 1440) * 60),
                    line.minutes);
                // The writer ends each record in CR LF; those two bytes come off so that the line
                // can get the end chosen for it.
                line.text.resize(line.text.size() - 2);
                total += line.minutes;
            }
            content += line.text + end;
            expected.push_back(line);
        }
        // The last line, damaged, ends the file without a line end.
        expected.push_back(
            {++number, content.size(), std::string(size - content.size(), 'x'), true, 0});
        content += expected.back().text;
        ASSERT_EQ(content.size(), size);
        // Every cut inside the file has had its blank lines.
        ASSERT_EQ(nextCut, stretches);

        RecordEditor editor = opened(content);
        // Compares the whole list, in order, with the expected one. Its ASSERTs leave only this
        // lambda, at the first line that differs, which keeps one shift from being reported
        // thousands of times.
        const auto matches = [&](const std::vector<Expected>& lines) {
            ASSERT_EQ(editor.lineCount(), lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(i);
                const RecordEditor::Line line = editor.line(i);
                ASSERT_EQ(line.number, lines[i].number);
                ASSERT_EQ(line.offset, lines[i].offset);
                ASSERT_EQ(editor.text(i), lines[i].text);
                ASSERT_EQ(line.damaged, lines[i].damaged);
                if (!line.damaged) {
                    ASSERT_EQ(line.record.minutes, lines[i].minutes);
                }
            }
        };
        matches(expected);
        std::size_t damaged = 0;
        for (const Expected& line : expected) {
            damaged += line.damaged ? 1 : 0;
        }
        EXPECT_EQ(editor.recordCount(), expected.size() - damaged);
        EXPECT_EQ(editor.totalMinutes(), total);

        // A longer line in the first stretch moves every line after it.
        const std::size_t changed = 7;
        ASSERT_FALSE(expected[changed].damaged);
        // The start is kept, so only the length of the line changes.
        const Moment start = editor.line(changed).record.moment();
        ASSERT_TRUE(editor.changeRecord(changed, start, 1234567).ok());
        std::string written;
        RecordWriter::append(written, start, 1234567);
        const std::size_t endAt = expected[changed].offset + expected[changed].text.size();
        const std::size_t oldEnd = endAt + c.ends[changed % c.ends.size()].size();
        // Signed, as a shorter line would move the rest back. Here the old line has 23 bytes and
        // its \r, 24 in all; the new one has six digits more and CR LF, 31 in all, so the later
        // lines move by 7.
        const std::ptrdiff_t moved = static_cast<std::ptrdiff_t>(written.size()) -
                                     static_cast<std::ptrdiff_t>(oldEnd - expected[changed].offset);
        content.replace(expected[changed].offset, oldEnd - expected[changed].offset, written);
        expected[changed].text = written.substr(0, written.size() - 2);
        expected[changed].minutes = 1234567;
        // Only the offsets move; the numbers stay, since no line came or went.
        for (std::size_t i = changed + 1; i < expected.size(); ++i) {
            expected[i].offset =
                static_cast<std::size_t>(static_cast<std::ptrdiff_t>(expected[i].offset) + moved);
        }
        EXPECT_EQ(readRaw(), content);
        EXPECT_EQ(editor.totalMinutes(), total - (changed % 600) + 1234567);
        matches(expected);
        // Minutes that would take the running total out of the range in a
        // later stretch are refused, and nothing changes.
        EXPECT_FALSE(
            editor.changeRecord(changed, start, std::numeric_limits<std::int32_t>::max()).ok());
        EXPECT_EQ(readRaw(), content);
        matches(expected);
    }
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
        // Gives the undo in the list a step to take back. Otherwise it would fail for having none,
        // and not because of the changed file.
        ASSERT_TRUE(editor.changeRecord(0, at(2008, 8, 13, 10), 50).ok());
        const std::string appended = readRaw() + "#2008-08-16 11:00:00#,9\r\n";
        writeRaw(appended);
        const Status status = edit(editor);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.reason().find("was changed meanwhile"), std::string::npos);
        EXPECT_EQ(readRaw(), appended);
        // The refusal also brings the editor up to date: it now holds the appended record as its
        // fourth line. The earlier undo step is gone, since going back to its text would drop that
        // record.
        EXPECT_EQ(editor.content(), appended);
        EXPECT_EQ(editor.lineCount(), 4u);
        EXPECT_FALSE(editor.canUndo());
        // The next change starts from what the file now holds.
        ASSERT_TRUE(editor.removeLines({0}).ok());
        // The first line is gone and the appended record still there: the edit worked on the new
        // contents.
        EXPECT_EQ(readRaw(), appended.substr(appended.find('\n') + 1));
    }
}

// A Stop that appends while the change is being saved, after its temporary
// file is written and just before it replaces the file: the record is kept,
// and the change refused with its reason.
TEST_F(RecordEditing, ARecordAppendedDuringTheSaveIsKept) {
    const std::vector<std::function<Status(RecordEditor&)>> edits = {
        [](RecordEditor& e) { return e.removeLines({0}); },
        [](RecordEditor& e) { return e.changeRecord(1, at(2008, 8, 14, 9), 60); },
        [](RecordEditor& e) { return e.addRecord(at(2008, 8, 1), 1); },
        [](RecordEditor& e) { return e.undo(); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        RecordEditor editor = opened(three);
        // Undo, at index 3, needs an earlier change to take back. The index is fixed here, so the
        // order of the list above matters.
        if (i == 3) {
            ASSERT_TRUE(editor.removeLines({2}).ok());
        }
        // Worked out before the edit, as the file should stand once the hook has appended its
        // record.
        const std::string appended = readRaw() + "#2008-08-16 11:00:00#,9\r\n";
        // Runs inside the editor's save, just before the next replacement of the file. A
        // comparison made only at the start of the save would miss this append. The hook writes
        // through local, so it does not pass through the faulty file system that is calling it.
        faulty.beforeCall(Primitive::ReplaceFile, 1, [&] {
            ASSERT_TRUE(
                local
                    .writeFile(path(), "#2008-08-16 11:00:00#,9\r\n", FileSystem::WriteMode::Append)
                    .ok());
        });
        const Status status = edits[i](editor);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.reason().find("was changed meanwhile"), std::string::npos)
            << status.reason();
        EXPECT_EQ(readRaw(), appended);
        EXPECT_EQ(editor.content(), appended);
        // The temporary file that was already written has to be removed when the change is
        // refused.
        EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});
    }
}

// A file that had lain unwritten for a while when it was read is vouched for
// by its stamp at the save and not read again; one written just before may
// be written again without its stamp changing, and is compared byte by byte.
// An append changes the stamp either way and is kept.
TEST_F(RecordEditing, OnlyASettledStampSparesTheComparisonAtTheSave) {
    // The reads are those made during the one change, without the one at opening. A settled,
    // unchanged file needs none; an appended one is read for its new contents; one just written is
    // read for the comparison.
    struct Case {
        const char* name;
        bool settled;
        bool appendMeanwhile;
        int readsAtTheSave;
    };
    const Case cases[] = {
        {"settled", true, false, 0},
        {"settled, appended to", true, true, 1},
        {"just written", false, false, 1},
        {"just written, appended to", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faulty.clearFaults();
        writeRaw(three);
        if (c.settled) {
            // Sets the write time back an hour instead of waiting for the file to settle.
            std::filesystem::last_write_time(nativePath(path()),
                                             std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
        }
        RecordEditor editor(faulty);
        ASSERT_TRUE(editor.open(path()).ok());
        if (c.appendMeanwhile) {
            // Through local, so that it stays out of the counts; the append also gives the file a
            // new write time.
            ASSERT_TRUE(
                local
                    .writeFile(path(), "#2008-08-16 11:00:00#,9\r\n", FileSystem::WriteMode::Append)
                    .ok());
        }
        const std::string before = readRaw();
        const int reads = faulty.calls(Primitive::ReadFile);
        const Status status = editor.changeRecord(1, at(2008, 8, 14, 9), 60);
        EXPECT_EQ(faulty.calls(Primitive::ReadFile) - reads, c.readsAtTheSave);
        if (c.appendMeanwhile) {
            ASSERT_FALSE(status.ok());
            EXPECT_NE(status.reason().find("was changed meanwhile"), std::string::npos);
            EXPECT_EQ(readRaw(), before);
            EXPECT_EQ(editor.content(), before);
            // The change was refused, so there is nothing to undo in this row.
            continue;
        }
        ASSERT_TRUE(status.ok()) << status.reason();
        const std::string changed = "#2008-08-13 10:00:00#,5\r\n"
                                    "#2008-08-14 09:00:00#,60\r\n"
                                    "#2008-08-15#,7\r\n";
        EXPECT_EQ(readRaw(), changed);
        // The file was written just now: the next save compares again.
        const int afterSave = faulty.calls(Primitive::ReadFile);
        ASSERT_TRUE(editor.undo().ok());
        // Undo saves by the same way as an edit, comparison included, even though the editor
        // itself wrote the file last.
        EXPECT_EQ(faulty.calls(Primitive::ReadFile) - afterSave, 1);
        EXPECT_EQ(readRaw(), three);
    }
}

TEST_F(RecordEditing, AFailedWriteSaysWhatTheFileHolds) {
    RecordEditor editor = opened(three);
    faulty.failCall(Primitive::WriteFile, 1, "No space left on device.", 10);
    Status status = editor.changeRecord(0, at(2008, 8, 13, 10), 50);
    ASSERT_FALSE(status.ok());
    // Compared in full, since the message has to carry the file system's reason and also tell the
    // user what state the file is in.
    EXPECT_EQ(status.reason(),
              "The change could not be saved: No space left on device. The file is as it was.");
    EXPECT_EQ(readRaw(), three);
    EXPECT_EQ(local.listOrdinaryFiles(dir.path()), std::vector<std::string>{"Alpha.csv"});

    // The file was written only a moment ago, so the save has to read it for the comparison, and
    // that read is the one to fail. The editor is the same one as above and must still work after
    // the failed write.
    faulty.failCall(Primitive::ReadFile, 1, "Permission denied.");
    status = editor.addRecord(at(2008, 8, 16), 1);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.reason(), "Permission denied. Nothing was changed.");
    EXPECT_EQ(readRaw(), three);
    // A failed read must not empty or alter what the editor holds.
    EXPECT_EQ(editor.content(), three);
}

// A crash at any step of the rewrite leaves the old file or the new one,
// whole, for every kind of change.
TEST_F(RecordEditing, ACrashAtEveryStepLeavesTheOldFileOrTheNew) {
    // The garbage line at index 3 gives the mending a target and lets the deletion take a record
    // and a damaged line in one step.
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
            // A run without faults gives the text that counts as the new file below.
            expected = readRaw();
        }
        bool sawOld = false;
        std::size_t steps = 0;
        // Each round lets the edit go one step further before the crash, beginning with none,
        // until it finishes without reaching the crash; that last round ends the loop.
        for (;; ++steps) {
            SCOPED_TRACE("crash after " + std::to_string(steps) + " steps");
            faulty.clearFaults();
            RecordEditor editor = opened(before);
            // Set only after the file is written and opened, so that the steps count from the
            // start of the edit.
            faulty.crashAfterSteps(steps);
            const Status status = c.edit(editor);
            if (!faulty.crashed()) {
                ASSERT_TRUE(status.ok());
                EXPECT_EQ(readRaw(), expected);
                break;
            }
            // The edit reports failure after a crash wherever it fell, even where the file is
            // already the new one.
            EXPECT_FALSE(status.ok());
            // Read with the standard library, which the simulated crash does not affect.
            const std::string content = readRaw();
            EXPECT_TRUE(content == before || content == expected) << content;
            sawOld = sawOld || content == before;
        }
        // More steps than the new file has bytes: the crashes must also fall inside the writing
        // and not just between whole calls.
        EXPECT_GT(steps, expected.size());
        // At least one crash has to come before the replacement; otherwise the either-or check
        // above would have been met by the new file alone.
        EXPECT_TRUE(sawOld);
    }
}

} // namespace
} // namespace hourglen
