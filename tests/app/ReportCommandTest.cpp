// SPDX-License-Identifier: MIT
#include "app/ReportCommand.h"
#include "platform/LocalFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace hourglen {
namespace {

constexpr int monday = 1;
constexpr int sunday = 7;

class ReportCommandTest : public ::testing::Test {
protected:
    ReportCommandTest() {
        write("Alpha.csv", "#2026-12-05 23:30:00#,120\r\n#2026-12-06 10:00:00#,30\r\n"
                           "#2026-12-07 09:00:00#,15\r\n");
        write("Beta.csv", "#2026-11-20 10:00:00#,60\r\n#2026-12-07 11:00:00#,45\r\n");
        write("notes.txt", "#2026-12-07 11:00:00#,999\r\n");
    }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(nativePath(dir.path() + name), std::ios::binary) << content;
    }

    int run(const QStringList& arguments, int firstDayOfWeek = monday) {
        const CommandReply reply =
            runReport(parseReport(arguments, false), files, dir.path(), firstDayOfWeek);
        out = reply.out;
        err = reply.err;
        return static_cast<int>(reply.exitCode);
    }

    TempDir dir;
    LocalFileSystem files;
    QString out;
    QString err;
};

TEST_F(ReportCommandTest, PrintsTheTableAsText) {
    ASSERT_EQ(run({}), 0) << err.toStdString();
    EXPECT_EQ(out, "Period                  Alpha          Beta           Total\n"
                   "2026-11-20..2026-11-30   0 hrs 0 mins   1 hrs 0 mins   1 hrs 0 mins\n"
                   "2026-12-01..2026-12-07  2 hrs 45 mins  0 hrs 45 mins  3 hrs 30 mins\n"
                   "Total                   2 hrs 45 mins  1 hrs 45 mins  4 hrs 30 mins\n"
                   "\n"
                   "Each period counts in the day it began; one that runs past midnight is "
                   "not split.\n"
                   "A period being timed now is not in the files yet and is not counted.\n");
    EXPECT_TRUE(err.isEmpty());

    ASSERT_EQ(run({"--by", "day", "--from", "2026-12-05", "--to", "2026-12-06", "Alpha"}), 0);
    EXPECT_TRUE(out.startsWith("Period      Alpha          Total\n"
                               "2026-12-05   2 hrs 0 mins   2 hrs 0 mins\n"
                               "2026-12-06  0 hrs 30 mins  0 hrs 30 mins\n"
                               "Total       2 hrs 30 mins  2 hrs 30 mins\n"))
        << out.toStdString();

    // A whole month is named by its month alone.
    ASSERT_EQ(run({"--from", "2026-11-01", "--to", "2026-12-31", "Beta"}), 0);
    EXPECT_TRUE(out.startsWith("Period   Beta           Total\n"
                               "2026-11   1 hrs 0 mins   1 hrs 0 mins\n"
                               "2026-12  0 hrs 45 mins  0 hrs 45 mins\n"))
        << out.toStdString();
}

// Every day of the years that files hold is millions of rows: such a table
// is refused in words before any of it is made; one within the bound prints.
TEST_F(ReportCommandTest, ATableBeyondTheBoundIsRefusedInWords) {
    ASSERT_EQ(run({"--from", "0100-01-01", "--to", "9999-12-31", "--by", "day"}), 2);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err, "From 0100-01-01 to 9999-12-31 by day the table has 3615900 "
                   "rows of 3 figures, more than the 500000 figures a report prints. Choose a "
                   "shorter range (--from, --to) or longer periods (--by week or month).\n");
    ASSERT_EQ(
        run({"--from", "0100-01-01", "--to", "9999-12-31", "--by", "month", "--format", "csv"}), 0)
        << err.toStdString();
    EXPECT_EQ(out.count(QLatin1Char('\n')), 118800 + 2);
    // At the bound, and one row past it (two projects and the total).
    const QDate first(2000, 1, 1);
    const auto upTo = [&](int days) { return first.addDays(days - 1).toString(Qt::ISODate); };
    EXPECT_EQ(run({"--from", "2000-01-01", "--to", upTo(166666), "--by", "day", "--format", "csv"}),
              0);
    EXPECT_EQ(run({"--from", "2000-01-01", "--to", upTo(166667), "--by", "day", "--format", "csv"}),
              2);
    EXPECT_EQ(run({"--from", "2000-01-01", "--to", upTo(166667), "--by", "day", "--format", "csv",
                   "Alpha"}),
              0);
}

