// SPDX-License-Identifier: MIT
#include "core/Project.h"
#include "core/RecordWriter.h"
#include "core/RegionRead.h"
#include "platform/LocalFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {
namespace {

using Primitive = FaultyFileSystem::Primitive;
using namespace std::literals;

Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Moment::fromCivil(CivilTime{year, month, day, hour, minute, second});
}

class ManualClock final : public Clock {
public:
    void set(CivilTime time) { time_ = time; }
    CivilTime localNow() const override { return time_; }

private:
    CivilTime time_{2008, 8, 13, 10, 15, 0};
};

// The failures that loading reported, in order.
struct LoadFailures {
    std::vector<std::string> texts;
};

class ProjectFile : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path() + name; }

    // Written and read with the standard library, apart from the code under test.
    void writeRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream out(nativePath(path(name)), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    std::string readRaw(const std::string& name) const {
        std::ifstream in(nativePath(path(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    Project loaded(const std::string& name) {
        Project project(faulty);
        const Status status = project.load(dir.path(), name);
        if (!status.ok()) {
            messages.texts.push_back(status.reason());
        }
        return project;
    }

    // Set Active at `start` and Stop with `mins`.
    Status period(Project& project, CivilTime start, std::int32_t mins) {
        clock.set(start);
        project.markActive(clock);
        return project.addTime(mins);
    }

    TempDir dir;
    LocalFileSystem local;
    FaultyFileSystem faulty{local};
    LoadFailures messages;
    ManualClock clock;
};

// The warning for a project whose other records are read and counted.
std::string leftOut(const std::string& fileName, std::size_t line, std::size_t more) {
    return more == 0
               ? "Line " + std::to_string(line) + " of project file " + fileName +
                     " could not be read and is left out; the other records of the "
                     "project are counted."
               : "Line " + std::to_string(line) + " and " + std::to_string(more) +
                     (more == 1 ? " more line" : " more lines") + " of project file " + fileName +
                     " could not be read and are left out; the other records of the "
                     "project are counted.";
}

std::string invalid(const std::string& fileName) {
    return "Could not open project " + fileName + ". Project format invalid.";
}

TEST_F(ProjectFile, ANewProjectHoldsTheCreationRecordAlone) {
    Project project(faulty);
    ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
    EXPECT_EQ(project.title(), "Alpha");
    EXPECT_EQ(project.fileName(), path("Alpha.csv"));
    EXPECT_EQ(readRaw("Alpha.csv"), "#00:00:00#,0\r\n");
    EXPECT_FALSE(local.isOrdinaryFile(path("Alpha.csv.tmp")));

    const Project again = loaded("Alpha.csv");
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(again.totalMinutes(), 0);
    EXPECT_EQ(again.dateStarted(), Moment());
    EXPECT_EQ(again.lastActive(), Moment());
    for (const Moment from : {Moment(), at(2008, 8, 13), at(100, 1, 1), Moment(-5.5)}) {
        std::int32_t sum = -1;
        ASSERT_TRUE(again.minutesSince(from, sum).ok());
        EXPECT_EQ(sum, 0);
    }
}

TEST_F(ProjectFile, CreateRefusesAFileThatIsAlreadyThere) {
    writeRaw("Alpha.csv", "#2008-08-13#,90\r\n");
    Project project(faulty);
    const Status status = project.create(dir.path(), "Alpha");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.reason().find(path("Alpha.csv")), std::string::npos);
    EXPECT_EQ(project.title(), "");
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13#,90\r\n");
    EXPECT_EQ(faulty.calls(Primitive::WriteFile), 0);

    // A directory of that name is no file, but it is not replaced either.
    ASSERT_TRUE(local.createDirectory(path("Beta.csv")).ok());
    Project beta(faulty);
    EXPECT_FALSE(beta.create(dir.path(), "Beta").ok());
    EXPECT_TRUE(local.directoryExists(path("Beta.csv")));
    EXPECT_FALSE(local.isOrdinaryFile(path("Beta.csv.tmp")));
}

TEST_F(ProjectFile, CreateReportsAFailedWriteAndLeavesNoFile) {
    faulty.failCall(Primitive::WriteFile, 1, "No space left on device", 5);
    Project project(faulty);
    const Status status = project.create(dir.path(), "Alpha");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.reason(), "No space left on device");
    EXPECT_FALSE(local.isOrdinaryFile(path("Alpha.csv")));
    EXPECT_FALSE(local.isOrdinaryFile(path("Alpha.csv.tmp")));
}

TEST_F(ProjectFile, PeriodsReplaceTheCreationRecordThenAppend) {
    Project project(faulty);
    ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());

    ASSERT_TRUE(period(project, {2008, 8, 13, 10, 15, 0}, 25).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13 10:15:00#,25\r\n");
    EXPECT_EQ(project.dateStarted(), at(2008, 8, 13, 10, 15, 0));
    EXPECT_EQ(project.lastActive(), at(2008, 8, 13, 10, 15, 0));
    EXPECT_EQ(project.totalMinutes(), 25);

    ASSERT_TRUE(period(project, {2008, 8, 14, 0, 0, 0}, 90).ok());
    ASSERT_TRUE(period(project, {2008, 8, 14, 9, 0, 0}, 0).ok());
    ASSERT_TRUE(period(project, {2008, 8, 14, 9, 30, 0}, -1).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13 10:15:00#,25\r\n"
                                    "#2008-08-14#,90\r\n"
                                    "#2008-08-14 09:00:00#,0\r\n"
                                    "#2008-08-14 09:30:00#,-1\r\n");
    EXPECT_EQ(project.totalMinutes(), 114);
    EXPECT_EQ(project.dateStarted(), at(2008, 8, 13, 10, 15, 0));

    const Project again = loaded("Alpha.csv");
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(again.title(), "Alpha");
    EXPECT_EQ(again.dateStarted(), at(2008, 8, 13, 10, 15, 0));
    EXPECT_EQ(again.lastActive(), at(2008, 8, 14, 9, 30, 0));
    EXPECT_EQ(again.totalMinutes(), 114);
}

TEST_F(ProjectFile, LoadTakesRecordsInFileOrderAndReportsWhatItCannotRead) {
    struct Case {
        const char* name;
        std::string_view content;
        Moment dateStarted;
        Moment lastActive;
        std::int32_t total;
        // What the warning adds to the usual text; nullptr for no warning.
        const char* warning;
        // For a file whose other records count: the first line left out and
        // how many more.
        std::size_t badLine = 0;
        std::size_t moreBadLines = 0;
    };
    const char* const overflow = " The total time leaves the range that can be counted.";
    const Case cases[] = {
        {"creation.csv", "#00:00:00#,0\r\n", Moment(), Moment(), 0, nullptr},
        {"dateform.csv", "#1899-12-30#,0\r\n", Moment(), Moment(), 0, nullptr},
        {"lf.csv", "#2008-08-13#,5\n#2008-08-12 23:00:00#,7\n", at(2008, 8, 13),
         at(2008, 8, 12, 23), 12, nullptr},
        {"noend.csv", "#2008-08-13#,5\r\n#2008-08-14#,-7", at(2008, 8, 13), at(2008, 8, 14), -2,
         nullptr},
        {"empty.csv", "", Moment(), Moment(), 0, " It holds no record."},
        {"garbage.csv", "hello\r\n", Moment(), Moment(), 0,
         " Line 1 could not be read; it holds no record."},
        {"Upper.CSV", "#2008-08-13#,5\r\n", at(2008, 8, 13), at(2008, 8, 13), 5, nullptr},
        // Mend: a line that holds no record hides none of the records after it.
        {"torn.csv", "#2008-08-13#,5\r\n#2008-08-14 10:1", at(2008, 8, 13), at(2008, 8, 13), 5,
         nullptr, 2},
        {"tornmiddle.csv", "#2008-08-13#,5\r\n#2026-12-2\r\n#2008-08-15#,1\r\n", at(2008, 8, 13),
         at(2008, 8, 15), 6, nullptr, 2},
        {"badminutes.csv", "#2008-08-13#,5\r\n#2008-08-14#,x\r\n#2008-08-15#,1\r\n",
         at(2008, 8, 13), at(2008, 8, 15), 6, nullptr, 2},
        {"nuls.csv", "#2008-08-13#,5\r\n\0\0\0\0\r\n#2008-08-15#,1\r\n"sv, at(2008, 8, 13),
         at(2008, 8, 15), 6, nullptr, 2},
        {"twobad.csv", "x\r\n#2008-08-13#,5\r\ny\r\n#2008-08-15#,1\r\n", at(2008, 8, 13),
         at(2008, 8, 15), 6, nullptr, 1, 1},
        // What a hand edit or another editor leaves is read as it was meant.
        {"bom.csv", "\xEF\xBB\xBF#2008-08-13#,5\r\n", at(2008, 8, 13), at(2008, 8, 13), 5, nullptr},
        {"cr.csv", "#2008-08-13#,5\r#2008-08-14#,2\r", at(2008, 8, 13), at(2008, 8, 14), 7,
         nullptr},
        {"blank.csv", "\r\n#2008-08-13#,5\r\n\n\r\n#2008-08-14#,2\r\n\r\n", at(2008, 8, 13),
         at(2008, 8, 14), 7, nullptr},
        {"midnight.csv", "#2008-08-14 00:00:00#,5\r\n#1899-12-30 10:00:00#,1\r\n", at(2008, 8, 14),
         at(1899, 12, 30, 10), 6, nullptr},
        {"spaces.csv", "#2008-08-13# , 5 \r\n#2008-08-14 10:00:00#\t,\t2\r\n", at(2008, 8, 13),
         at(2008, 8, 14, 10), 7, nullptr},
        // A creation record that real records follow stands for no period.
        {"creationfirst.csv", "#00:00:00#,0\r\n#2008-08-13#,5\r\n", at(2008, 8, 13),
         at(2008, 8, 13), 5, nullptr},
        {"over.csv", "#2008-08-13#,2147483647\r\n#2008-08-14#,1\r\n", at(2008, 8, 13),
         at(2008, 8, 13), 2147483647, overflow},
        {"under.csv", "#2008-08-13#,-2147483648\r\n#2008-08-14#,-1\r\n", at(2008, 8, 13),
         at(2008, 8, 13), -2147483647 - 1, overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.name, std::string(c.content));
        messages.texts.clear();
        const Project project = loaded(c.name);
        EXPECT_EQ(project.fileName(), path(c.name));
        EXPECT_EQ(project.title(), std::string(c.name).substr(0, std::string(c.name).size() - 4));
        EXPECT_EQ(project.dateStarted(), c.dateStarted);
        EXPECT_EQ(project.lastActive(), c.lastActive);
        EXPECT_EQ(project.totalMinutes(), c.total);
        if (c.badLine != 0) {
            EXPECT_EQ(messages.texts,
                      std::vector<std::string>{leftOut(path(c.name), c.badLine, c.moreBadLines)});
        } else if (c.warning != nullptr) {
            EXPECT_EQ(messages.texts, std::vector<std::string>{invalid(path(c.name)) + c.warning});
        } else {
            EXPECT_TRUE(messages.texts.empty());
        }
    }
}

// A file long enough to be loaded in two regions: `head`, filler records,
// `middle` starting `ahead` bytes before the regions' nominal boundary, filler
// again, and `tail` at the very end.
struct LongFile {
    const char* name;
    std::string head;
    std::string middle;
    std::size_t ahead;
    std::string tail;
    std::string filler;
    std::int64_t fillerMinutes;
    // Lines that hold no record: the line within head, middle or tail.
    std::vector<std::pair<int, std::size_t>> badLines;
    // Minutes outside the filler (with the overflow warning: those before the
    // middle, and only the filler before it counts), the first and last moment.
    std::int64_t extraMinutes;
    Moment dateStarted;
    Moment lastActive;
    const char* warning; // replaces the bad-line warning when given

    static std::size_t linesIn(const std::string& text) {
        std::size_t lines = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' ||
                (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
                ++lines;
            }
        }
        return lines;
    }
};

TEST_F(ProjectFile, ALongFileLoadsInRegionsAsItReadsInOrder) {
    const std::string record = "#2008-08-13#,1\r\n";
    const std::string tooLong = std::string(6000, 'x') + "\r\n";
    const Moment filled = at(2008, 8, 13);
    const LongFile cases[] = {
        {"boundary.csv",
         "\xEF\xBB\xBF#00:00:00#,0\r\n#00:00:00#,0\r\n",
         "a bad line\r\n#2008-08-14#,x\r\n#2009-01-01 10:00:00#,7\r\n",
         3,
         "#2010-05-05#,3\r\n#2010-05-0",
         record,
         1,
         {{1, 1}, {1, 2}, {2, 2}},
         10,
         filled,
         at(2010, 5, 5),
         nullptr},
        {"later.csv",
         "#2007-01-01#,2\r\n",
         "#2009-01-01#,5\r\n\r\nno record\r\n",
         0,
         "#2010-05-05#,3",
         record,
         1,
         {{1, 3}},
         10,
         at(2007, 1, 1),
         at(2010, 5, 5),
         nullptr},
        {"toolong.csv", "", tooLong, 100, "", record, 1, {{1, 1}}, 0, filled, filled, nullptr},
        // No LF at all: the first region takes the whole file.
        {"cr.csv",
         "#2007-01-01#,2\r",
         "#2009-01-01#,5\r",
         5,
         "#2010-05-05#,3\r",
         "#2008-08-13#,1\r",
         1,
         {},
         10,
         at(2007, 1, 1),
         at(2010, 5, 5),
         nullptr},
        // The first real record lies in the second region.
        {"creations.csv",
         "",
         "#2009-01-01#,5\r\n",
         0,
         "#2010-05-05#,3\r\n",
         "#00:00:00#,0\r\n",
         0,
         {},
         8,
         at(2009, 1, 1),
         at(2010, 5, 5),
         nullptr},
        {"onlycreations.csv",
         "",
         "",
         0,
         "#1899-12-30#,0\r\n",
         "#00:00:00#,0\r\n",
         0,
         {},
         0,
         Moment(),
         Moment(),
         nullptr},
        // Going out of range in the second region stops the total where the
        // reading in order stops it.
        {"over.csv",
         "#2007-01-01#,2147000000\r\n",
         "#2009-01-01#,2000000\r\n#2009-02-02#,99\r\n",
         0,
         "#2010-05-05#,3\r\n",
         record,
         1,
         {},
         2147000000,
         at(2007, 1, 1),
         filled,
         " The total time leaves the range that can be counted."},
    };
    const std::uint64_t size = 2 * loadRegionBytes + 1000;
    for (const LongFile& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.head;
        std::size_t fillers = 0;
        const auto fillTo = [&](std::size_t end) {
            while (bytes.size() + c.filler.size() <= end) {
                bytes += c.filler;
                ++fillers;
            }
            // Blank lines take up the rest.
            bytes.append(end - bytes.size(), c.filler.back());
        };
        fillTo(size / 2 - c.ahead);
        const std::size_t middleLine = LongFile::linesIn(bytes);
        const std::size_t fillersBefore = fillers;
        bytes += c.middle;
        fillTo(size - c.tail.size());
        const std::size_t tailLine = LongFile::linesIn(bytes);
        bytes += c.tail;
        ASSERT_EQ(bytes.size(), size);
        writeRaw(c.name, bytes);

        messages.texts.clear();
        const Project project = loaded(c.name);
        EXPECT_EQ(project.dateStarted(), c.dateStarted);
        EXPECT_EQ(project.lastActive(), c.lastActive);
        std::string warning;
        if (c.warning != nullptr) {
            EXPECT_EQ(project.totalMinutes(),
                      c.extraMinutes + static_cast<std::int64_t>(fillersBefore) * c.fillerMinutes);
            EXPECT_FALSE(project.counted());
            warning = invalid(path(c.name)) + c.warning;
        } else {
            EXPECT_EQ(project.totalMinutes(),
                      c.extraMinutes + static_cast<std::int64_t>(fillers) * c.fillerMinutes);
            if (!c.badLines.empty()) {
                const std::size_t starts[] = {0, middleLine, tailLine};
                const auto [part, line] = c.badLines.front();
                const std::size_t more = c.badLines.size() - 1;
                warning = leftOut(path(c.name), starts[part] + line, more);
            }
        }
        EXPECT_EQ(messages.texts,
                  warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning});

        // The kept minutes come of the same regions and count what a reading
        // in order counts.
        SinceIndex index;
        std::size_t badLines = 0;
        ASSERT_TRUE(project.indexRecords(index, badLines).ok());
        EXPECT_EQ(badLines, c.badLines.size());
        for (const Moment from : {Moment(), at(2007, 1, 1), at(2008, 8, 12), at(2008, 8, 13),
                                  at(2009, 1, 1), at(2010, 1, 1), at(2010, 5, 5)}) {
            std::int32_t fromFile = -1;
            std::int32_t fromIndex = -2;
            const bool counted = project.minutesSince(from, fromFile).ok();
            if (index.since(from, fromIndex)) {
                EXPECT_TRUE(counted);
                EXPECT_EQ(fromIndex, fromFile) << from.days();
            } else {
                // Only minutes that may leave the range are left to the
                // reading in order.
                EXPECT_NE(c.warning, nullptr);
            }
        }
    }
}

