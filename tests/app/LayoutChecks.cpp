// SPDX-License-Identifier: MIT
#include "LayoutChecks.h"

#include "app/MainWindow.h"
#include "settings/FakeSettingsStore.h"
#include "settings/SettingsDialog.h"
#include "settings/TimingSettings.h"
#include "shell/AboutDialog.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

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
    MainWindow window{QIcon(marker), [] { return true; }};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 1; i <= 30; ++i) {
        window.appendRow({i == 2 ? sixtyCharacters() : QStringLiteral("Project %1").arg(i),
                          QStringLiteral("999 hrs 59 mins"), longestDate(locale),
                          QStringLiteral("--/--/-- --:--")});
    }
    window.setRowMarker(2, true);
    window.setRowText(1, MainView::Column::LastActive, longestDate(locale));
    window.setTotalCaption(QStringLiteral("999 hrs 59 mins"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(&window, {0}), QStringList()) << "idle";

    window.setCurLastCaption(QStringLiteral("Time spent on currently active project:"));
    window.setActiveTimeLeft(2880);
    window.setActiveTimeCaption(QStringLiteral("23:59:59"));
    window.setTimeIdleCaption(QStringLiteral("23:59:59"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(&window, {0}), QStringList()) << "active";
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
