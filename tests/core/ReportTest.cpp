// SPDX-License-Identifier: MIT
#include "core/Report.h"
#include "core/Moment.h"
#include "core/ReportCsv.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace hourglen {
namespace {

namespace chr = std::chrono;

constexpr int monday = 1;
constexpr int sunday = 7;
constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

// The standard library's calendar stands in as the second opinion on every
// date: day numbers count from 1899-12-30, 25569 days before 1970-01-01.
constexpr int unixDayOfZero = -25569;

chr::year_month_day civilOf(std::int32_t day) {
    return chr::year_month_day(chr::sys_days(chr::days(day + unixDayOfZero)));
}

std::int32_t dayOf(int year, unsigned month, unsigned day) {
    const chr::sys_days days(chr::year(year) / chr::month(month) / chr::day(day));
    return static_cast<std::int32_t>(days.time_since_epoch().count() - unixDayOfZero);
}

// "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss", read by hand.
std::int32_t dayOfText(const std::string& text) {
    return dayOf(std::stoi(text.substr(0, 4)), static_cast<unsigned>(std::stoi(text.substr(5, 2))),
                 static_cast<unsigned>(std::stoi(text.substr(8, 2))));
}

struct Line {
    std::string moment; // as the file writes it, without the #
    std::int32_t minutes;
};

std::string fileOf(const std::vector<Line>& lines) {
    std::string content;
    for (const Line& line : lines) {
        content += "#" + line.moment + "#," + std::to_string(line.minutes) + "\r\n";
    }
    return content;
}

struct ExpectedPeriod {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::vector<std::int64_t> minutes;
};

// The report worked out day by day: every day of the range finds its period by
// the standard calendar (a week walks back to its first weekday) and sums the
// records of that very day from every line of every file.
std::vector<ExpectedPeriod> countDayByDay(const std::vector<std::vector<Line>>& projects,
                                          DayRange range, Grouping grouping, int firstDayOfWeek) {
    std::vector<ExpectedPeriod> periods;
    std::int64_t lastKey = std::numeric_limits<std::int64_t>::min();
    for (std::int32_t day = range.first; day <= range.last; ++day) {
        std::int64_t key = day;
        if (grouping == Grouping::Week) {
            std::int32_t start = day;
            while (chr::weekday(chr::sys_days(chr::days(start + unixDayOfZero))).iso_encoding() !=
                   static_cast<unsigned>(firstDayOfWeek)) {
                --start;
            }
            key = start;
        } else if (grouping == Grouping::Month) {
            const chr::year_month_day civil = civilOf(day);
            key = static_cast<int>(civil.year()) * 12 + static_cast<unsigned>(civil.month());
        }
        if (key != lastKey) {
            periods.push_back({day, day, std::vector<std::int64_t>(projects.size(), 0)});
            lastKey = key;
        }
        periods.back().last = day;
        for (std::size_t p = 0; p < projects.size(); ++p) {
            for (const Line& line : projects[p]) {
                if (dayOfText(line.moment) == day) {
                    periods.back().minutes[p] += line.minutes;
                }
            }
        }
    }
    return periods;
}

struct GroupingCase {
    const char* name;
    std::vector<std::vector<Line>> projects;
    const char* from;
    const char* to;
    Grouping grouping;
    int firstDayOfWeek;
    // How many periods the case means to test, so that a wrong range in the
    // table itself shows.
    std::size_t periods;
};

TEST(ReportGrouping, AgreesWithADayByDayCount) {
    const std::vector<Line> december = {
        {"2026-11-30 09:00:00", 30},  // a Monday
        {"2026-12-05 23:59:59", 240}, // Saturday, runs past midnight
        {"2026-12-06", 15},           // Sunday, at midnight
        {"2026-12-07 08:00:00", 60},  // Monday
        {"2026-12-13 12:00:00", 45},  // Sunday
        {"2026-12-31 23:00:00", 90},  {"2027-01-01 00:30:00", 20},
    };
    const std::vector<Line> monthEnds = {
        {"2023-01-31 10:00:00", 31}, {"2023-02-01 10:00:00", 1},  {"2023-02-28 10:00:00", 28},
        {"2023-03-01 10:00:00", 3},  {"2023-04-30 10:00:00", 30}, {"2023-05-01 10:00:00", 5},
        {"2024-02-29 10:00:00", 29}, {"2024-03-01", 4},
    };
    const std::vector<Line> shuffled = {
        {"2026-12-20 10:00:00", 10}, {"2026-12-01 10:00:00", 1}, {"2026-12-20 09:00:00", 5},
        {"2026-11-29 10:00:00", 7},  {"2026-12-14 10:00:00", 3}, {"2026-12-01 08:00:00", 2},
    };
    const std::vector<Line> negative = {
        {"2026-12-01 10:00:00", 30}, {"2026-12-01 11:00:00", -45}, {"2026-12-02 10:00:00", -1},
        {"2026-12-09 10:00:00", 0},  {"2026-12-09 11:00:00", -1},  {"2026-12-09 12:00:00", 1},
    };
    const std::vector<Line> huge = {
        {"2026-12-01 10:00:00", max32}, {"2026-12-01 11:00:00", max32}, {"2026-12-03", max32}};
    const std::vector<Line> hugeNegative = {
        {"2026-12-02 10:00:00", min32}, {"2026-12-02 11:00:00", min32}, {"2026-12-05", -1}};

    const GroupingCase cases[] = {
        {"weeks from Monday", {december}, "2026-11-30", "2027-01-03", Grouping::Week, monday, 5},
        {"weeks from Sunday", {december}, "2026-11-29", "2027-01-02", Grouping::Week, sunday, 5},
        {"weeks cut by the range",
         {december},
         "2026-12-02",
         "2026-12-13",
         Grouping::Week,
         monday,
         2},
        {"weeks across the new year",
         {december},
         "2026-12-28",
         "2027-01-10",
         Grouping::Week,
         sunday,
         3},
        {"days past midnight", {december}, "2026-12-05", "2026-12-07", Grouping::Day, monday, 3},
        {"months of 28 to 31 days",
         {monthEnds},
         "2023-01-01",
         "2024-03-31",
         Grouping::Month,
         monday,
         15},
        {"leap February by day", {monthEnds}, "2024-02-27", "2024-03-02", Grouping::Day, monday, 5},
        {"months cut by the range",
         {monthEnds},
         "2023-01-31",
         "2023-03-01",
         Grouping::Month,
         monday,
         3},
        {"a range that holds no record",
         {december},
         "2026-12-14",
         "2026-12-30",
         Grouping::Week,
         monday,
         3},
        {"a range that ends before it starts",
         {december},
         "2026-12-10",
         "2026-12-09",
         Grouping::Day,
         monday,
         0},
        {"records out of file order",
         {shuffled},
         "2026-11-29",
         "2026-12-31",
         Grouping::Week,
         monday,
         6},
        {"records out of file order by day",
         {shuffled},
         "2026-11-29",
         "2026-12-20",
         Grouping::Day,
         monday,
         22},
        {"negative minutes", {negative}, "2026-12-01", "2026-12-31", Grouping::Week, monday, 5},
        {"sums past the 32-bit range",
         {huge, hugeNegative, december},
         "2026-11-30",
         "2026-12-31",
         Grouping::Week,
         monday,
         5},
        {"a day past the 32-bit range",
         {huge, hugeNegative},
         "2026-12-01",
         "2026-12-05",
         Grouping::Day,
         sunday,
         5},
        {"no projects", {}, "2026-12-01", "2026-12-31", Grouping::Month, monday, 1},
    };

    for (const GroupingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DayTotals> totals(c.projects.size());
        std::vector<const DayTotals*> pointers;
        for (std::size_t p = 0; p < c.projects.size(); ++p) {
            totals[p].addRecords(fileOf(c.projects[p]));
            ASSERT_EQ(totals[p].badLines(), 0U) << "project " << p;
            pointers.push_back(&totals[p]);
        }
        const DayRange range{dayOfText(c.from), dayOfText(c.to)};
        const Report report(pointers, range, c.grouping, c.firstDayOfWeek);
        const std::vector<ExpectedPeriod> expected =
            countDayByDay(c.projects, range, c.grouping, c.firstDayOfWeek);

        ASSERT_EQ(expected.size(), c.periods);
        ASSERT_EQ(report.periodCount(), expected.size());
        std::vector<std::int64_t> projectTotals(c.projects.size(), 0);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("period " + std::to_string(i));
            EXPECT_EQ(report.period(i).first, expected[i].first);
            EXPECT_EQ(report.period(i).last, expected[i].last);
            std::int64_t periodTotal = 0;
            for (std::size_t p = 0; p < c.projects.size(); ++p) {
                EXPECT_EQ(report.minutes(i, p), expected[i].minutes[p]) << "project " << p;
                periodTotal += expected[i].minutes[p];
                projectTotals[p] += expected[i].minutes[p];
            }
            EXPECT_EQ(report.periodTotal(i), periodTotal);
            total += periodTotal;
        }
        for (std::size_t p = 0; p < c.projects.size(); ++p) {
            EXPECT_EQ(report.projectTotal(p), projectTotals[p]) << "project " << p;
        }
        EXPECT_EQ(report.total(), total);
    }
}