TEST_F(ProjectFile, LoadWarnsForAShortNameAndAFileThatCannotBeRead) {
    writeRaw("csv", "#2008-08-13#,5\r\n");
    Project shortName = loaded("csv");
    EXPECT_EQ(shortName.title(), "");
    EXPECT_EQ(shortName.totalMinutes(), 0);

    Project missing = loaded("Missing.csv");
    EXPECT_EQ(missing.title(), "Missing");
    EXPECT_EQ(missing.totalMinutes(), 0);
    EXPECT_EQ(missing.dateStarted(), Moment());

    faulty.failCall(Primitive::ReadChunks, 1, "Permission denied");
    writeRaw("Locked.csv", "#2008-08-13#,5\r\n");
    Project locked = loaded("Locked.csv");
    EXPECT_EQ(locked.totalMinutes(), 0);

    // The failure of one file does not touch the next.
    Project good = loaded("Locked.csv");
    EXPECT_EQ(good.totalMinutes(), 5);

    // The missing file's cause is in the system's own words.
    ASSERT_EQ(messages.texts.size(), 3u);
    EXPECT_EQ(messages.texts[0], invalid(path("csv")));
    const std::string missingStart =
        invalid(path("Missing.csv")) + " Could not read " + path("Missing.csv") + ": ";
    EXPECT_EQ(messages.texts[1].substr(0, missingStart.size()), missingStart);
    EXPECT_GT(messages.texts[1].size(), missingStart.size() + 1);
    EXPECT_EQ(messages.texts[2], invalid(path("Locked.csv")) + " Permission denied.");
}

