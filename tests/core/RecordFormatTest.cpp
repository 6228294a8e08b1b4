// SPDX-License-Identifier: MIT
#include "core/RecordReader.h"
#include "core/RecordScanner.h"
#include "core/RecordWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {
namespace {

Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Moment::fromCivil(CivilTime{year, month, day, hour, minute, second});
}

std::string written(Moment m, std::int32_t minutes) {
    std::string out;
    EXPECT_TRUE(RecordWriter::append(out, m, minutes));
    return out;
}

TEST(RecordWriter, WritesEachMomentFormAndReadsItBack) {
    struct Case {
        Moment moment;
        std::int32_t minutes;
        const char* line;
    };
    const Case cases[] = {
        {at(2008, 8, 13, 10, 15, 0), 25, "#2008-08-13 10:15:00#,25\r\n"},
        {at(2008, 8, 13), 90, "#2008-08-13#,90\r\n"},
        {at(1899, 12, 30, 10, 15, 1), 0, "#10:15:01#,0\r\n"},
        {Moment(), 0, "#00:00:00#,0\r\n"},
        {at(2008, 8, 13, 0, 0, 1), -1, "#2008-08-13 00:00:01#,-1\r\n"},
        {at(100, 1, 1), 2147483647, "#0100-01-01#,2147483647\r\n"},
        {at(9999, 12, 31, 23, 59, 59), -2147483647 - 1, "#9999-12-31 23:59:59#,-2147483648\r\n"},
        {at(1899, 12, 29, 6, 0, 0), 5, "#1899-12-29 06:00:00#,5\r\n"},
    };
    for (const Case& c : cases) {
        const std::string line = written(c.moment, c.minutes);
        EXPECT_EQ(line, c.line);
        RecordReader reader(line);
        Record record;
        ASSERT_TRUE(reader.next(record)) << c.line;
        EXPECT_EQ(record.moment(), c.moment) << c.line;
        EXPECT_EQ(record.minutes, c.minutes) << c.line;
        EXPECT_TRUE(reader.atEnd());
    }
    EXPECT_EQ(written(Moment(), 0), RecordWriter::creationRecord);
}

TEST(RecordWriter, RefusesMomentsOutsideTheYearsTheFormatHolds) {
    std::string out;
    EXPECT_FALSE(RecordWriter::append(out, at(99, 12, 31, 23, 59, 59), 1));
    EXPECT_FALSE(RecordWriter::append(out, at(10000, 1, 1), 1));
    EXPECT_FALSE(RecordWriter::append(out, Moment(std::numeric_limits<double>::infinity()), 1));
    EXPECT_TRUE(out.empty());
}

// Reads the whole text; the number of records, or -1 when a record fails.
int countRecords(std::string_view text) {
    RecordReader reader(text);
    Record record;
    int count = 0;
    while (!reader.atEnd()) {
        if (!reader.next(record)) {
            return -1;
        }
        ++count;
    }
    return count;
}

TEST(RecordReader, AcceptsTheWritersFormsAndTheChosenLeniencies) {
    struct Case {
        const char* text;
        int records;
    };
    const Case cases[] = {
        {"", 0},
        {"#2008-08-13 10:15:00#,25\r\n", 1},
        {"#2008-08-13 10:15:00#,25\n#2008-08-13#,90\n", 2},
        {"#2008-08-13 10:15:00#,25\r\n#2008-08-13#,90", 2},
        {"#1899-12-30#,0\r\n", 1},
        {"#00:00:00#,0", 1},
        {"#23:59:59#,-5\n", 1},
        {"#2000-02-29#,1\r\n", 1},
        // What hand edits and other programs leave.
        {"\r\n", 0},
        {"\r\n\n\r#2008-08-13#,90\r\n\r\n", 1},
        {"#2008-08-13#,90\r", 1},
        {"#2008-08-13#,90\r#2008-08-14#,1\r", 2},
        {"#2008-08-13#,90\r\r\n", 1},
        {"#2008-08-13# , 90 \r\n", 1},
        {"#2008-08-13#\t,\t90\t\n", 1},
        {"#2008-08-13 00:00:00#,90\r\n", 1},
        {"#1899-12-30 10:00:00#,1\r\n", 1},
        {"#1899-12-30 00:00:00#,0\r\n", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countRecords(c.text), c.records) << c.text;
    }
    Record record;
    RecordReader dateForm("#1899-12-30#,0");
    ASSERT_TRUE(dateForm.next(record));
    EXPECT_EQ(record.moment().days(), 0.0);
}

