// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/Autostart.h"
#include "app/Commands.h"

#include "platform/LocalFileSystem.h"
#include "support/FakeBackground.h"
#include "support/FakeClock.h"
#include "support/FakeIdleInput.h"
#include "support/FakeView.h"
#include "support/FaultyFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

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
        EXPECT_EQ(line.command->word, c.command);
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

// A Stop whose record could not be written waits on the user's question; a
// command arriving meanwhile is told that it could not act, not that it did.
TEST(Commands, WhileAStopWaitsOnItsQuestionNoneClaimsToHaveActed) {
    TempDir temp;
    const std::string dir = temp.path() + "projects/";
    LocalFileSystem disk;
    ASSERT_TRUE(disk.createDirectory(dir).ok());
    ASSERT_TRUE(disk.writeFile(dir + "Alpha.csv", "#2026-03-01 09:00:00#,5\r\n",
                               FileSystem::WriteMode::Truncate)
                    .ok());
    FaultyFileSystem files{disk};
    FakeView view;
    FakeTicker ticker;
    FakeBackground background;
    FakeClock clock;
    FakeIdleInput idle;
    TimingSettings settings;
    settings.enableTimeout = false;
    clock.set({2026, 3, 2, 10, 0, 0});
    idle.start(100000);
    Tracker tracker(view, view, ticker, background, files, clock, idle, settings, dir);
    tracker.loadProjects();
    CommandContext context{&tracker, &files, dir, Separators{}};
    const auto run = [&](const QStringList& words) {
        return runCommand(CommandLine::parse(QStringList{"hourglen"} + words), context);
    };

    ASSERT_EQ(run({"start", "Alpha"}).exitCode, ExitCode::Done);
    clock.advance(600);
    idle.advance(600000);
    files.failCall(FaultyFileSystem::Primitive::WriteFile, 1, "The disk is full.");
    view.retryAnswers = {true};
    std::vector<CommandReply> meanwhile;
    view.whileAskingRetry = [&] { meanwhile = {run({"stop"}), run({"pause"})}; };

    const CommandReply stopped = run({"stop"});
    EXPECT_EQ(stopped.exitCode, ExitCode::Done);
    EXPECT_EQ(stopped.out, "Project Alpha stopped\n");
    ASSERT_EQ(meanwhile.size(), 2u);
    EXPECT_EQ(meanwhile[0].exitCode, ExitCode::Refused);
    EXPECT_EQ(meanwhile[0].err, "Project Alpha could not be stopped now.\n");
    EXPECT_EQ(meanwhile[1].exitCode, ExitCode::Refused);
    EXPECT_EQ(meanwhile[1].err, "Project Alpha could not be paused now.\n");
}

// On the files alone: a project named twice counts once, as in the report,
// and the sums are whole in 64 bits, as text and as JSON.
TEST(Commands, TotalCountsEachProjectOnceAndItsSumWhole) {
    TempDir temp;
    const std::string dir = temp.path();
    LocalFileSystem disk;
    for (const char* name : {"Big1.csv", "Big2.csv"}) {
        ASSERT_TRUE(disk.writeFile(dir + name, "#2026-03-01 09:00:00#,2000000000\r\n",
                                   FileSystem::WriteMode::Truncate)
                        .ok());
    }
    ASSERT_TRUE(disk.writeFile(dir + "Small.csv", "#2026-03-01 09:00:00#,75\r\n",
                               FileSystem::WriteMode::Truncate)
                    .ok());
    CommandContext context{nullptr, &disk, dir, Separators{}};
    const auto run = [&](const QStringList& words) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + words);
        EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
        return runCommand(line, context);
    };
    const auto jsonMinutes = [](const CommandReply& reply) {
        return QJsonDocument::fromJson(reply.out.toUtf8()).object()["minutes"].toInteger();
    };

    const struct {
        QStringList words;
        const char* text;
        qint64 minutes;
        QStringList projects;
    } cases[] = {
        {{"total", "Small", "Small"}, "1 hrs 15 mins\n", 75, {"Small"}},
        {{"total", "Big1", "Big2"}, "66666666 hrs 40 mins\n", 4000000000, {"Big1", "Big2"}},
        {{"total", "Big1", "Big2", "Big1"}, "66666666 hrs 40 mins\n", 4000000000, {"Big1", "Big2"}},
        {{"total", "--since", "2026-01-01", "Big2", "Big2"},
         "33333333 hrs 20 mins\n",
         2000000000,
         {"Big2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const CommandReply text = run(c.words);
        EXPECT_EQ(text.exitCode, ExitCode::Done);
        EXPECT_EQ(text.out, c.text);
        const CommandReply json = run(QStringList{"--json"} + c.words);
        EXPECT_EQ(jsonMinutes(json), c.minutes);
        QStringList projects;
        for (const QJsonValue& title :
             QJsonDocument::fromJson(json.out.toUtf8()).object()["projects"].toArray()) {
            projects << title.toString();
        }
        EXPECT_EQ(projects, c.projects);
    }
    // Every project: the whole sum of the three.
    EXPECT_EQ(run({"total"}).out, "66666667 hrs 55 mins\n");
    EXPECT_EQ(jsonMinutes(run({"total", "--json"})), 4000000075);
}

} // namespace
} // namespace hourglen