TEST_F(ProjectFile, ANameOfOnlyTheEndingIsAProjectWithAnEmptyTitle) {
    writeRaw(".csv", "#2008-08-13#,5\r\n");
    Project project = loaded(".csv");
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(project.title(), "");
    EXPECT_EQ(project.totalMinutes(), 5);
}

TEST_F(ProjectFile, AddTimeWritesToTheFileAsItWasFoundWhateverItsLetterCase) {
    writeRaw("Notes.CSV", "#2008-08-13#,5\r\n");
    Project project = loaded("Notes.CSV");
    ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw("Notes.CSV"), "#2008-08-13#,5\r\n#2008-08-14 10:00:00#,3\r\n");
    EXPECT_EQ(project.totalMinutes(), 8);
}

TEST_F(ProjectFile, GetTimeSinceCountsRecordsOfALaterClockMinute) {
    writeRaw("Alpha.csv", "#2008-08-12 23:59:59#,1\r\n"
                          "#2008-08-13#,2\r\n"
                          "#2008-08-13 00:00:59#,4\r\n"
                          "#2008-08-13 00:01:00#,8\r\n"
                          "#2008-08-20 10:00:00#,16\r\n"
                          "#2008-08-01#,32\r\n");
    const Project project = loaded("Alpha.csv");
    struct Case {
        Moment from;
        std::int32_t sum;
    };
    const Case cases[] = {
        {at(2008, 8, 13), 24},
        {at(2008, 8, 13, 0, 0, 30), 24},
        {at(2008, 8, 12, 23, 59, 0), 30},
        {at(2008, 8, 20, 10, 0, 0), 0},
        {Moment(), 63},
        {at(100, 1, 1), 63},
        {at(9999, 12, 31), 0},
    };
    for (const Case& c : cases) {
        std::int32_t sum = -1;
        ASSERT_TRUE(project.minutesSince(c.from, sum).ok());
        EXPECT_EQ(sum, c.sum) << c.from.days();
    }
}