// The count that bounds a report before it is made is the count it makes.
TEST(ReportGrouping, PeriodsAreCountedWithoutMakingThem) {
    const std::pair<const char*, const char*> ranges[] = {
        {"2026-12-01", "2026-12-01"}, {"2026-12-31", "2027-01-01"}, {"2026-02-27", "2028-03-02"},
        {"1899-12-25", "1900-01-09"}, {"0100-01-01", "0101-12-31"}, {"2026-12-02", "2026-12-01"},
    };
    for (const auto& [from, to] : ranges) {
        for (const Grouping grouping : {Grouping::Day, Grouping::Week, Grouping::Month}) {
            for (const int firstDay : {1, 4, 7}) {
                const DayRange range{dayOfText(from), dayOfText(to)};
                const Report report({}, range, grouping, firstDay);
                EXPECT_EQ(periodCount(range, grouping, firstDay),
                          static_cast<std::int64_t>(report.periodCount()))
                    << from << ".." << to << " grouping " << static_cast<int>(grouping)
                    << " first day " << firstDay;
            }
        }
    }
}

TEST(ReportGrouping, FiguresPastThe32BitRangeStayExact) {
    DayTotals totals;
    totals.addRecords(fileOf({{"2026-12-01 10:00:00", max32},
                              {"2026-12-01 11:00:00", max32},
                              {"2026-12-02 11:00:00", max32}}));
    const Report report({&totals}, {dayOfText("2026-12-01"), dayOfText("2026-12-02")},
                        Grouping::Day, monday);
    EXPECT_EQ(report.minutes(0, 0), 2 * static_cast<std::int64_t>(max32));
    EXPECT_EQ(report.largestCell(0), 2 * static_cast<std::int64_t>(max32));
    EXPECT_EQ(report.total(), 3 * static_cast<std::int64_t>(max32));
    EXPECT_EQ(formatMinutes(report.total()), "107374182 hrs 21 mins");
    EXPECT_EQ(formatDecimalHours(report.total()), "107374182.35");
}