TEST(RecordReader, RejectsEverythingElse) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        " #2008-08-13#,90\r\n", // spaces inside or before the moment
        "#2008-08-13 #,90\r\n",
        "#2008-08-13#,\r\n",           // no minutes
        "#2008-08-13#\r\n",            // no comma
        "#2008-08-13#,+5\r\n",         // plus sign
        "#2008-08-13#,05\r\n",         // leading zero
        "#2008-08-13#,-0\r\n",         // negative zero
        "#2008-08-13#,2147483648\r\n", // beyond 32 bits
        "#2008-08-13#,-2147483649\r\n",
        "#2008-08-13#,99999999999\r\n",
        "#2008-08-13#,1x\r\n", // not a number
        "#2008-08-13#,-\r\n",
        "#2008-8-13#,90\r\n", // short fields
        "#08-08-13#,90\r\n",
        "#2008-08-13 9:15:00#,1\r\n",
        "#2008-13-01#,1\r\n", // no such month
        "#2008-00-01#,1\r\n",
        "#2009-02-29#,1\r\n", // no such day
        "#1900-02-29#,1\r\n",
        "#2008-04-31#,1\r\n",
        "#2008-04-00#,1\r\n",
        "#0099-12-31#,1\r\n", // before the year 100
        "#24:00:00#,1\r\n",   // no such time
        "#10:60:00#,1\r\n",
        "#10:00:60#,1\r\n",
        "2008-08-13,90\r\n", // no # around the moment
        "#2008-08-13,90\r\n",
        "#2008-08-13 10:15:00,25\r\n",
        "#2008/08/13#,90\r\n",
        "#2008-08-13#,90\r\n#2008-08-1", // torn last record
        "#2008-08-13#,90\r\n#",
        "#2008-08-13#,90\r\n\x1a",
        "#2008-08-13#,90\r\n#2008-08-13#,9\0"sv, // a NUL byte
    };
    for (const std::string_view c : cases) {
        EXPECT_EQ(countRecords(c), -1) << c;
    }
}

TEST(RecordReader, AFailedRecordLeavesThePositionAndTellsTheLine) {
    RecordReader reader("#2008-08-13#,90\r\n#2008-08-14#,x\r\n\r\n#2008-08-15#,1\r#");
    Record record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(reader.line(), 2u);
    EXPECT_FALSE(reader.next(record));
    EXPECT_EQ(record.minutes, 90);
    EXPECT_EQ(reader.line(), 2u);
    EXPECT_FALSE(reader.atEnd());
    // Past the bad line (and a blank one) the reading goes on.
    reader.skipLine();
    EXPECT_EQ(reader.line(), 4u);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.minutes, 1);
    EXPECT_EQ(reader.line(), 5u);
    EXPECT_FALSE(reader.next(record));
    reader.skipLine();
    EXPECT_TRUE(reader.atEnd());
}

// What a scanner reads of `text` given in pieces of `piece` bytes: the
// minutes of each record, and the bad lines as -(line number).
std::vector<std::int64_t> scanned(std::string_view text, std::size_t piece) {
    std::vector<std::int64_t> seen;
    RecordScanner scanner([&](const Record& record) {
        seen.push_back(record.minutes);
        return true;
    });
    for (std::size_t at = 0; at < text.size(); at += piece) {
        scanner.feed(text.substr(at, piece));
    }
    scanner.finish();
    seen.push_back(-static_cast<std::int64_t>(scanner.firstBadLine()));
    seen.push_back(static_cast<std::int64_t>(scanner.badLines()));
    return seen;
}

TEST(RecordScanner, ReadsTheSameWhereverThePiecesBreak) {
    using namespace std::string_view_literals;
    const std::string longLine(10000, '\0');
    // A record padded by hand to the longest record line, and one byte past it.
    const std::string padded = "#2008-08-13#,7" + std::string(longestRecordLine - 14, ' ');
    const std::string texts[] = {
        "\xEF\xBB\xBF#2008-08-13#,1\r\n#2008-08-14 10:00:00#,2\r\n",
        "#2008-08-13#,1\r#2008-08-14#,2\r\r\n\n#2008-08-15#,3",
        "#2008-08-13#,1\r\nbad\r\n#2008-08-14#,2\r\n#2008-08-1",
        "#2008-08-13#,1\r\n" + longLine + "\r\n#2008-08-14#,2\r\n" + longLine,
        "#2008-08-13#,1\r\n" + longLine + "\r#2008-08-14#,2\r\n",
        "#2008-08-13#,1\r\n" + padded + "\r\n#2008-08-14#,2\r\n",
        "#2008-08-13#,1\r" + padded + " \r#2008-08-14#,2\r\n",
        padded + " \n" + padded,
        // A CR that ends a piece, and a next piece that ends no line.
        padded + "\r" + longLine + "\r\n#2008-08-14#,2",
    };
    const std::vector<std::int64_t> expected[] = {
        {1, 2, 0, 0},    {1, 2, 3, 0, 0}, {1, 2, -2, 2}, {1, 2, -2, 2}, {1, 2, -2, 1},
        {1, 7, 2, 0, 0}, {1, 2, -2, 1},   {7, -1, 1},    {7, 2, -2, 1},
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7},
                                        std::size_t{4096}, std::size_t{4097}, texts[i].size()}) {
            EXPECT_EQ(scanned(texts[i], piece), expected[i]) << "text " << i << " piece " << piece;
        }
    }
}

} // namespace
} // namespace hourglen
