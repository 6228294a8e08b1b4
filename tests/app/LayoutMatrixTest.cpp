// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"

#include "app/RecordsDialog.h"
#include "core/RecordEditor.h"
#include "language/Languages.h"
#include "platform/LocalFileSystem.h"
#include "report/ReportWindow.h"
#include "shell/ImageList.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "support/TextFit.h"
#include "support/Untranslated.h"
#include "tracking/Presenter.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace hourglen {
namespace {

// Every window, dialog and menu in the fonts that Debian's desktops ship, at
// the sizes users pick, in the locales whose date formats differ, with the
// longest texts the program shows: no text is cut, every control lies inside
// its window and none covers another. The scale factor is the process's own
// (QT_SCALE_FACTOR), one run per factor, and so is the language
// (HOURGLEN_TEST_LANGUAGE): in the long made-up one every text is longer, and
// any text without its brackets has bypassed translation; in the mirrored one
// every window is laid out right to left.
const char* const families[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Cantarell"};
const int pointSizes[] = {8, 9, 10, 11};
const char* const locales[] = {"C", "en_US", "de_DE", "fr_FR", "ja_JP"};

// Shows the program in the run's language before the first window is made.
class LanguageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!layoutTestLanguage().isEmpty()) {
            Languages::use(layoutTestLanguage());
        }
    }
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new LanguageEnvironment);

// The records and the report of two projects, one of them with a damaged
// line, and the tray's menu with both.
class ProjectWindows {
public:
    ProjectWindows() {
        write("Alpha.csv", "#2026-12-05 23:30:00#,59999\r\nnot a record\r\n"
                           "#2026-12-07 09:00:00#,-15\r\n");
        write("Beta & Co.csv", "#2026-11-20 10:00:00#,60\r\n");
    }

    void check() {
        RecordEditor editor(files_);
        ASSERT_TRUE(editor.open(dir_.path() + "Alpha.csv").ok());
        RecordsDialog records(editor, projectTitles[0], Separators{});
        records.show();
        checkWindow(&records, "records", {}, projectTitles + QStringList{"not a record"});

        std::vector<ReportProject> chosen;
        for (const QString& title : projectTitles) {
            chosen.push_back({title, dir_.path() + title.toStdString() + ".csv", true});
        }
        ReportWindow report(
            std::move(chosen), files_, clock_, dir_.path(), [] { return projectTitles[1]; },
            QLocale());
        report.setGrouping(Grouping::Week);
        report.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        checkWindow(&report, "report");

        const ImageList images;
        TrayIcon tray(images);
        tray.addTrayIcon();
        tray.addEntries({{ProjectId{1}, projectTitles[0]}, {ProjectId{2}, projectTitles[1]}});
        QMenu* menu = tray.findChild<QSystemTrayIcon*>()->contextMenu();
        // Idle, then with a project timed and paused: Pause or Resume and Stop Timing.
        for (const TrayState state : {TrayState::Idle, TrayState::Active, TrayState::Paused}) {
            tray.showTray(
                {state, Presenter::trayTip(nullptr, false),
                 state == TrayState::Idle ? std::nullopt : std::optional<ProjectId>{ProjectId{1}}});
            emit menu->aboutToShow();
            if (layoutTestLanguage() == Languages::longPseudo) {
                EXPECT_EQ(Untranslated::texts(menu, projectTitles), QStringList())
                    << "tray menu " << static_cast<int>(state);
            }
        }
    }

private:
    class StillClock final : public Clock {
    public:
        CivilTime localNow() const override { return {2026, 12, 25, 15, 0, 0}; }
    };

    void write(const std::string& name, const std::string& content) {
        std::ofstream(dir_.path() + name, std::ios::binary) << content;
    }

    TempDir dir_;
    LocalFileSystem files_;
    StillClock clock_;
};

TEST(LayoutMatrixTest, EveryTextShowsWholeInEveryFontSizeAndLocale) {
    const QLocale original;
    ProjectWindows projects;
    for (const char* family : families) {
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(family)))
            << family << " is not installed (scripts/deps test installs it)";
        for (const int points : pointSizes) {
            const QFont font(QString::fromLatin1(family), points);
            ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
            const AppFont appFont(font);
            for (const char* name : locales) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, " + name +
                             ", scale " + qgetenv("QT_SCALE_FACTOR").toStdString() + ", language " +
                             layoutTestLanguage().toStdString());
                const QLocale locale(QString::fromLatin1(name));
                QLocale::setDefault(locale);
                checkMainWindow(locale);
            }
            QLocale::setDefault(original);
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, language " +
                         layoutTestLanguage().toStdString());
            checkDialogs();
            projects.check();
        }
    }
}

} // namespace
} // namespace hourglen
