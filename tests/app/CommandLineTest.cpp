// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "platform/LocalFileSystem.h"
#include "support/FakeClock.h"
#include "support/FakeIdleInput.h"
#include "support/FakeView.h"
#include "support/FaultyFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace hourglen {
namespace {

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
    FakeClock clock;
    FakeIdleInput idle;
    TimingSettings settings;
    settings.enableTimeout = false;
    clock.set({2026, 3, 2, 10, 0, 0});
    idle.start(100000);
    Tracker tracker(view, view, files, clock, idle, settings);
    tracker.setProjectsDir(dir);
    tracker.loadProjects();
    CommandContext context{&tracker, &files, dir, Separators{}};
    const auto run = [&](const QStringList& words) {
        return runCommand(CommandLine::parse(QStringList{"hourglen"} + words), context);
    };

    ASSERT_EQ(run({"start", "Alpha"}).exitCode, exitDone);
    clock.advance(600);
    idle.advance(600000);
    files.failCall(FaultyFileSystem::Primitive::WriteFile, 1, "The disk is full.");
    view.retryAnswers = {true};
    std::vector<CommandReply> meanwhile;
    view.whileAskingRetry = [&] { meanwhile = {run({"stop"}), run({"pause"})}; };

    const CommandReply stopped = run({"stop"});
    EXPECT_EQ(stopped.exitCode, exitDone);
    EXPECT_EQ(stopped.out, "Project Alpha stopped\n");
    ASSERT_EQ(meanwhile.size(), 2u);
    EXPECT_EQ(meanwhile[0].exitCode, exitRefused);
    EXPECT_EQ(meanwhile[0].err, "Project Alpha could not be stopped now.\n");
    EXPECT_EQ(meanwhile[1].exitCode, exitRefused);
    EXPECT_EQ(meanwhile[1].err, "Project Alpha could not be paused now.\n");
}

} // namespace
} // namespace hourglen