TEST_F(ProjectFile, GetTimeSinceReadsTheFileAsItNowIs) {
    writeRaw("Alpha.csv", "#2008-08-13#,2\r\n");
    const Project project = loaded("Alpha.csv");
    writeRaw("Alpha.csv", "#2008-08-13#,2\r\n#2008-08-14#,3\r\n");
    std::int32_t sum = 0;
    ASSERT_TRUE(project.minutesSince(Moment(), sum).ok());
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(project.totalMinutes(), 2);

    // A record whose moment lies thousands of years after `from` still counts.
    writeRaw("Alpha.csv", "#9999-12-31 23:59:59#,3\r\n");
    ASSERT_TRUE(project.minutesSince(at(100, 1, 1), sum).ok());
    EXPECT_EQ(sum, 3);
}

TEST_F(ProjectFile, GetTimeSinceCountsEveryReadableRecordOrFailsAsAWhole) {
    struct Case {
        const char* content;
        bool ok;
        std::int32_t sum; // 7, the value before the call, when it fails
    };
    const Case cases[] = {
        {"", true, 0},
        // Lines without a record are passed over, as loading passes them over.
        {"#2008-08-13#,2\r\n#2008-08-14#,3\r\n#2008-08-1", true, 5},
        {"#2008-08-13#,2\r\nx\r\n\r\n#2008-08-14#,3\r\n", true, 5},
        {"#2008-08-13#,2147483647\r\n#2008-08-14#,1\r\n", false, 7},
        // Records before `from` are not added, so they cannot overflow the sum.
        {"#2000-01-01#,2147483647\r\n#2008-08-13#,2147483647\r\n", true, 2147483647},
    };
    for (const Case& c : cases) {
        writeRaw("Alpha.csv", c.content);
        Project project = loaded("Alpha.csv");
        std::int32_t sum = 7;
        const Status status = project.minutesSince(at(2001, 1, 1), sum);
        EXPECT_EQ(status.ok(), c.ok) << c.content;
        EXPECT_EQ(sum, c.sum) << c.content;
        if (!c.ok) {
            EXPECT_NE(status.reason().find(path("Alpha.csv")), std::string::npos);
        }
    }

    Project gone = loaded("Alpha.csv");
    ASSERT_TRUE(local.removeFile(path("Alpha.csv")).ok());
    std::int32_t sum = 7;
    const Status status = gone.minutesSince(Moment(), sum);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.reason().rfind("Could not read " + path("Alpha.csv") + ": ", 0), 0u);
    EXPECT_EQ(sum, 7);
}

