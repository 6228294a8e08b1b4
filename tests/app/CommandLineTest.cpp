// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/Autostart.h"
#include "app/Commands.h"

#include "app/CommandHelp.h"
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

#include <algorithm>
#include <cstdlib>
#include <set>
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
        {"new"},
        {"new", ""},
        {"new", "a", "b"},
        {"add", "Alpha", "--minutes", "5"},
        {"add", "Alpha", "--at", "2027-01-04 09:00"},
        {"add", "Alpha", "--at", "2027-01-04", "--minutes", "5"},
        {"add", "Alpha", "--at", "2027-02-30 09:00", "--minutes", "5"},
        {"add", "Alpha", "--at", "2027-01-04 09:00", "--minutes", "1.5"},
        {"add", "--at", "2027-01-04 09:00", "--minutes", "5"},
        {"records"},
        {"records", "Alpha", "--json", "--csv"},
        {"records", "Alpha", "--since", "yesterday"},
        {"list", "--titles", "--json"},
        {"report", "--by", "year"},
        {"status", "Alpha"},
        // Rename takes the old and the new title, no more and no fewer.
        {"rename", "Alpha"},
        {"rename", "Alpha", "Beta", "Gamma"},
        {"rename", "Alpha", ""},
    };
    for (const QStringList& words : bad) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + words);
        EXPECT_FALSE(line.error.isEmpty()) << words.join(' ').toStdString();
    }
    const CommandLine since = CommandLine::parse({"hourglen", "total", "--since", "0100-01-01"});
    EXPECT_TRUE(since.error.isEmpty()) << since.error.toStdString();
}

// A file name that is not valid UTF-8 shows with a replacement character for
// each byte that is no text; the commands find the project by that name, as
// by its bytes, and the running program and the files alone agree.
TEST(Commands, AProjectWhoseFileNameIsNoUtf8IsFoundByTheNameItShows) {
    TempDir temp;
    const std::string dir = temp.path();
    LocalFileSystem disk;
    for (const char* name : {"caf\xe9.csv", "na\xefve.csv", "na\xeeve.csv"}) {
        ASSERT_TRUE(disk.writeFile(dir + name, "#2026-03-01 09:00:00#,90\r\n",
                                   FileSystem::WriteMode::Truncate)
                        .ok());
    }
    const std::vector<std::string> listed = disk.listOrdinaryFiles(dir);
    if (std::find(listed.begin(), listed.end(), "caf\xe9.csv") == listed.end()) {
        GTEST_SKIP() << "this file system keeps no names that are not text";
    }
    FakeView view;
    FakeTicker ticker;
    FakeBackground background;
    FakeClock clock;
    FakeIdleInput idle;
    TimingSettings settings;
    clock.set({2026, 3, 2, 10, 0, 0});
    Tracker tracker(view, view, ticker, background, disk, clock, idle, settings, dir);
    tracker.loadProjects();
    const QString shown = QStringLiteral("caf\uFFFD");
    for (Tracker* running : {static_cast<Tracker*>(nullptr), &tracker}) {
        SCOPED_TRACE(running != nullptr ? "in the program" : "on the files");
        CommandContext context{running, &disk, dir, Separators{}};
        const auto run = [&](const QStringList& words) {
            return runCommand(CommandLine::parse(QStringList{"hourglen"} + words), context);
        };
        for (const QString& name : {shown, QString::fromStdString("caf\xe9")}) {
            const CommandReply total = run({"total", name});
            EXPECT_EQ(total.exitCode, ExitCode::Done) << total.err.toStdString();
            EXPECT_EQ(total.out, "1 hrs 30 mins\n");
        }
        // Two names that read alike are told apart only by their bytes.
        const CommandReply alike = run({"total", QStringLiteral("na\uFFFDve")});
        EXPECT_EQ(alike.exitCode, ExitCode::Refused);
    }
    CommandContext program{&tracker, &disk, dir, Separators{}};
    const CommandReply started =
        runCommand(CommandLine::parse({"hourglen", "start", shown}), program);
    EXPECT_EQ(started.exitCode, ExitCode::Done) << started.err.toStdString();
    EXPECT_EQ(started.out, "Project " + shown + " currently active\n");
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

// The program with its tracker over a temporary projects folder, and the same
// folder read by the commands alone, as when no program runs.
class CommandsTest : public ::testing::Test {
protected:
    CommandsTest() : dir(temp.path() + "projects/") {
        EXPECT_TRUE(disk.createDirectory(dir).ok());
        write("Alpha.csv", "#2027-01-04 09:00:00#,120\r\n#2027-01-05 14:00:00#,30\r\n");
        write("Beta & Co.csv", "#2027-01-04 12:00:00#,60\r\n");
        settings.enableTimeout = false;
        clock.set({2027, 1, 6, 10, 0, 0});
        idle.start(100000);
    }

    void write(const std::string& name, const std::string& content) {
        ASSERT_TRUE(disk.writeFile(dir + name, content, FileSystem::WriteMode::Truncate).ok());
    }
    std::string read(const std::string& name) {
        std::string content;
        EXPECT_TRUE(disk.readFile(dir + name, content).ok()) << name;
        return content;
    }

    Tracker& program() {
        if (!tracker) {
            tracker = std::make_unique<Tracker>(view, view, ticker, background, disk, clock, idle,
                                                settings, dir);
            tracker->loadProjects();
        }
        return *tracker;
    }

    // In the running program, or on the files alone.
    CommandReply run(const QStringList& words, bool inProgram) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + words);
        EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
        if (line.command == nullptr) {
            return {ExitCode::Usage, {}, line.error};
        }
        CommandContext context{inProgram ? &program() : nullptr, &disk, dir, Separators{}};
        return runCommand(line, context);
    }

    static QJsonObject object(const CommandReply& reply) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << reply.out.toStdString();
        return document.object();
    }

    static std::set<QString> keys(const QJsonObject& object) {
        const QStringList list = object.keys();
        return {list.begin(), list.end()};
    }

    TempDir temp;
    std::string dir;
    LocalFileSystem disk;
    FakeView view;
    FakeTicker ticker;
    FakeBackground background;
    FakeClock clock;
    FakeIdleInput idle;
    TimingSettings settings;
    std::unique_ptr<Tracker> tracker;
};