TEST(ReportGrouping, FirstDayOfWeekMovesEveryWeek) {
    // 2026-12-25 is a Friday.
    const std::int32_t friday = dayOfText("2026-12-25");
    EXPECT_EQ(weekdayOf(friday), 5);
    for (int first = 1; first <= 7; ++first) {
        const std::int32_t start = periodStart(Grouping::Week, friday, first);
        EXPECT_EQ(weekdayOf(start), first);
        EXPECT_LE(start, friday);
        EXPECT_GT(start, friday - 7);
    }
    // Days before the zero day have weekdays too: 1899-12-25 was a Monday.
    EXPECT_EQ(weekdayOf(dayOf(1899, 12, 25)), 1);
}

TEST(ReportRange, QuickChoices) {
    struct Case {
        const char* today;
        QuickRange choice;
        int firstDayOfWeek;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"2026-12-25", QuickRange::ThisWeek, monday, "2026-12-21", "2026-12-27"},
        {"2026-12-25", QuickRange::ThisWeek, sunday, "2026-12-20", "2026-12-26"},
        {"2026-12-20", QuickRange::ThisWeek, sunday, "2026-12-20", "2026-12-26"},
        {"2026-12-20", QuickRange::ThisWeek, monday, "2026-12-14", "2026-12-20"},
        {"2026-12-25", QuickRange::LastWeek, monday, "2026-12-14", "2026-12-20"},
        {"2027-01-02", QuickRange::LastWeek, sunday, "2026-12-20", "2026-12-26"},
        {"2026-12-25", QuickRange::ThisMonth, monday, "2026-12-01", "2026-12-31"},
        {"2024-02-10", QuickRange::ThisMonth, monday, "2024-02-01", "2024-02-29"},
        {"2026-03-31", QuickRange::LastMonth, monday, "2026-02-01", "2026-02-28"},
        {"2027-01-01", QuickRange::LastMonth, monday, "2026-12-01", "2026-12-31"},
        {"2026-06-15", QuickRange::ThisYear, monday, "2026-01-01", "2026-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.today) + " " + std::to_string(static_cast<int>(c.choice)));
        const DayRange range = quickRange(c.choice, dayOfText(c.today), c.firstDayOfWeek);
        EXPECT_EQ(isoDate(range.first), c.first);
        EXPECT_EQ(isoDate(range.last), c.last);
    }
}