// The index stands in for minutesSince over a file that has not changed, so
// it must give the same answer for every moment, on records out of order,
// records that share a minute, midnight and negative minutes.
TEST_F(ProjectFile, AnIndexAnswersAsGetTimeSinceReadsTheFile) {
    writeRaw("Alpha.csv", "#2008-08-12 23:59:59#,1\r\n"
                          "#2008-08-13#,2\r\n"
                          "#2008-08-13 00:00:59#,4\r\n"
                          "#2008-08-13 00:01:00#,8\r\n"
                          "#2008-08-20 10:00:00#,16\r\n"
                          "#2008-08-01#,32\r\n"
                          "#2008-08-13 00:01:30#,-3\r\n"
                          "#1899-12-30#,0\r\n");
    const Project project = loaded("Alpha.csv");
    SinceIndex index;
    std::size_t badLines = 9;
    ASSERT_TRUE(project.indexRecords(index, badLines).ok());
    EXPECT_EQ(index.size(), 6u);
    EXPECT_EQ(badLines, 0u);
    const Moment froms[] = {at(2008, 8, 13),
                            at(2008, 8, 13, 0, 0, 30),
                            at(2008, 8, 13, 0, 1, 0),
                            at(2008, 8, 12, 23, 59, 0),
                            at(2008, 8, 20, 10, 0, 0),
                            at(2008, 8, 20, 9, 59, 59),
                            Moment(),
                            at(100, 1, 1),
                            at(9999, 12, 31),
                            at(2008, 8, 1),
                            at(2008, 7, 31, 23, 59, 59)};
    for (const Moment from : froms) {
        std::int32_t fromFile = -1;
        ASSERT_TRUE(project.minutesSince(from, fromFile).ok());
        std::int32_t fromIndex = -2;
        ASSERT_TRUE(index.since(from, fromIndex));
        EXPECT_EQ(fromIndex, fromFile) << from.days();
    }

    // Minutes that could take a reading in file order past the 32-bit range
    // are left to that reading.
    writeRaw("Huge.csv", "#2000-01-01#,2147483647\r\n#2008-08-13#,-5\r\n");
    SinceIndex huge;
    ASSERT_TRUE(loaded("Huge.csv").indexRecords(huge, badLines).ok());
    std::int32_t sum = 7;
    EXPECT_FALSE(huge.since(Moment(), sum));
    EXPECT_EQ(sum, 7);

    // A torn line is passed over by both readings alike.
    writeRaw("Alpha.csv", "#2008-08-13#,2\r\n#2008-08-1\r\n#2008-08-14#,3\r\n");
    SinceIndex torn;
    ASSERT_TRUE(project.indexRecords(torn, badLines).ok());
    EXPECT_EQ(badLines, 1u);
    std::int32_t fromIndex = -1;
    std::int32_t fromFile = -2;
    ASSERT_TRUE(torn.since(Moment(), fromIndex));
    ASSERT_TRUE(project.minutesSince(Moment(), fromFile).ok());
    EXPECT_EQ(fromIndex, 5);
    EXPECT_EQ(fromFile, 5);

    // A file that cannot be read gives no index.
    std::filesystem::remove(nativePath(path("Alpha.csv")));
    SinceIndex missing;
    const Status status = project.indexRecords(missing, badLines);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.reason().find(path("Alpha.csv")), std::string::npos);
}

TEST_F(ProjectFile, AddTimeBeyond32BitsChangesNeitherTotalNorFile) {
    writeRaw("Alpha.csv", "#2008-08-13#,2147483000\r\n");
    Project project = loaded("Alpha.csv");
    clock.set({2008, 8, 14, 10, 0, 0});
    project.markActive(clock);
    const Status status = project.addTime(648);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.reason().empty());
    EXPECT_EQ(project.totalMinutes(), 2147483000);
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13#,2147483000\r\n");
    EXPECT_EQ(faulty.calls(Primitive::ReadTail), 0);
    EXPECT_EQ(faulty.calls(Primitive::WriteFile), 0);
    EXPECT_TRUE(project.addTime(647).ok());
    EXPECT_EQ(project.totalMinutes(), 2147483647);
}