// Each command's answer has the keys of its one shape whether a project is
// timed or not and whether a program runs or not; values that do not apply
// are null, and every answer names the version of its shape.
TEST_F(CommandsTest, EachAnswerKeepsItsShape) {
    using Keys = std::set<QString>;
    const Keys timing{"version", "running", "active", "paused", "started", "seconds"};
    const struct {
        QStringList words;
        Keys keys;
    } shapes[] = {
        {{"status", "--json"}, timing},
        {{"list", "--json"}, {"version", "running", "projects", "leftOut"}},
        {{"total", "--json"}, {"version", "minutes", "since", "projects", "unreadable"}},
        {{"records", "--json", "Alpha"}, {"version", "project", "since", "records", "damaged"}},
        {{"report", "--json"},
         {"version", "from", "to", "by", "projects", "periods", "totals", "total"}},
    };
    for (const bool inProgram : {false, true}) {
        for (const bool active : {false, true}) {
            if (active && !inProgram) {
                continue;
            }
            if (inProgram && active != program().activeProject().has_value()) {
                ASSERT_EQ(run({"start", "Alpha"}, true).exitCode, ExitCode::Done);
                clock.advance(75);
                idle.advance(75000);
            }
            for (const auto& shape : shapes) {
                SCOPED_TRACE(shape.words.join(' ').toStdString() + (inProgram ? " in" : " out") +
                             (active ? " active" : ""));
                const CommandReply reply = run(shape.words, inProgram);
                EXPECT_EQ(reply.exitCode, ExitCode::Done) << reply.err.toStdString();
                const QJsonObject answer = object(reply);
                EXPECT_EQ(keys(answer), shape.keys);
                EXPECT_EQ(answer["version"].toInt(), answerShapeVersion);
            }
            const QJsonObject state = object(run({"status", "--json"}, inProgram));
            EXPECT_EQ(state["running"].toBool(), inProgram);
            for (const char* key : {"active", "paused", "started", "seconds"}) {
                EXPECT_EQ(state[key].isNull(), !active) << key;
            }
        }
    }
    // The timing commands answer with the state they leave.
    for (const char* word : {"pause", "resume", "start"}) {
        QStringList words{"--json", word};
        if (QString(word) == "start") {
            words << "Beta & Co";
        }
        const QJsonObject state = object(run(words, true));
        EXPECT_EQ(keys(state), timing) << word;
    }
    const QJsonObject state = object(run({"status", "--json"}, true));
    EXPECT_EQ(state["active"].toString(), "Beta & Co");
    EXPECT_EQ(state["paused"].toBool(), false);
    EXPECT_EQ(state["seconds"].toInteger(), 0);
    EXPECT_EQ(keys(object(run({"stop", "--json"}, true))), (Keys{"version", "stopped"}));
    EXPECT_EQ(keys(object(run({"new", "--json", "Gamma"}, true))), (Keys{"version", "created"}));
    EXPECT_EQ(
        keys(object(
            run({"add", "--json", "--at", "2026-01-01 10:00", "--minutes", "5", "Gamma"}, false))),
        (Keys{"version", "project", "start", "minutes", "line", "overlaps"}));
}

