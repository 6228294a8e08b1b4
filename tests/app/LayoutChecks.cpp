// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"

#include "app/MainWindow.h"
#include "settings/FakeSettingsStore.h"
#include "settings/SettingsDialog.h"
#include "settings/TimingSettings.h"
#include "shell/AboutDialog.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"
#include "tracking/Presenter.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hourglen {

namespace {

QString sixtyCharacters() {
    return QStringLiteral("Quarterly report for the regional office, with appendices")
        .leftJustified(60, QLatin1Char('x'));
}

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

} // namespace

void checkMainWindow(const QLocale& locale) {
    QPixmap marker(16, 16);
    marker.fill(Qt::green);
    MainWindow window{QIcon(marker), QIcon(marker), [] { return true; }};
    const QString idleCaption = QStringLiteral("Time spent on last active project:");
    const QString activeCaption = QStringLiteral("Time spent on currently active project:");
    window.reserveActiveClockCaptions({idleCaption, activeCaption});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<ProjectRow> rows;
    for (int i = 1; i <= 30; ++i) {
        rows.push_back({ProjectId{static_cast<std::uint32_t>(i)},
                        i == 2 ? sixtyCharacters() : QStringLiteral("Project %1").arg(i),
                        QStringLiteral("999 hrs 59 mins"), longestDate(locale),
                        QStringLiteral("--/--/-- --:--")});
    }
    window.addProjects(rows);
    rows[0].lastActive = longestDate(locale);
    window.updateProject(rows[0]);
    window.showTotal(QStringLiteral("999 hrs 59 mins"));
    window.showTiming(
        {std::nullopt, false, idleCaption, QStringLiteral("00:00:00"), QStringLiteral("00:00:00")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(&window, {0}), QStringList()) << "idle";
    const int idleWidth = window.width();

    window.showTiming({ProjectId{2}, false, activeCaption, QStringLiteral("23:59:59"),
                       QStringLiteral("23:59:59")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(&window, {0}), QStringList()) << "active";
    // The texts that change took their room from the start.
    EXPECT_EQ(window.width(), idleWidth);

    // So did the total while its files are read.
    window.showTotal(Presenter::totalBeingRead());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(&window, {0}), QStringList()) << "reading";
    EXPECT_EQ(window.width(), idleWidth);
    window.allowClose();
}

void checkDialogs() {
    FakeSettingsStore store;
    TimingSettings settings;
    for (const bool idleAvailable : {true, false}) {
        SettingsDialog dialog(settings, store, idleAvailable);
        dialog.show();
        EXPECT_EQ(TextFit::faults(&dialog), QStringList()) << "settings " << idleAvailable;
    }
    AboutDialog about;
    about.show();
    EXPECT_EQ(TextFit::faults(&about), QStringList()) << "about";
}

} // namespace hourglen