// Mend: the file is started afresh only while it holds nothing but the
// creation record; equal moments alone never discard real records.
TEST_F(ProjectFile, EqualMomentsDoNotDiscardRealRecords) {
    // A clock before 2000: every Set Active finds dateStarted unset.
    {
        Project project(faulty);
        ASSERT_TRUE(project.create(dir.path(), "OldClock").ok());
        ASSERT_TRUE(period(project, {1999, 6, 1, 10, 0, 0}, 5).ok());
        ASSERT_TRUE(period(project, {1999, 6, 1, 11, 0, 0}, 7).ok());
        EXPECT_EQ(readRaw("OldClock.csv"), "#1999-06-01 10:00:00#,5\r\n"
                                           "#1999-06-01 11:00:00#,7\r\n");
        EXPECT_EQ(project.totalMinutes(), 12);
    }
    // A foreign file whose only record lies before 2000.
    {
        writeRaw("Foreign.csv", "#1998-01-01#,30\r\n");
        Project project = loaded("Foreign.csv");
        ASSERT_TRUE(period(project, {2008, 8, 13, 10, 0, 0}, 5).ok());
        EXPECT_EQ(readRaw("Foreign.csv"), "#1998-01-01#,30\r\n#2008-08-13 10:00:00#,5\r\n");
        EXPECT_EQ(project.totalMinutes(), 35);
    }
    // The clock set back to the very second of the last record (the repeated
    // hour at the end of daylight-saving time).
    {
        writeRaw("SetBack.csv", "#2008-10-26 02:30:00#,20\r\n");
        Project project = loaded("SetBack.csv");
        ASSERT_TRUE(period(project, {2008, 10, 26, 2, 30, 0}, 15).ok());
        EXPECT_EQ(readRaw("SetBack.csv"),
                  "#2008-10-26 02:30:00#,20\r\n#2008-10-26 02:30:00#,15\r\n");
    }
    // Two Set Actives within one second of a new project.
    {
        Project project(faulty);
        ASSERT_TRUE(project.create(dir.path(), "Quick").ok());
        ASSERT_TRUE(period(project, {2008, 8, 13, 10, 0, 0}, 0).ok());
        ASSERT_TRUE(period(project, {2008, 8, 13, 10, 0, 0}, 0).ok());
        EXPECT_EQ(readRaw("Quick.csv"), "#2008-08-13 10:00:00#,0\r\n#2008-08-13 10:00:00#,0\r\n");
    }
}

TEST_F(ProjectFile, TheFirstPeriodReplacesEveryFormOfTheCreationRecord) {
    for (const char* creation :
         {"#00:00:00#,0\r\n", "#1899-12-30#,0\r\n", "#00:00:00#,0\n", "#1899-12-30#,0", ""}) {
        writeRaw("Alpha.csv", creation);
        Project project = loaded("Alpha.csv");
        ASSERT_TRUE(period(project, {2008, 8, 13, 10, 0, 0}, 5).ok());
        EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13 10:00:00#,5\r\n") << creation;
        EXPECT_EQ(project.totalMinutes(), 5);
    }
}

TEST_F(ProjectFile, AFileRemovedMeanwhileComesBackWithTheNewRecordAlone) {
    writeRaw("Alpha.csv", "#2008-08-13#,5\r\n");
    Project project = loaded("Alpha.csv");
    ASSERT_TRUE(local.removeFile(path("Alpha.csv")).ok());
    ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-14 10:00:00#,3\r\n");
}

TEST_F(ProjectFile, AnAppendFirstEndsALastLineThatLacksItsLineEnd) {
    struct Case {
        const char* before;
        const char* after;
        std::int32_t total; // after loading the result
        bool loads;
    };
    const Case cases[] = {
        // A foreign last record without its line end.
        {"#2008-08-13#,5", "#2008-08-13#,5\r\n#2008-08-14 10:00:00#,3\r\n", 8, true},
        // A line end torn after its CR.
        {"#2008-08-13#,5\r", "#2008-08-13#,5\r\n#2008-08-14 10:00:00#,3\r\n", 8, true},
        // A record torn by a crash: it stays broken, the new one stands whole.
        {"#2008-08-13#,5\r\n#2008-08-13 1",
         "#2008-08-13#,5\r\n#2008-08-13 1\r\n#2008-08-14 10:00:00#,3\r\n", 8, false},
        {"#2008-08-13#,5\n", "#2008-08-13#,5\n#2008-08-14 10:00:00#,3\r\n", 8, true},
    };
    for (const Case& c : cases) {
        writeRaw("Alpha.csv", "#2008-08-12#,1\r\n");
        Project project = loaded("Alpha.csv");
        writeRaw("Alpha.csv", c.before);
        ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
        EXPECT_EQ(readRaw("Alpha.csv"), c.after);
        messages.texts.clear();
        const Project again = loaded("Alpha.csv");
        EXPECT_EQ(again.totalMinutes(), c.total) << c.before;
        EXPECT_EQ(messages.texts.empty(), c.loads) << c.before;
    }
}

// Mend: the total counts only minutes that reached the file.
TEST_F(ProjectFile, AFailedAppendLeavesTheTotalAndReportsTheReason) {
    writeRaw("Alpha.csv", "#2008-08-13#,5\r\n");
    Project project = loaded("Alpha.csv");
    faulty.failCall(Primitive::WriteFile, 1,
                    "Could not write " + path("Alpha.csv") + ": No space left on device", 10);
    const Status status = period(project, {2008, 8, 14, 10, 0, 0}, 3);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.reason(),
              "Could not write " + path("Alpha.csv") + ": No space left on device");
    EXPECT_EQ(project.totalMinutes(), 5);
    // The disk took part of the record before it filled up.
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13#,5\r\n#2008-08-1");

    // Space again: the next record stands on a line of its own.
    ASSERT_TRUE(period(project, {2008, 8, 15, 10, 0, 0}, 4).ok());
    EXPECT_EQ(project.totalMinutes(), 9);
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-13#,5\r\n#2008-08-1\r\n#2008-08-15 10:00:00#,4\r\n");
}