// Text without a program says so, and starts nothing; in the program the
// list marks the project timed, in words, and whether it is paused.
TEST_F(CommandsTest, StatusAndListTellWhatIsTimed) {
    EXPECT_EQ(run({"status"}, false).out, "No project active; Hourglen is not running.\n");
    EXPECT_EQ(run({"status"}, true).out, "No project active\n");
    ASSERT_EQ(run({"start", "Beta & Co"}, true).exitCode, ExitCode::Done);
    ASSERT_EQ(run({"pause"}, true).exitCode, ExitCode::Done);
    const QStringList lines = run({"list"}, true).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("Timing"));
    EXPECT_FALSE(lines[1].endsWith("active") || lines[1].endsWith("paused"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Beta & Co") && lines[2].endsWith("paused"))
        << lines[2].toStdString();
    const QJsonArray rows = object(run({"list", "--json"}, true))["projects"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["active"].toBool(), false);
    EXPECT_EQ(rows[1].toObject()["active"].toBool(), true);
    EXPECT_EQ(rows[1].toObject()["paused"].toBool(), true);
    EXPECT_EQ(rows[0].toObject()["dateStarted"].toString().left(19), "2027-01-04T09:00:00");
    ASSERT_EQ(run({"resume"}, true).exitCode, ExitCode::Done);
    EXPECT_TRUE(run({"list"}, true).out.split('\n')[2].endsWith("active"));
    EXPECT_EQ(run({"list", "--titles"}, true).out, "Alpha\nBeta & Co\n");
    EXPECT_EQ(run({"list", "--titles"}, false).out, "Alpha\nBeta & Co\n");
}

// A forgotten period goes into its file through the whole-file rewrite, in
// its place by time, damaged lines kept as they were; a period that shares
// time with another record of any project, or with the one being timed, is
// added and told.
TEST_F(CommandsTest, AddWritesTheRecordAndTellsEachOverlap) {
    const std::string damaged =
        "#2027-01-03 08:00:00#,30\r\nnot a record\r\n#2027-01-05 08:00:00#,30\r\n";
    const struct {
        const char* at;
        const char* minutes;
        QStringList told; // the overlaps, in order
        bool running;     // one of them is the period being timed
    } cases[] = {
        // Touching ends share no time.
        {"2027-01-04 11:00", "60", {}, false},
        {"2027-01-04 08:00", "60", {}, false},
        // Inside Alpha's 09:00 to 11:00, across to Beta & Co's noon.
        {"2027-01-04 10:30",
         "120",
         {"The record overlaps the record of 2027-01-04 09:00, 120 minutes, on line 1 of "
          "project Alpha.",
          "The record overlaps the record of 2027-01-04 12:00, 60 minutes, on line 1 of "
          "project Beta & Co."},
         false},
        // Its own project's records count too, damaged lines not.
        {"2027-01-05 07:45",
         "30",
         {"The record overlaps the record of 2027-01-05 08:00, 30 minutes, on line 3 of "
          "project %1."},
         false},
        // The period being timed began at 2027-01-06 10:00.
        {"2027-01-06 09:50",
         "20",
         {"The record overlaps the period of project Beta & Co being timed since 2027-01-06 "
          "10:00."},
         true},
    };
    const auto title = [](bool inProgram, std::size_t i) {
        return QStringLiteral("%1 %2").arg(inProgram ? "In" : "Out").arg(i);
    };
    // Each file known to the program from its start, and given its records
    // only for its own case.
    for (const bool inProgram : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            write(title(inProgram, i).toStdString() + ".csv", "#00:00:00#,0\r\n");
        }
    }
    ASSERT_EQ(run({"start", "Beta & Co"}, true).exitCode, ExitCode::Done);
    clock.advance(300);
    idle.advance(300000);
    for (const bool inProgram : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            const QString project = title(inProgram, i);
            SCOPED_TRACE(project.toStdString());
            write(project.toStdString() + ".csv", damaged);
            const CommandReply reply =
                run({"add", project, "--at", c.at, "--minutes", c.minutes}, inProgram);
            ASSERT_EQ(reply.exitCode, ExitCode::Done) << reply.err.toStdString();
            QStringList told;
            for (const QString& overlap : c.told) {
                told << QString(overlap).replace("%1", project);
            }
            // Without the program no period is being timed.
            if (c.running && !inProgram) {
                told.clear();
            }
            EXPECT_EQ(reply.err.split('\n', Qt::SkipEmptyParts), told);
            // In its place by time; the damaged line keeps its place and bytes.
            const std::string content = read(project.toStdString() + ".csv");
            const std::string line =
                std::string("#").append(c.at).append(":00#,").append(c.minutes) + "\r\n";
            EXPECT_NE(content.find(line), std::string::npos) << content;
            EXPECT_EQ(content.size(), damaged.size() + line.size());
            EXPECT_NE(content.find("\r\nnot a record\r\n"), std::string::npos);
            if (i == 1) {
                EXPECT_EQ(content, "#2027-01-03 08:00:00#,30\r\n#2027-01-04 08:00:00#,60\r\n"
                                   "not a record\r\n#2027-01-05 08:00:00#,30\r\n");
            }
            if (inProgram && i == 1) {
                // The program's row follows the file.
                const Catalogue& catalogue = program().catalogue();
                const int row =
                    static_cast<int>(*catalogue.indexOf(*catalogue.findTitle("In 1"))) + 1;
                EXPECT_EQ(view.rowText(row, FakeView::Column::TimeSpent), "2 hrs 0 mins");
            }
            // Out of the way of the cases after it; a file that is gone holds
            // no record to overlap.
            ASSERT_TRUE(disk.removeFile(dir + project.toStdString() + ".csv").ok());
        }
    }
}

