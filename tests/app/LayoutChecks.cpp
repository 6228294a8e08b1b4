// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"

#include "app/MainWindow.h"
#include "language/Languages.h"
#include "language/Wording.h"
#include "settings/FakeSettingsStore.h"
#include "settings/SettingsDialog.h"
#include "settings/TimingSettings.h"
#include "shell/AboutDialog.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"
#include "support/Untranslated.h"
#include "tracking/Presenter.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hourglen {

// Puts the main window, the settings dialog and the about dialog into the states with the widest
// texts and measures each state. checkMainWindow and checkDialogs set a state, let the layout
// settle and hand the window to checkWindow, which reports every fault under that state's label.
// The language is only read from the environment here, so the caller has to install it before the
// first window is made. Failures are recorded without stopping the run, apart from the wait for
// the main window to appear.
QString layoutTestLanguage() {
    return qEnvironmentVariable("HOURGLEN_TEST_LANGUAGE");
}

// The ampersand in the second title matters: Qt takes it as the mark of a key in menu and button
// texts, so a title passed on unescaped would lose it.
const QStringList projectTitles = {QStringLiteral("Alpha"), QStringLiteral("Beta & Co")};

namespace {

// The literal has 57 characters, so three x are added. leftJustified does not shorten, so a longer
// literal would go past sixty.
QString sixtyCharacters() {
    return QStringLiteral("Quarterly report for the regional office, with appendices")
        .leftJustified(60, QLatin1Char('x'));
}

// A date and time as the list shows them, with two-digit days and hours and
// the locale's own separator.
QString longestDate(const QLocale& locale) {
    QChar separator = QLatin1Char('/');
    // Takes the first character of the locale's short date pattern that is no letter, space or
    // quote: a pattern such as dd.MM.yy gives the dot. The slash stays when the pattern has none.
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            separator = c;
            break;
        }
    }
    return QStringLiteral("28%112%126 23:58").arg(separator);
}

} // namespace

// What every window of the run must hold to.
void checkWindow(const QWidget* window, const char* what, const QList<int>& elidedColumns,
                 const QStringList& data) {
    EXPECT_EQ(TextFit::faults(window, elidedColumns), QStringList()) << what;
    if (layoutTestLanguage() == Languages::longPseudo) {
        EXPECT_EQ(Untranslated::texts(window, data), QStringList()) << what;
    }
    if (layoutTestLanguage() == Languages::mirroredPseudo) {
        EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft) << what;
    }
}

void checkMainWindow(const QLocale& locale) {
    QPixmap marker(16, 16);
    marker.fill(Qt::green);
    MainWindow window{QIcon(marker), QIcon(marker), [] { return true; }};
    const QString idleCaption = Presenter::activeClockCaption(false);
    const QString activeCaption = Presenter::activeClockCaption(true);
    // Has to come before the window is first measured: the width kept as idleWidth must already
    // have room for both captions, or the width comparisons below fail.
    window.reserveActiveClockCaptions(Presenter::activeClockCaptions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<ProjectRow> rows;
    QStringList titles;
    for (int i = 1; i <= 30; ++i) {
        // 999 * 60 + 59 is 59999 minutes, that is 999 hours and 59 minutes. Only row 2 gets the
        // sixty-character title, and it is the row timed later on.
        rows.push_back({ProjectId{static_cast<std::uint32_t>(i)},
                        i == 2 ? sixtyCharacters() : QStringLiteral("Project %1").arg(i),
                        minutesText(999 * 60 + 59), longestDate(locale),
                        QStringLiteral("--/--/-- --:--")});
        titles << rows.back().title;
    }
    window.addProjects(rows);
    // The first row's last date grows from dashes to a full date after the rows were added, so the
    // column is also tested against an update.
    rows[0].lastActive = longestDate(locale);
    window.updateProject(rows[0]);
    window.showTotal(minutesText(999 * 60 + 59));
    window.showTiming(
        {std::nullopt, false, idleCaption, QStringLiteral("00:00:00"), QStringLiteral("00:00:00")});
    // Changed texts only post a request for a new layout. Delivering it here makes the check see
    // the final geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Only column 0, the title, may elide. The titles go along as the user's data, so that the
    // long language does not report them as untranslated.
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
    if (layoutTestLanguage() == Languages::mirroredPseudo) {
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
        // The note shows only if the last entry differs from the language already chosen.
        choice->setCurrentIndex(choice->count() - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        checkWindow(&dialog, "settings with another language", {}, names);
    }
    AboutDialog about;
    about.show();
    checkWindow(&about, "about");
}

} // namespace hourglen
