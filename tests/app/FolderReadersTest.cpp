// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "core/Catalogue.h"
#include "platform/LocalFileSystem.h"
#include "support/FakeBackground.h"
#include "support/FakeClock.h"
#include "support/FakeIdleInput.h"
#include "support/FakeView.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "tracking/Tracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace hourglen {
namespace {

// The window, the commands (without a program and in it) and the report read
// the projects folder by one rule: about the most projects a catalogue holds,
// they count the same projects and the same minutes, and tell of the files
// left out in the same words, refusing the figures over all projects.
TEST(FolderReadersTest, TheReadersAgreeAroundTheMostProjects) {
    TempDir temp;
    const std::string dir = temp.path();
    LocalFileSystem disk;
    int files = 0;
    // Files are only ever added: the counter is captured by reference, so a call writes just the
    // ones still lacking. The counts must therefore be asked for in rising order, as a smaller one
    // would leave the folder as it is.
    const auto fillTo = [&](int count) {
        for (; files < count; ++files) {
            // Binary mode keeps the line end as written, where text mode on Windows would make it
            // "\r\r\n". The stream is a temporary, so each file is flushed and closed before
            // anything reads the folder.
            std::ofstream(nativePath(dir + "P" + std::to_string(files) + ".csv"), std::ios::binary)
                << "#2026-03-01 09:00:00#,5\r\n";
        }
    };
    // Text that is not JSON gives an empty object here, so its arrays have size 0 and the checks
    // on them fail instead of crashing.
    const auto parse = [](const QString& text) { return QJsonDocument::fromJson(text.toUtf8()); };
    const int most = static_cast<int>(Catalogue::mostProjects);

    for (const int count : {most - 1, most, most + 1, most + 2, most + 3}) {
        SCOPED_TRACE(count);
        fillTo(count);
        const int counted = std::min(count, most);
        // Each file holds one entry of 5 minutes. With most + 2 files the total stays at 5 * most,
        // and the warning tells of 2 left out.
        const qint64 minutes = 5 * static_cast<qint64>(counted);
        const QString leftOut =
            count > most
                ? QString::fromStdString(Catalogue::leftOutWarning(count - most, dir).english())
                : QString();
        const ExitCode exit = count > most ? ExitCode::Refused : ExitCode::Done;

        // The window.
        FakeView view;
        FakeTicker ticker;
        FakeBackground background;
        FakeClock clock;
        FakeIdleInput idle;
        TimingSettings settings;
        // A new tracker and view for each count, so no rows or warnings carry over from the
        // smaller folder.
        Tracker tracker(view, view, ticker, background, disk, clock, idle, settings, dir);
        tracker.loadProjects();
        EXPECT_EQ(view.rowCount(), counted);
        EXPECT_EQ(view.menu.size(), static_cast<std::size_t>(counted));
        // However many files are left out, one warning covers them: at most + 3 the list still has
        // a single entry.
        EXPECT_EQ(view.warnings, leftOut.isEmpty() ? QStringList() : QStringList(leftOut));
        for (FakeView::Row& row : view.rows) {
            row.selected = true;
        }
        tracker.updateTotal();
        EXPECT_EQ(view.total, QString::fromStdString(formatMinutes(minutes)));

        // The commands, on the files and in the running program.
        for (Tracker* program : {static_cast<Tracker*>(nullptr), &tracker}) {
            SCOPED_TRACE(program == nullptr ? "on the files" : "in the program");
            CommandContext context{program, &disk, dir, Separators{}};
            const auto run = [&](const QStringList& words) {
                return runCommand(CommandLine::parse(QStringList{"hourglen"} + words), context);
            };
            // The commands end the warning with a newline, which the window's lacks; with nothing
            // left out, not even the newline is expected.
            const QString told = leftOut.isEmpty() ? QString() : leftOut + QLatin1Char('\n');
            const CommandReply list = run({"list", "--json"});
            EXPECT_EQ(list.exitCode, exit);
            EXPECT_EQ(list.err, told);
            // The projects are still written out in full when the exit code is Refused.
            EXPECT_EQ(parse(list.out).object()["projects"].toArray().size(), counted);
            const CommandReply total = run({"total", "--json"});
            EXPECT_EQ(total.exitCode, exit);
            EXPECT_EQ(total.err, told);
            EXPECT_EQ(parse(total.out).object()["minutes"].toInteger(), minutes);
            EXPECT_EQ(parse(total.out).object()["projects"].toArray().size(), counted);
        }

        // The report.
        CommandContext files{nullptr, &disk, dir, Separators{}};
        const CommandReply report = runCommand(
            CommandLine::parse({"hourglen", "report", "--format", "json", "--by", "month"}), files);
        EXPECT_EQ(report.exitCode, exit);
        EXPECT_EQ(report.err, leftOut.isEmpty() ? QString() : leftOut + QLatin1Char('\n'));
        const QJsonObject figures = parse(report.out).object();
        EXPECT_EQ(figures["projects"].toArray().size(), counted);
        EXPECT_EQ(figures["total"].toInteger(), minutes);
    }
}

} // namespace
} // namespace hourglen
