// SPDX-License-Identifier: MIT
#include "tray/TrayIcon.h"
#include "shell/ImageList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace hourglen {
namespace {

class TrayIconTest : public ::testing::Test {
protected:
    TrayIconTest() : tray(images) {
        tray.addTrayIcon();
        icon = tray.findChild<QSystemTrayIcon*>();
    }

    // The menu as it is about to show; its project entries are made then.
    QMenu* menu() const {
        QMenu* shownMenu = icon->contextMenu();
        emit shownMenu->aboutToShow();
        return shownMenu;
    }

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

// The entries are made when the menu first opens; what came before must show
// exactly as if each change had been made in an open menu.
TEST_F(TrayIconTest, ChangesBeforeTheFirstOpeningShowAsMade) {
    const QStringList expected{"Open Hourglen", "Settings", "-", "P1",  "P3 – Ünï",
                               "[x] P4",        "P5",       "-", "Exit"};
    for (const int openAfter : {0, 2, 4, 5, 7}) {
        TrayIcon fresh(images);
        fresh.addTrayIcon();
        QMenu* freshMenu = fresh.findChild<QSystemTrayIcon*>()->contextMenu();
        const std::function<void()> steps[] = {
            [&] {
                for (const char* title : {"P1", "Project 2", "P3 – Ünï", "P4"}) {
                    fresh.appendMenuEntry(title);
                }
            },
            [&] { fresh.setMenuCheck(3, true); },
            [&] { fresh.setMenuDashVisible(true); },
            [&] { fresh.removeMenuEntry(2); },
            [&] { fresh.appendMenuEntry("P5"); },
            [&] { fresh.setMenuCheck(2, false); },
            [&] { fresh.setMenuCheck(3, true); },
        };
        int done = 0;
        for (const auto& step : steps) {
            if (done++ == openAfter) {
                emit freshMenu->aboutToShow();
            }
            step();
        }
        emit freshMenu->aboutToShow();
        QStringList entries;
        for (QAction* action : freshMenu->actions()) {
            if (action->isVisible()) {
                entries << (action->isSeparator()
                                ? QStringLiteral("-")
                                : (action->isChecked() ? QStringLiteral("[x] ") : QString()) +
                                      action->text());
            }
        }
        EXPECT_EQ(entries, expected) << "opened after step " << openAfter;
    }
}

// The project entries of a menu and of the submenus it holds, in order, each
// opened as the user would open it: "[x]" before a checked one. Each menu
// holds at most `most` entries, and each submenu is named by the first and
// last project it holds.
void collectProjects(QMenu* menu, qsizetype from, qsizetype to, qsizetype most,
                     QStringList& entries) {
    const QList<QAction*> actions = menu->actions();
    EXPECT_LE(to - from, most) << menu->title().toStdString();
    for (qsizetype i = from; i < to; ++i) {
        QAction* action = actions[i];
        if (QMenu* group = action->menu()) {
            emit group->aboutToShow();
            const qsizetype before = entries.size();
            collectProjects(group, 0, group->actions().size(), most, entries);
            ASSERT_GT(entries.size(), before);
            const auto plain = [](QString entry) { return entry.remove(QStringLiteral("[x] ")); };
            EXPECT_EQ(action->text(), plain(entries[before]) + " – " + plain(entries.back()));
        } else {
            entries << (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text();
        }
    }
}

// Up to mostListedProjects the menu lists every project as it is; beyond, it
// shows the active project, checked, and then submenus that hold the
// projects in order, none of them more than a screen can show.
TEST_F(TrayIconTest, ManyProjectsKeepTheirOrder) {
    constexpr int most = TrayIcon::mostListedProjects;
    constexpr int groups = TrayIcon::mostProjectGroups;
    const struct {
        int count;
        int active; // 0 for none
    } cases[] = {{most, most / 2},          {most + 1, 0}, {most + 1, most + 1}, {groups * most, 1},
                 {groups * most + 1, 3000}, {30000, 29999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TrayIcon fresh(images);
        fresh.addTrayIcon();
        QMenu* freshMenu = fresh.findChild<QSystemTrayIcon*>()->contextMenu();
        QStringList titles;
        for (int i = 0; i < c.count; ++i) {
            titles << QStringLiteral("Project %1").arg((i * 7919) % c.count);
            fresh.appendMenuEntry(titles.back());
        }
        fresh.setMenuDashVisible(true);
        fresh.setMenuCheck(c.active, true);
        if (c.active > 0) {
            titles[c.active - 1] = "[x] " + titles[c.active - 1];
        }
        emit freshMenu->aboutToShow();
        const QList<QAction*> actions = freshMenu->actions();
        ASSERT_GE(actions.size(), 5);
        EXPECT_EQ(actions[2]->isSeparator(), true);
        EXPECT_EQ(actions.last()->text(), "Exit");
        qsizetype first = 3;
        if (c.count > most && c.active > 0) {
            // The active project heads the submenus.
            EXPECT_EQ(actions[3]->menu(), nullptr);
            EXPECT_EQ("[x] " + actions[3]->text(), titles[c.active - 1]);
            EXPECT_TRUE(actions[3]->isChecked());
            first = 4;
        }
        QStringList entries;
        collectProjects(freshMenu, first, actions.size() - 2, std::max(most, groups), entries);
        EXPECT_EQ(entries, titles);
        if (c.count <= most) {
            EXPECT_EQ(actions.size(), c.count + 5);
        } else {
            EXPECT_LE(actions.size() - 5, groups + 1);
        }
    }
}

TEST_F(TrayIconTest, BeyondTheListedProjectsEveryEntryPicksItsProject) {
    constexpr int most = TrayIcon::mostListedProjects;
    for (int i = 1; i <= most + 2; ++i) {
        tray.appendMenuEntry(QStringLiteral("P%1").arg(i));
    }
    tray.setMenuCheck(most + 1, true);
    QSignalSpy picked(&tray, &TrayIcon::projectPicked);
    QMenu* shownMenu = menu();
    QAction* active = shownMenu->actions()[3];
    EXPECT_EQ(active->text(), QStringLiteral("P%1").arg(most + 1));
    active->trigger();
    EXPECT_TRUE(active->isChecked());
    QMenu* second = shownMenu->actions()[5]->menu();
    ASSERT_NE(second, nullptr);
    emit second->aboutToShow();
    second->actions()[1]->trigger();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).at(0).toInt(), most + 1);
    EXPECT_EQ(picked.at(1).at(0).toInt(), most + 2);

    // A change shows at the next opening: the check moves, and back within
    // the listed count every project is listed again.
    tray.setMenuCheck(most + 1, false);
    tray.setMenuCheck(2, true);
    EXPECT_EQ(menu()->actions()[3]->text(), "P2");
    EXPECT_TRUE(menu()->actions()[3]->isChecked());
    tray.removeMenuEntry(1);
    tray.removeMenuEntry(1);
    QStringList listed;
    for (int i = 3; i <= most + 2; ++i) {
        listed << QStringLiteral("P%1").arg(i);
    }
    QStringList entries;
    collectProjects(menu(), 3, menu()->actions().size() - 2, most, entries);
    EXPECT_EQ(entries, listed);
    EXPECT_EQ(menu()->actions().size(), most + 5);
    entry("P4")->trigger();
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(2).at(0).toInt(), 2);
    // And one more groups them again.
    tray.appendMenuEntry("Last");
    EXPECT_NE(menu()->actions()[3]->menu(), nullptr);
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