// Refusals in the window's words, with the exit status of a refusal.
TEST_F(CommandsTest, NewAndAddRefuseAsTheWindowDoes) {
    const struct {
        QStringList words;
        QString err;
    } cases[] = {
        {{"new", "Alpha"}, "Project Alpha already exists.\n"},
        {{"new", "a/b"}, "Project a/b cannot be created: "},
        {{"add", "Nope", "--at", "2027-01-01 10:00", "--minutes", "5"},
         "There is no project named \"Nope\".\n"},
        {{"add", "Alpha", "--at", "2027-01-01 10:00", "--minutes", "3000000000"},
         "The record could not be added: A record's length must lie between "},
        {{"records", "Nope"}, "There is no project named \"Nope\".\n"},
    };
    for (const bool inProgram : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.words.join(' ').toStdString());
            const CommandReply reply = run(c.words, inProgram);
            EXPECT_EQ(reply.exitCode, ExitCode::Refused);
            EXPECT_TRUE(reply.err.startsWith(c.err)) << reply.err.toStdString();
            EXPECT_TRUE(reply.out.isEmpty());
        }
    }
    EXPECT_EQ(read("Alpha.csv"), "#2027-01-04 09:00:00#,120\r\n#2027-01-05 14:00:00#,30\r\n");
    // Made on the files, then in the program, which lists it at once.
    EXPECT_EQ(run({"new", "Gamma"}, false).out, "Project Gamma created\n");
    EXPECT_TRUE(disk.isOrdinaryFile(dir + "Gamma.csv"));
    EXPECT_EQ(run({"new", "Delta"}, true).out, "Project Delta created\n");
    EXPECT_EQ(view.rowText(view.rowCount(), FakeView::Column::Project), "Delta");
    EXPECT_EQ(run({"new", "Delta"}, false).err, "Project Delta already exists.\n");
}