TEST_F(ReportCommandTest, PrintsCsvWithTheWeeksOfTheLocale) {
    ASSERT_EQ(run({"--format", "csv", "--by", "week", "Beta", "Alpha"}, sunday), 0);
    EXPECT_EQ(out, "From,To,Beta,Alpha,Total\r\n"
                   "2026-11-20,2026-11-21,60,0,60\r\n"
                   "2026-11-22,2026-11-28,0,0,0\r\n"
                   "2026-11-29,2026-12-05,0,120,120\r\n"
                   "2026-12-06,2026-12-07,45,45,90\r\n"
                   "Total,,105,165,270\r\n");
    ASSERT_EQ(
        run({"--format", "csv", "--by", "week", "--from", "2026-11-30", "Alpha", "Alpha"}, monday),
        0);
    EXPECT_EQ(out, "From,To,Alpha,Total\r\n"
                   "2026-11-30,2026-12-06,150,150\r\n"
                   "2026-12-07,2026-12-07,15,15\r\n"
                   "Total,,165,165\r\n");
}

TEST_F(ReportCommandTest, PrintsJsonWithExactFigures) {
    write("Big.csv", "#2026-12-01 10:00:00#,2147483647\r\n#2026-12-01 11:00:00#,2147483647\r\n");
    ASSERT_EQ(run({"--format", "json", "--by", "day", "Big"}), 0);
    const QJsonObject root = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(root["from"].toString(), "2026-12-01");
    EXPECT_EQ(root["to"].toString(), "2026-12-01");
    EXPECT_EQ(root["by"].toString(), "day");
    EXPECT_EQ(root["projects"].toArray(), QJsonArray{"Big"});
    const QJsonArray periods = root["periods"].toArray();
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(periods[0]["minutes"].toArray()[0].toInteger(), 4294967294LL);
    EXPECT_EQ(root["total"].toInteger(), 4294967294LL);
    // The text is the exact integer, not a rounded real.
    EXPECT_TRUE(out.contains("4294967294")) << out.toStdString();

    // A range that holds no record: its periods show 0.
    ASSERT_EQ(run({"--format", "json", "--from", "2030-01-01", "--to", "2030-01-31", "Alpha"}), 0);
    const QJsonObject none = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(none["from"].toString(), "2030-01-01");
    EXPECT_EQ(none["to"].toString(), "2030-01-31");
    ASSERT_EQ(none["periods"].toArray().size(), 1);
    EXPECT_EQ(none["periods"].toArray().at(0)["minutes"].toArray(), QJsonArray{0});
    EXPECT_EQ(none["total"].toInteger(), 0);

    // From after the last record, the range up to it holds no day at all.
    ASSERT_EQ(run({"--format", "json", "--from", "2030-01-01", "Alpha"}), 0);
    const QJsonObject empty = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_TRUE(empty["from"].isNull());
    EXPECT_TRUE(empty["to"].isNull());
    EXPECT_TRUE(empty["periods"].toArray().isEmpty());
    EXPECT_EQ(empty["totals"].toArray(), QJsonArray{0});
}

TEST_F(ReportCommandTest, BadUsageExitsWithTwo) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--by", "year"}, "--by year is not one of day, week, month."},
        {{"--format", "xml"}, "--format xml is not one of text, csv, json."},
        {{"--from", "2026-02-30"}, "--from 2026-02-30 is no date; write it as YYYY-MM-DD."},
        {{"--to", "yesterday"}, "--to yesterday is no date; write it as YYYY-MM-DD."},
        {{"--from", "2026-12-02", "--to", "2026-12-01"},
         "--from 2026-12-02 lies after --to 2026-12-01."},
        {{"--since", "2026-12-01"}, "Unknown option 'since'."},
        {{"--from"}, "Missing value after '--from'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(run(c.arguments), 2);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(err, QString::fromUtf8(c.message) + "\n");
    }
}

TEST_F(ReportCommandTest, RefusesWhatIsNotThere) {
    EXPECT_EQ(run({"Alpha", "Gamma"}), 1);
    EXPECT_EQ(err, "There is no project named \"Gamma\".\n");
    EXPECT_TRUE(out.isEmpty());
    // notes.txt is no project file.
    EXPECT_EQ(run({"notes"}), 1);

    // A line that holds no record is named and passed over; the file's other
    // records count.
    write("Damaged.csv", "#2026-12-01 10:00:00#,5\r\n#2026-12-0\r\n#2026-12-02 10:00:00#,7\r\n");
    EXPECT_EQ(run({"--format", "csv", "--by", "month", "Damaged"}), 0);
    EXPECT_EQ(err, QString::fromStdString("In " + dir.path() +
                                          "Damaged.csv, line 2 could not be read and is not "
                                          "counted; the other records are.\n"));
    EXPECT_EQ(out, "From,To,Damaged,Total\r\n2026-12-01,2026-12-02,12,12\r\nTotal,,12,12\r\n");
}

} // namespace
} // namespace hourglen
