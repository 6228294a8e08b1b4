// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/RecordsDialog.h"
#include "core/RecordEditor.h"
#include "language/Languages.h"
#include "language/Wording.h"
#include "platform/LocalFileSystem.h"
#include "report/ReportWindow.h"
#include "settings/FakeSettingsStore.h"
#include "settings/SettingsDialog.h"
#include "settings/TimingSettings.h"
#include "shell/AboutDialog.h"
#include "shell/ImageList.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"
#include "support/TextFit.h"
#include "support/Untranslated.h"
#include "tracking/Presenter.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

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

QString language() {
    return qEnvironmentVariable("HOURGLEN_TEST_LANGUAGE");
}

// Shows the program in the run's language before the first window is made.
class LanguageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!language().isEmpty()) {
            Languages::use(language());
        }
    }
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new LanguageEnvironment);

QString sixtyCharacters() {
    return QStringLiteral("Quarterly report for the regional office, with appendices")
        .leftJustified(60, QLatin1Char('x'));
}

// The titles the windows show as the user wrote them.
const QStringList projectTitles = {QStringLiteral("Alpha"), QStringLiteral("Beta & Co")};

// A date and time as the list shows them, with two-digit days and hours and
// the locale's own separator.
QString longestDate(const QLocale& locale) {
    QChar separator = QLatin1Char('/');
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            separator = c;
            break;
        }
    }
    return QStringLiteral("28%112%126 23:58").arg(separator);
}

// What every window of the run must hold to.
void checkWindow(const QWidget* window, const char* what, const QList<int>& elidedColumns = {},
                 const QStringList& data = projectTitles) {
    EXPECT_EQ(TextFit::faults(window, elidedColumns), QStringList()) << what;
    if (language() == Languages::longPseudo) {
        EXPECT_EQ(Untranslated::texts(window, data), QStringList()) << what;
    }
    if (language() == Languages::mirroredPseudo) {
        EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft) << what;
    }
}

void checkMainWindow(const QLocale& locale) {
    QPixmap marker(16, 16);
    marker.fill(Qt::green);
    MainWindow window{QIcon(marker), QIcon(marker), [] { return true; }};
    const QString idleCaption = Presenter::activeClockCaption(false);
    const QString activeCaption = Presenter::activeClockCaption(true);
    window.reserveActiveClockCaptions(Presenter::activeClockCaptions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<ProjectRow> rows;
    QStringList titles;
    for (int i = 1; i <= 30; ++i) {
        rows.push_back({ProjectId{static_cast<std::uint32_t>(i)},
                        i == 2 ? sixtyCharacters() : QStringLiteral("Project %1").arg(i),
                        minutesText(999 * 60 + 59), longestDate(locale),
                        QStringLiteral("--/--/-- --:--")});
        titles << rows.back().title;
    }
    window.addProjects(rows);
    rows[0].lastActive = longestDate(locale);
    window.updateProject(rows[0]);
    window.showTotal(minutesText(999 * 60 + 59));
    window.showTiming(
        {std::nullopt, false, idleCaption, QStringLiteral("00:00:00"), QStringLiteral("00:00:00")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    checkWindow(&window, "idle", {0}, titles);
    const int idleWidth = window.width();

    // The longest notes of the pause and of idle time on offer, with the
    // commands of a timed project.
    const Presenter presenter;
    const Moment evening = Moment::fromDayAndSecond(20000, 23 * 3600 + 58 * 60);
    const Moment midnight = Moment::fromDayAndSecond(20000, 23 * 3600 + 59 * 60);
    window.showCommands({true, true, true, true, true});
    window.showTiming({ProjectId{2}, true, activeCaption, QStringLiteral("23:59:59"),
                       QStringLiteral("23:59:59"),
                       presenter.pauseNote(TimingSession::Pause::ByIdle, evening)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    checkWindow(&window, "active and paused", {0}, titles);
    window.showTiming({ProjectId{2}, false, activeCaption, QStringLiteral("23:59:59"),
                       QStringLiteral("23:59:59"), QString(),
                       presenter.idleLeftOut(59 * 60000, evening, midnight)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    checkWindow(&window, "active with idle time on offer", {0}, titles);
    // The texts that change took their room from the start.
    EXPECT_EQ(window.width(), idleWidth);
    if (language() == Languages::mirroredPseudo) {
        // The window's own commands stand at its left, in the mirrored order.
        const auto* close = window.findChild<QPushButton*>(objectNames::closeButton);
        const auto* about = window.findChild<QPushButton*>(objectNames::aboutButton);
        EXPECT_LT(close->x(), about->x());
        EXPECT_LT(close->x(), window.width() / 2);
    }

    // So did the total while its files are read.
    window.showTotal(Presenter::totalBeingRead());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    checkWindow(&window, "reading", {0}, titles);
    EXPECT_EQ(window.width(), idleWidth);
    window.allowClose();
}

void checkDialogs() {
    FakeSettingsStore store;
    TimingSettings settings;
    // Each language is listed by its own name, in every language.
    QStringList names;
    for (const Language& known : Languages::available()) {
        names << known.ownName;
    }
    for (const bool idleAvailable : {true, false}) {
        SettingsDialog dialog(settings, store, idleAvailable);
        dialog.show();
        checkWindow(&dialog, idleAvailable ? "settings" : "settings without idle detection", {},
                    names);
        // Another language chosen: the note that it waits for the next start.
        auto* choice = dialog.findChild<QComboBox*>(objectNames::languageChoice);
        choice->setCurrentIndex(choice->count() - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        checkWindow(&dialog, "settings with another language", {}, names);
    }
    AboutDialog about;
    about.show();
    checkWindow(&about, "about");
}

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
            if (language() == Languages::longPseudo) {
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
                             language().toStdString());
                const QLocale locale(QString::fromLatin1(name));
                QLocale::setDefault(locale);
                checkMainWindow(locale);
            }
            QLocale::setDefault(original);
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt, language " +
                         language().toStdString());
            checkDialogs();
            projects.check();
        }
    }
}

} // namespace
} // namespace hourglen