// The records as the file holds them, in its order, each with its line; a
// damaged line shows with its number and text whatever the date.
TEST_F(CommandsTest, RecordsShowTheFileAsItStands) {
    write("Mixed.csv", "#2027-01-05 08:00:00#,30\r\n#2027-01-03 08:00:00#,15\r\n"
                       "garbage, \"quoted\"\r\n#2027-01-07 23:59:59#,-5\r\n");
    write("New.csv", "#00:00:00#,0\r\n");
    EXPECT_EQ(run({"records", "Mixed"}, false).out,
              "Line  Start                            Minutes\n"
              "   1  2027-01-05 08:00:00                   30\n"
              "   2  2027-01-03 08:00:00                   15\n"
              "   3  not a record: garbage, \"quoted\"\n"
              "   4  2027-01-07 23:59:59                   -5\n");
    EXPECT_EQ(run({"records", "--csv", "--since", "2027-01-04", "Mixed"}, false).out,
              "Line,Start,Minutes,Damaged\r\n1,2027-01-05 08:00:00,30,\r\n"
              "3,,,\"garbage, \"\"quoted\"\"\"\r\n4,2027-01-07 23:59:59,-5,\r\n");
    const QJsonObject answer = object(run({"records", "--json", "Mixed"}, true));
    EXPECT_EQ(answer["records"].toArray().size(), 3);
    EXPECT_EQ(answer["records"].toArray()[2].toObject()["line"].toInt(), 4);
    EXPECT_EQ(answer["records"].toArray()[2].toObject()["minutes"].toInt(), -5);
    EXPECT_EQ(answer["damaged"].toArray(),
              (QJsonArray{QJsonObject{{"line", 3}, {"text", "garbage, \"quoted\""}}}));
    // The creation record stands for no record.
    EXPECT_EQ(run({"records", "New"}, false).out, "Line  Start  Minutes\n");
}

// Rename on the files alone, where no program runs, by the same rules as
// the window's Rename…; the answer and the refusals in words.
TEST(Commands, RenameWithoutAProgramRenamesTheFileOrSaysWhyNot) {
    TempDir temp;
    const std::string dir = temp.path();
    LocalFileSystem disk;
    for (const char* name : {"Alpha.csv", "Beta.csv"}) {
        ASSERT_TRUE(disk.writeFile(dir + name, "#2026-03-01 09:00:00#,5\r\n",
                                   FileSystem::WriteMode::Truncate)
                        .ok());
    }
    CommandContext context{nullptr, &disk, dir, Separators{}};
    const auto run = [&](const QStringList& words) {
        const CommandLine line = CommandLine::parse(QStringList{"hourglen"} + words);
        EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
        EXPECT_EQ(line.command->runs, Runs::InProgramOrOnFiles);
        EXPECT_TRUE(line.command->writes);
        return runCommand(line, context);
    };
    const struct {
        QStringList words;
        ExitCode code;
        const char* out;
        const char* err;
    } cases[] = {
        {{"rename", "Gone", "X"}, ExitCode::Refused, "", "There is no project named \"Gone\".\n"},
        {{"rename", "Alpha", "Beta"}, ExitCode::Refused, "", "Project Beta already exists.\n"},
        {{"rename", "Alpha", "a|b"},
         ExitCode::Refused,
         "",
         "Project Alpha cannot be renamed to a|b: a file name cannot hold the character "
         "\"|\".\n"},
        {{"rename", "Alpha", "Alpha two"},
         ExitCode::Done,
         "Project Alpha renamed to Alpha two\n",
         ""},
        {{"rename", "--json", "Beta", "Gamma"},
         ExitCode::Done,
         "{\n    \"renamed\": \"Beta\",\n    \"title\": \"Gamma\",\n    \"version\": 1\n}\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const CommandReply reply = run(c.words);
        EXPECT_EQ(reply.exitCode, c.code);
        EXPECT_EQ(reply.out, c.out);
        EXPECT_EQ(reply.err, c.err);
    }
    std::vector<std::string> names = disk.listOrdinaryFiles(dir);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha two.csv", "Gamma.csv"}));
}

} // namespace
} // namespace hourglen
