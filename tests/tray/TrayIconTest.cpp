#include "tray/TrayIcon.h"
#include "shell/ImageList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <memory>

namespace hourglen {
namespace {

class TrayIconTest : public ::testing::Test {
protected:
    TrayIconTest() : tray(images) {
        tray.addTrayIcon();
        icon = tray.findChild<QSystemTrayIcon*>();
    }

    QMenu* menu() const { return icon->contextMenu(); }

    // The menu as the user sees it: visible entries, "-" for a separator,
    // "[x]" before a checked entry.
    QStringList shown() const {
        QStringList entries;
        for (QAction* action : menu()->actions()) {
            if (!action->isVisible()) {
                continue;
            }
            if (action->isSeparator()) {
                entries << QStringLiteral("-");
            } else {
                entries << (action->isChecked() ? QStringLiteral("[x] ") : QString()) +
                               action->text();
            }
        }
        return entries;
    }

    QAction* entry(const QString& text) const {
        for (QAction* action : menu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    bool shows(int picture) const {
        return icon->icon().cacheKey() == images.picture(picture).cacheKey();
    }

    ImageList images;
    TrayIcon tray;
    QSystemTrayIcon* icon = nullptr;
};

TEST_F(TrayIconTest, MenuWithoutProjects) {
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Exit"}));
    QAction* open = entry("Open Hourglen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(menu()->defaultAction(), open);
    EXPECT_TRUE(open->font().bold());
    EXPECT_FALSE(entry("Settings")->font().bold());
}

TEST_F(TrayIconTest, ProjectsStandBetweenTwoSeparatorsInOrder) {
    tray.appendMenuEntry("Alpha");
    tray.appendMenuEntry("Beta");
    tray.setMenuDashVisible(true);
    tray.appendMenuEntry("Gamma");
    tray.setMenuCheck(2, true);
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Alpha", "[x] Beta", "Gamma",
                                    "-", "Exit"}));

    tray.setMenuCheck(2, false);
    tray.setMenuCheck(3, true);
    tray.removeMenuEntry(1);
    EXPECT_EQ(shown(),
              (QStringList{"Open Hourglen", "Settings", "-", "Beta", "[x] Gamma", "-", "Exit"}));

    tray.removeMenuEntry(2);
    tray.removeMenuEntry(1);
    tray.setMenuDashVisible(false);
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Exit"}));
}

TEST_F(TrayIconTest, PickReportsTheCurrentPositionAndLeavesTheCheckAlone) {
    tray.appendMenuEntry("Alpha");
    tray.appendMenuEntry("Beta");
    tray.appendMenuEntry("Gamma");
    tray.setMenuCheck(1, true);
    QSignalSpy picked(&tray, &TrayIcon::projectPicked);

    entry("Gamma")->trigger();
    entry("Alpha")->trigger();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 3);
    EXPECT_EQ(picked.at(1).at(0).toInt(), 1);
    // Only the tracking logic moves the check mark.
    EXPECT_TRUE(entry("Alpha")->isChecked());
    EXPECT_FALSE(entry("Gamma")->isChecked());

    // Positions close up after a removal.
    tray.removeMenuEntry(1);
    entry("Gamma")->trigger();
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(2).at(0).toInt(), 2);
}

TEST_F(TrayIconTest, TitlesShowAsWritten) {
    tray.appendMenuEntry("R&D");
    tray.appendMenuEntry("&&x");
    QAction* rd = entry("R&&D");
    ASSERT_NE(rd, nullptr);
    EXPECT_EQ(rd->iconText(), "R&D");
    EXPECT_NE(entry("&&&&x"), nullptr);
}

TEST_F(TrayIconTest, CommandEntriesAndMouseActions) {
    QSignalSpy open(&tray, &TrayIcon::openRequested);
    QSignalSpy settings(&tray, &TrayIcon::settingsRequested);
    QSignalSpy exit(&tray, &TrayIcon::exitRequested);
    QSignalSpy middle(&tray, &TrayIcon::middleClicked);

    entry("Open Hourglen")->trigger();
    entry("Settings")->trigger();
    entry("Exit")->trigger();
    EXPECT_EQ(open.size(), 1);
    EXPECT_EQ(settings.size(), 1);
    EXPECT_EQ(exit.size(), 1);

    emit icon->activated(QSystemTrayIcon::Trigger);
    emit icon->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(open.size(), 1);
    EXPECT_EQ(middle.size(), 0);
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(open.size(), 2);
    emit icon->activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(middle.size(), 1);
    EXPECT_EQ(settings.size(), 1);
    EXPECT_EQ(exit.size(), 1);
}

TEST_F(TrayIconTest, StatesPicturesAndTips) {
    EXPECT_TRUE(shows(2));
    EXPECT_EQ(icon->toolTip(), "No project active");

    tray.updateTrayIcon(TrayState::trayActive, QString("Project Alpha currently active"));
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");

    // A pause keeps the tip of the active state.
    tray.updateTrayIcon(TrayState::trayPaused, std::nullopt);
    EXPECT_TRUE(shows(4));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");
    tray.updateTrayIcon(TrayState::trayActive, std::nullopt);
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");

    tray.updateTrayIcon(TrayState::trayIdle, QString("No project active"));
    EXPECT_TRUE(shows(2));
    EXPECT_EQ(icon->toolTip(), "No project active");
}

TEST_F(TrayIconTest, TipIsCutToSixtyThreeCharacters) {
    const struct {
        int titleLength;
        int tipLength;
    } cases[] = {{38, 63}, {39, 63}, {37, 62}, {100, 63}};
    for (const auto& c : cases) {
        const QString title(c.titleLength, QLatin1Char('t'));
        const QString tip = "Project " + title + " currently active";
        tray.updateTrayIcon(TrayState::trayActive, tip);
        EXPECT_EQ(icon->toolTip(), tip.left(c.tipLength)) << c.titleLength;
        EXPECT_EQ(icon->toolTip().size(), c.tipLength) << c.titleLength;
    }
}

TEST_F(TrayIconTest, ShownAndRemoved) {
    EXPECT_TRUE(icon->isVisible());
    tray.removeTrayIcon();
    EXPECT_FALSE(icon->isVisible());
}

} // namespace
} // namespace hourglen