// Names in the folder that are neither of the given project files.
std::vector<std::string> strayFiles(LocalFileSystem& local, const std::string& dir) {
    std::vector<std::string> stray;
    for (const std::string& name : local.listOrdinaryFiles(dir)) {
        if (name != "Alpha.csv") {
            stray.push_back(name);
        }
    }
    return stray;
}

TEST_F(ProjectFile, AFailedStartAfreshKeepsTheOldFile) {
    struct Case {
        Primitive failing;
        int times;
    };
    // The new file cannot be written (and then neither can the record be
    // appended), or it cannot take the old one's place.
    for (const Case c : {Case{Primitive::WriteFile, 2}, Case{Primitive::ReplaceFile, 1}}) {
        Project project(local);
        ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
        Project viaFaulty = loaded("Alpha.csv");
        for (int nth = 1; nth <= c.times; ++nth) {
            faulty.failCall(c.failing, nth, "No space left on device", nth == 1 ? 7 : 0);
        }
        const Status status = period(viaFaulty, {2008, 8, 13, 10, 0, 0}, 5);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.reason(), "No space left on device");
        EXPECT_EQ(viaFaulty.totalMinutes(), 0);
        EXPECT_EQ(readRaw("Alpha.csv"), RecordWriter::creationRecord);
        EXPECT_EQ(strayFiles(local, dir.path()), std::vector<std::string>{});
        ASSERT_TRUE(local.removeFile(path("Alpha.csv")).ok());
    }
}