TEST(ReportDays, RecordsAreReadOnceInDayOrder) {
    DayTotals totals;
    totals.addRecords("#00:00:00#,0\r\n#2026-12-03 10:00:00#,5\r\n"
                      "#2026-12-01#,7\n#2026-12-03 23:00:00#,-2");
    const std::vector<DayTotals::Day> expected = {{dayOfText("2026-12-01"), 7},
                                                  {dayOfText("2026-12-03"), 3}};
    EXPECT_EQ(totals.days(), expected);
    // The creation record adds nothing and does not stretch the span to 1899.
    EXPECT_EQ(totals.span(), (DayRange{dayOfText("2026-12-01"), dayOfText("2026-12-03")}));
    EXPECT_TRUE(DayTotals().span().empty());
}

TEST(ReportDays, LinesThatHoldNoRecordAreCountedAndPassedOver) {
    DayTotals totals;
    totals.addRecords("#2026-12-01 10:00:00#,5\r\n#2026-12-02 10:00#,5\r\n"
                      "#2026-12-03 10:00:00#,7\r\nnot a record\r\n#2026-12-03 11:00:00#,1\r\n");
    const std::vector<DayTotals::Day> expected = {{dayOfText("2026-12-01"), 5},
                                                  {dayOfText("2026-12-03"), 8}};
    EXPECT_EQ(totals.days(), expected);
    EXPECT_EQ(totals.badLines(), 2U);
    EXPECT_EQ(totals.firstBadLine(), 2U);
    EXPECT_EQ(totals.badLinesNote("dir/A.csv").english(),
              "In dir/A.csv, line 2 and 1 more line could not be read and are not counted; the "
              "other records are.");
    DayTotals one;
    one.addRecords("#2026-12-01 10:00:00#,5\r\n#2026-12-0\r\n");
    EXPECT_EQ(one.badLinesNote("B.csv").english(),
              "In B.csv, line 2 could not be read and is not counted; the other records are.");
    EXPECT_EQ(DayTotals().badLinesNote("C.csv").english(), "");
}

TEST(ReportDays, ManyFilesReadAtOnceGiveWhatEachGivesAlone) {
    // Enough files for the reading to be shared among threads.
    TempDir dir;
    LocalFileSystem files;
    std::vector<std::string> names;
    for (int p = 0; p < 200; ++p) {
        const std::string name = dir.path() + "P" + std::to_string(p) + ".csv";
        std::string content;
        for (int r = 0; r < 50; ++r) {
            content += "#2026-" + std::string(r % 2 ? "11" : "12") + "-1" + std::to_string(r % 10) +
                       " 10:00:00#," + std::to_string(p * 7 + r) + "\r\n";
        }
        if (p == 17) {
            content += "#2026-12-01 10:00\r\n#2026-12-19 10:00:00#,3\r\n";
        }
        if (p != 42) {
            std::ofstream(nativePath(name), std::ios::binary) << content;
        }
        names.push_back(name);
    }
    std::vector<DayTotals> together;
    const std::vector<Status> statuses = readAllDayTotals(files, names, together);
    ASSERT_EQ(statuses.size(), names.size());
    ASSERT_EQ(together.size(), names.size());
    for (std::size_t p = 0; p < names.size(); ++p) {
        SCOPED_TRACE(names[p]);
        DayTotals alone;
        const Status status = readDayTotals(files, names[p], alone);
        EXPECT_EQ(statuses[p].ok(), status.ok());
        EXPECT_EQ(statuses[p].reason(), status.reason());
        EXPECT_EQ(together[p].days(), alone.days());
        EXPECT_EQ(together[p].badLines(), alone.badLines());
        EXPECT_EQ(status.ok(), p != 42);
        EXPECT_EQ(alone.badLines(), p == 17 ? 1U : 0U);
    }
}

