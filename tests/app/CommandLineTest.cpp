#include "app/CommandLine.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// Each quoting backslash of a quoted Exec argument is written twice, since
// the entry's value loses one level of backslashes first.
TEST(DesktopExecArgument, QuotesWhatAnExecLineReserves) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"/usr/bin/hourglen", R"("/usr/bin/hourglen")"},
        {"/home/a b/hourglen", R"("/home/a b/hourglen")"},
        {R"(/x"y)", R"("/x\\"y")"},
        {"/x$y", R"("/x\\$y")"},
        {"/x`y", R"("/x\\`y")"},
        {R"(/x\y)", R"("/x\\\\y")"},
        {"/100%/hourglen", R"("/100%%/hourglen")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopExecArgument(QString::fromUtf8(c.text)), QString::fromUtf8(c.written))
            << c.text;
    }
}

TEST(CommandLine, PlainStartsAreTheProgramsOwn) {
    EXPECT_TRUE(CommandLine::startsProgram({"hourglen"}));
    EXPECT_TRUE(CommandLine::startsProgram({"hourglen", "--hidden"}));
    EXPECT_TRUE(CommandLine::startsProgram({"hourglen", "--"}));
    EXPECT_TRUE(CommandLine::startsProgram({"hourglen", "--hidden", "--"}));
    EXPECT_FALSE(CommandLine::startsProgram({"hourglen", "--", "status"}));
    EXPECT_FALSE(CommandLine::startsProgram({"hourglen", "--version"}));
}

TEST(CommandLine, TheReportTakesEveryWordAfterItsName) {
    const struct {
        QStringList words;
        QString command;
        QStringList arguments;
        bool json;
    } cases[] = {
        {{"report", "--by", "week", "--json", "Alpha"},
         "report",
         {"--by", "week", "--json", "Alpha"},
         false},
        {{"--json", "report", "--from", "2026-01-01"}, "report", {"--from", "2026-01-01"}, true},
        // Only the first word that is no option names the command.
        {{"total", "report"}, "total", {"report"}, false},
        {{"--", "report", "x"}, "report", {"x"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + c.words);
        ASSERT_TRUE(line.error.isEmpty()) << line.error.toStdString();
        ASSERT_NE(line.command, nullptr);
        EXPECT_EQ(line.command->name, c.command);
        EXPECT_EQ(line.request.arguments, c.arguments);
        EXPECT_EQ(line.request.json, c.json);
    }
}

TEST(CommandLine, BadUsageIsToldInWords) {
    const QStringList bad[] = {
        {"start"},
        {"frobnicate"},
        {"--json"},
        {"list", "--since", "2026-01-01"},
        {"total", "--since", "2026-02-30"},
        // Before the years that project files hold.
        {"total", "--since", "0099-12-31"},
    };
    for (const QStringList& words : bad) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + words);
        EXPECT_FALSE(line.error.isEmpty()) << words.join(' ').toStdString();
    }
    const CommandLine since = CommandLine::parse({"hourglen", "total", "--since", "0100-01-01"});
    EXPECT_TRUE(since.error.isEmpty()) << since.error.toStdString();
}

} // namespace
} // namespace hourglen