// Mend: a write that reached the disk and failed only afterwards (a sync of
// the file or of the folder) counts as written, so that the record is never
// offered again and the message says what is on disk.
TEST_F(ProjectFile, AWriteThatFailsAfterItsEffectCountsAsWrittenOnce) {
    struct Case {
        const char* what;
        const char* before; // nullptr: a new project
        Primitive failing;
        const char* after;
    };
    const Case cases[] = {
        {"first period", nullptr, Primitive::ReplaceFile, "#2008-08-14 10:00:00#,3\r\n"},
        {"later period", "#2008-08-13#,5\r\n", Primitive::WriteFile,
         "#2008-08-13#,5\r\n#2008-08-14 10:00:00#,3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project project(faulty);
        if (c.before == nullptr) {
            ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
        } else {
            writeRaw("Alpha.csv", c.before);
            project = loaded("Alpha.csv");
        }
        const std::int32_t total = project.totalMinutes();
        faulty.failCallAfterEffect(c.failing, 1, "Input/output error");
        EXPECT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
        EXPECT_EQ(project.totalMinutes(), total + 3);
        EXPECT_EQ(readRaw("Alpha.csv"), c.after);
        EXPECT_EQ(strayFiles(local, dir.path()), std::vector<std::string>{});
        ASSERT_TRUE(local.removeFile(path("Alpha.csv")).ok());
    }

    // A new project whose file is in place is created, whatever the sync said.
    faulty.failCallAfterEffect(Primitive::MoveFileNoReplace, 1, "Input/output error");
    Project created(faulty);
    EXPECT_TRUE(created.create(dir.path(), "Alpha").ok());
    EXPECT_EQ(readRaw("Alpha.csv"), RecordWriter::creationRecord);
}

// Mend: another writer that records a period while the new file is being
// written keeps its record; this one is appended after it.
TEST_F(ProjectFile, AnotherWriterBetweenTheProbeAndTheReplaceKeepsItsRecord) {
    Project mine(faulty);
    ASSERT_TRUE(mine.create(dir.path(), "Alpha").ok());
    Project theirs(local);
    ASSERT_TRUE(theirs.load(dir.path(), "Alpha.csv").ok());
    faulty.beforeCall(Primitive::WriteFile, 1, [&] {
        ASSERT_TRUE(period(theirs, {2008, 8, 14, 9, 0, 0}, 2).ok());
    });
    ASSERT_TRUE(period(mine, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-14 09:00:00#,2\r\n#2008-08-14 10:00:00#,3\r\n");
    EXPECT_EQ(strayFiles(local, dir.path()), std::vector<std::string>{});
}

// Mend: the file written beside the project's has a name of its own, as
// short for the longest title as for any, that no other file can hold.
TEST_F(ProjectFile, TheFileWrittenBesideTheProjectsTakesNoNameOfTheTitle) {
    const std::string longest(251, 'x');
    Project project(faulty);
    ASSERT_TRUE(project.create(dir.path(), longest).ok());
    ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw(longest + ".csv"), "#2008-08-14 10:00:00#,3\r\n");

    // Something planted at the old fixed name is left alone.
    writeRaw("Beta.csv.tmp", "keep");
    Project beta(faulty);
    ASSERT_TRUE(beta.create(dir.path(), "Beta").ok());
    ASSERT_TRUE(period(beta, {2008, 8, 14, 11, 0, 0}, 4).ok());
    EXPECT_EQ(readRaw("Beta.csv.tmp"), "keep");
}

// Mend: a folder that takes no new file, whose project files are writable,
// still takes a new project's first period.
TEST_F(ProjectFile, AFolderThatTakesNoNewFileStillTakesTheFirstPeriod) {
    Project project(faulty);
    ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
    faulty.failCall(Primitive::WriteFile, 1, "Permission denied");
    ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#00:00:00#,0\r\n#2008-08-14 10:00:00#,3\r\n");
    ASSERT_TRUE(period(project, {2008, 8, 14, 11, 0, 0}, 4).ok());
    const Project again = loaded("Alpha.csv");
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(again.dateStarted(), at(2008, 8, 14, 10));
    EXPECT_EQ(again.lastActive(), at(2008, 8, 14, 11));
    EXPECT_EQ(again.totalMinutes(), 7);
}

// Mend: a file deleted while its project is active comes back with the new
// record alone, and the project's total counts that record alone too.
TEST_F(ProjectFile, AFileDeletedMeanwhileComesBackWithTheRecordAndTheTotalFollows) {
    writeRaw("Alpha.csv", "#2008-08-13#,5\r\n");
    Project project = loaded("Alpha.csv");
    ASSERT_TRUE(local.removeFile(path("Alpha.csv")).ok());
    ASSERT_TRUE(period(project, {2008, 8, 14, 10, 0, 0}, 3).ok());
    EXPECT_EQ(readRaw("Alpha.csv"), "#2008-08-14 10:00:00#,3\r\n");
    EXPECT_EQ(project.totalMinutes(), 3);
    EXPECT_EQ(project.dateStarted(), at(2008, 8, 14, 10));
}

TEST_F(ProjectFile, AnUnreadableFileFailsAddTimeWithoutWriting) {
    writeRaw("Alpha.csv", "#2008-08-13#,5\r\n");
    Project project = loaded("Alpha.csv");
    faulty.failCall(Primitive::ReadTail, 1, "Permission denied");
    const Status status = period(project, {2008, 8, 14, 10, 0, 0}, 3);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.reason(), "Permission denied");
    EXPECT_EQ(project.totalMinutes(), 5);
    EXPECT_EQ(faulty.calls(Primitive::WriteFile), 0);
}

// Mend: a crash at any step while the file is started afresh leaves the old
// file or the new one, whole, and the program after the crash goes on with it.
TEST_F(ProjectFile, ACrashWhileStartingAfreshLeavesOneWholeFile) {
    const std::string created(RecordWriter::creationRecord);
    const std::string first = "#2008-08-13 10:00:00#,5\r\n";
    std::size_t steps = 0;
    bool sawOld = false;
    for (;; ++steps) {
        SCOPED_TRACE("crash after " + std::to_string(steps) + " steps");
        faulty.clearFaults();
        Project project(faulty);
        ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
        clock.set({2008, 8, 13, 10, 0, 0});
        project.markActive(clock);
        faulty.crashAfterSteps(steps);
        const Status status = project.addTime(5);
        if (!faulty.crashed()) {
            ASSERT_TRUE(status.ok());
            EXPECT_EQ(readRaw("Alpha.csv"), first);
            break;
        }
        EXPECT_FALSE(status.ok());
        const std::string content = readRaw("Alpha.csv");
        EXPECT_TRUE(content == created || content == first) << content;
        sawOld = sawOld || content == created;

        // The next start finds a readable project, and its next period lands.
        faulty.clearFaults();
        messages.texts.clear();
        Project restarted = loaded("Alpha.csv");
        EXPECT_TRUE(messages.texts.empty());
        ASSERT_TRUE(period(restarted, {2008, 8, 14, 9, 0, 0}, 2).ok());
        EXPECT_EQ(readRaw("Alpha.csv"), content == created ? "#2008-08-14 09:00:00#,2\r\n"
                                                           : first + "#2008-08-14 09:00:00#,2\r\n");
        for (const std::string& name : local.listOrdinaryFiles(dir.path())) {
            ASSERT_TRUE(local.removeFile(path(name)).ok());
        }
    }
    // The loop went through the write of the temporary file byte by byte.
    EXPECT_GT(steps, first.size());
    EXPECT_TRUE(sawOld);
}

// A crash during an append loses at most the record being written.
TEST_F(ProjectFile, ACrashWhileAppendingKeepsEveryEarlierRecord) {
    const std::string before = "#2008-08-13#,5\r\n#2008-08-14#,6\r\n";
    const std::string record = "#2008-08-15 10:00:00#,7\r\n";
    for (std::size_t steps = 0;; ++steps) {
        SCOPED_TRACE("crash after " + std::to_string(steps) + " steps");
        faulty.clearFaults();
        writeRaw("Alpha.csv", before);
        Project project = loaded("Alpha.csv");
        clock.set({2008, 8, 15, 10, 0, 0});
        project.markActive(clock);
        faulty.crashAfterSteps(steps);
        const Status status = project.addTime(7);
        const std::string content = readRaw("Alpha.csv");
        if (!faulty.crashed()) {
            ASSERT_TRUE(status.ok());
            EXPECT_EQ(content, before + record);
            break;
        }
        EXPECT_EQ(project.totalMinutes(), 11);
        ASSERT_EQ(content.substr(0, before.size()), before);
        EXPECT_EQ(record.substr(0, content.size() - before.size()), content.substr(before.size()));
    }
}

TEST_F(ProjectFile, RemoveDeletesTheFileAndReportsFailure) {
    Project project(faulty);
    ASSERT_TRUE(project.create(dir.path(), "Alpha").ok());
    ASSERT_TRUE(project.remove().ok());
    EXPECT_FALSE(local.isOrdinaryFile(path("Alpha.csv")));
    const Status again = project.remove();
    EXPECT_FALSE(again.ok());
    EXPECT_EQ(again.reason().rfind("Could not delete " + path("Alpha.csv") + ": ", 0), 0u);
}

} // namespace
} // namespace hourglen