TEST(ReportText, DatesAndFigures) {
    EXPECT_EQ(isoDate(dayOfText("2026-02-03")), "2026-02-03");
    EXPECT_EQ(isoDate(0), "1899-12-30");
    std::int32_t day = 0;
    ASSERT_TRUE(parseIsoDate("2024-02-29", day));
    EXPECT_EQ(day, dayOf(2024, 2, 29));
    ASSERT_TRUE(parseIsoDate("9999-12-31", day));
    EXPECT_EQ(day, dayOf(9999, 12, 31));
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-01-00", "2026-1-01",
                            "26-01-01", "0099-12-31", "2026/01/01", "2026-01-01 ", "", "today"}) {
        EXPECT_FALSE(parseIsoDate(bad, day)) << bad;
    }

    struct Case {
        std::int64_t minutes;
        const char* hours;
    };
    const Case cases[] = {{0, "0.00"},
                          {1, "0.02"},
                          {2, "0.03"},
                          {25, "0.42"},
                          {30, "0.50"},
                          {59, "0.98"},
                          {60, "1.00"},
                          {90, "1.50"},
                          {-1, "-0.02"},
                          {-25, "-0.42"},
                          {-90, "-1.50"},
                          {6001, "100.02"},
                          {max32, "35791394.12"},
                          {-static_cast<std::int64_t>(max32) - 1, "-35791394.13"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formatDecimalHours(c.minutes), c.hours) << c.minutes;
    }
}

TEST(ReportCsv, ByteForByte) {
    DayTotals plain;
    DayTotals quoted;
    plain.addRecords(fileOf(
        {{"2026-11-30 09:00:00", 90}, {"2026-12-02 23:30:00", 25}, {"2026-12-09 10:00:00", -1}}));
    quoted.addRecords(fileOf({{"2026-12-03 08:00:00", 60}}));
    // A range that cuts the first week: its period starts on the range's day.
    const Report report({&plain, &quoted}, {dayOfText("2026-12-01"), dayOfText("2026-12-13")},
                        Grouping::Week, monday);
    const std::vector<std::string> titles = {"Caf\xc3\xa9", "Client, \"Acme\"\nnorth"};

    EXPECT_EQ(reportCsv(report, titles, FigureUnit::Minutes),
              "From,To,Caf\xc3\xa9,\"Client, \"\"Acme\"\"\nnorth\",Total\r\n"
              "2026-12-01,2026-12-06,25,60,85\r\n"
              "2026-12-07,2026-12-13,-1,0,-1\r\n"
              "Total,,24,60,84\r\n");
    EXPECT_EQ(reportCsv(report, titles, FigureUnit::DecimalHours),
              "From,To,Caf\xc3\xa9,\"Client, \"\"Acme\"\"\nnorth\",Total\r\n"
              "2026-12-01,2026-12-06,0.42,1.00,1.42\r\n"
              "2026-12-07,2026-12-13,-0.02,0.00,-0.02\r\n"
              "Total,,0.40,1.00,1.40\r\n");

    const Report empty({}, {dayOfText("2026-12-02"), dayOfText("2026-12-01")}, Grouping::Day,
                       monday);
    EXPECT_EQ(reportCsv(empty, {}, FigureUnit::Minutes), "From,To,Total\r\nTotal,,0\r\n");
}

TEST(ReportCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(csvField("plain text"), "plain text");
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("two\r\nlines"), "\"two\r\nlines\"");
    EXPECT_EQ(csvField("x\ry"), "\"x\ry\"");
}

} // namespace
} // namespace hourglen
