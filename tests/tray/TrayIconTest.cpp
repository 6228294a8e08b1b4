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
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    // Entries for the titles, the next identities each.
    void add(const QStringList& titles) {
        std::vector<TrayEntry> entries;
        for (const QString& title : titles) {
            entries.push_back({ProjectId{++lastId}, title});
        }
        tray.addEntries(entries);
    }

    // The project being timed.
    void check(std::uint32_t id) {
        tray.showTray({TrayState::Active, QStringLiteral("tip"), ProjectId{id}});
    }

    bool shows(int picture) const {
        return icon->icon().cacheKey() == images.picture(picture).cacheKey();
    }

    ImageList images;
    TrayIcon tray;
    QSystemTrayIcon* icon = nullptr;
    std::uint32_t lastId = 0;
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
    add({"Alpha", "Beta"});
    add({"Gamma"});
    check(2);
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Pause", "Stop Timing", "-",
                                    "Alpha", "[x] Beta", "Gamma", "-", "Exit"}));

    check(3);
    tray.removeEntry(ProjectId{1});
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Pause", "Stop Timing", "-",
                                    "Beta", "[x] Gamma", "-", "Exit"}));

    tray.showTray({TrayState::Idle, QStringLiteral("No project active"), std::nullopt});
    EXPECT_EQ(shown(),
              (QStringList{"Open Hourglen", "Settings", "-", "Beta", "Gamma", "-", "Exit"}));
    tray.removeEntry(ProjectId{3});
    tray.removeEntry(ProjectId{2});
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Exit"}));
}

// The entries are made when the menu first opens; what came before must show
// exactly as if each change had been made in an open menu.
TEST_F(TrayIconTest, ChangesBeforeTheFirstOpeningShowAsMade) {
    const QStringList expected{"Open Hourglen", "Settings", "-",  "Pause", "Stop Timing", "-", "P1",
                               "P3 – Ünï",      "[x] P4",   "P5", "-",     "Exit"};
    for (const int openAfter : {0, 1, 2, 3, 4, 5}) {
        TrayIcon fresh(images);
        fresh.addTrayIcon();
        QMenu* freshMenu = fresh.findChild<QSystemTrayIcon*>()->contextMenu();
        const auto checkIn = [&](std::uint32_t id) {
            fresh.showTray({TrayState::Active, QStringLiteral("tip"), ProjectId{id}});
        };
        const std::function<void()> steps[] = {
            [&] {
                fresh.addEntries({{ProjectId{1}, "P1"},
                                  {ProjectId{2}, "Project 2"},
                                  {ProjectId{3}, "P3 – Ünï"},
                                  {ProjectId{4}, "P4"}});
            },
            [&] { checkIn(3); },
            [&] { fresh.removeEntry(ProjectId{2}); },
            [&] {
                fresh.addEntries({{ProjectId{5}, "P5"}});
            },
            [&] { checkIn(4); },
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
        std::vector<TrayEntry> entries;
        for (int i = 0; i < c.count; ++i) {
            titles << QStringLiteral("Project %1").arg((i * 7919) % c.count);
            entries.push_back({ProjectId{static_cast<std::uint32_t>(i + 1)}, titles.back()});
        }
        fresh.addEntries(entries);
        if (c.active > 0) {
            fresh.showTray({TrayState::Active, QStringLiteral("tip"),
                            ProjectId{static_cast<std::uint32_t>(c.active)}});
            titles[c.active - 1] = "[x] " + titles[c.active - 1];
        }
        emit freshMenu->aboutToShow();
        const QList<QAction*> actions = freshMenu->actions();
        // Open Hourglen, Settings and a separator, and while a project is
        // timed Pause, Stop Timing and a separator; Exit after the projects'
        // separator.
        const qsizetype head = c.active > 0 ? 6 : 3;
        ASSERT_GE(actions.size(), head + 2);
        EXPECT_EQ(actions[2]->isSeparator(), true);
        if (c.active > 0) {
            EXPECT_EQ(actions[3]->text(), "Pause");
            EXPECT_EQ(actions[4]->text(), "Stop Timing");
            EXPECT_EQ(actions[5]->isSeparator(), true);
        }
        EXPECT_EQ(actions.last()->text(), "Exit");
        qsizetype first = head;
        if (c.count > most && c.active > 0) {
            // The active project heads the submenus.
            EXPECT_EQ(actions[head]->menu(), nullptr);
            EXPECT_EQ("[x] " + actions[head]->text(), titles[c.active - 1]);
            EXPECT_TRUE(actions[head]->isChecked());
            first = head + 1;
        }
        QStringList listed;
        collectProjects(freshMenu, first, actions.size() - 2, std::max(most, groups), listed);
        EXPECT_EQ(listed, titles);
        if (c.count <= most) {
            EXPECT_EQ(actions.size(), c.count + head + 2);
        } else {
            EXPECT_LE(actions.size() - head - 2, groups + 1);
        }
    }
}

TEST_F(TrayIconTest, BeyondTheListedProjectsEveryEntryPicksItsProject) {
    constexpr int most = TrayIcon::mostListedProjects;
    QStringList titles;
    for (int i = 1; i <= most + 2; ++i) {
        titles << QStringLiteral("P%1").arg(i);
    }
    add(titles);
    check(most + 1);
    // After Open Hourglen, Settings, Pause, Stop Timing and their separators.
    constexpr qsizetype projects = 6;
    QSignalSpy picked(&tray, &TrayIcon::projectPicked);
    QSignalSpy pause(&tray, &TrayIcon::pauseRequested);
    QSignalSpy stop(&tray, &TrayIcon::stopRequested);
    QMenu* shownMenu = menu();
    QAction* active = shownMenu->actions()[projects];
    EXPECT_EQ(active->text(), QStringLiteral("P%1").arg(most + 1));
    active->trigger();
    EXPECT_TRUE(active->isChecked());
    QMenu* second = shownMenu->actions()[projects + 2]->menu();
    ASSERT_NE(second, nullptr);
    emit second->aboutToShow();
    second->actions()[1]->trigger();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).at(0).value<ProjectId>(), ProjectId{most + 1});
    EXPECT_EQ(picked.at(1).at(0).value<ProjectId>(), ProjectId{most + 2});
    // The pause and the stop stay within reach however the projects show.
    tray.showTray({TrayState::Paused, QStringLiteral("tip"), ProjectId{most + 1}});
    EXPECT_EQ(shown().mid(3, 4),
              (QStringList{"Resume", "Stop Timing", "-", QStringLiteral("[x] P%1").arg(most + 1)}));
    entry("Resume")->trigger();
    entry("Stop Timing")->trigger();
    EXPECT_EQ(pause.size(), 1);
    EXPECT_EQ(stop.size(), 1);
    EXPECT_EQ(picked.size(), 2);

    // A renamed project shows its new title in its submenu and in the
    // submenu's name.
    tray.renameEntry(ProjectId{most + 2}, QStringLiteral("Renamed & last"));
    second = menu()->actions()[projects + 2]->menu();
    ASSERT_NE(second, nullptr);
    emit second->aboutToShow();
    EXPECT_EQ(menu()->actions()[projects + 2]->text(),
              QStringLiteral("P%1 – Renamed && last").arg(most + 1));
    EXPECT_EQ(second->actions()[1]->text(), "Renamed && last");
    tray.renameEntry(ProjectId{most + 2}, QStringLiteral("P%1").arg(most + 2));

    // A change shows at the next opening: the check moves, and back within
    // the listed count every project is listed again, each entry still
    // naming its own project.
    check(2);
    EXPECT_EQ(menu()->actions()[projects]->text(), "P2");
    EXPECT_TRUE(menu()->actions()[projects]->isChecked());
    tray.removeEntry(ProjectId{1});
    tray.removeEntry(ProjectId{3});
    QStringList listed;
    for (int i = 2; i <= most + 2; ++i) {
        if (i != 3) {
            listed << (i == 2 ? QStringLiteral("[x] P2") : QStringLiteral("P%1").arg(i));
        }
    }
    QStringList entries;
    collectProjects(menu(), projects, menu()->actions().size() - 2, most, entries);
    EXPECT_EQ(entries, listed);
    EXPECT_EQ(menu()->actions().size(), most + projects + 2);
    entry("P4")->trigger();
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(2).at(0).value<ProjectId>(), ProjectId{4});
    // A rename in the listed menu, and one more project groups them again,
    // the active project first.
    tray.renameEntry(ProjectId{4}, QStringLiteral("Four"));
    EXPECT_NE(entry("Four"), nullptr);
    add({"Last"});
    EXPECT_EQ(menu()->actions()[projects]->text(), "P2");
    EXPECT_TRUE(menu()->actions()[projects]->isChecked());
    EXPECT_NE(menu()->actions()[projects + 1]->menu(), nullptr);
    emit menu()->actions()[projects + 1]->menu()->aboutToShow();
    EXPECT_EQ(menu()->actions()[projects + 1]->menu()->actions()[1]->text(), "Four");
}

TEST_F(TrayIconTest, PickReportsTheProjectAndLeavesTheCheckAlone) {
    add({"Alpha", "Beta", "Gamma"});
    check(1);
    QSignalSpy picked(&tray, &TrayIcon::projectPicked);

    entry("Gamma")->trigger();
    entry("Alpha")->trigger();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).at(0).value<ProjectId>(), ProjectId{3});
    EXPECT_EQ(picked.at(1).at(0).value<ProjectId>(), ProjectId{1});
    // Only the tracking logic moves the check mark.
    EXPECT_TRUE(entry("Alpha")->isChecked());
    EXPECT_FALSE(entry("Gamma")->isChecked());

    // An entry names its project after a removal too.
    tray.removeEntry(ProjectId{1});
    entry("Gamma")->trigger();
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(2).at(0).value<ProjectId>(), ProjectId{3});
}

// While a project is timed the pause and the stop are in the menu, above the
// projects, for a touchpad without a middle button and for the keyboard.
TEST_F(TrayIconTest, PauseOrResumeAndStopWhileAProjectIsTimed) {
    add({"Alpha"});
    QSignalSpy pause(&tray, &TrayIcon::pauseRequested);
    QSignalSpy stop(&tray, &TrayIcon::stopRequested);
    EXPECT_FALSE(shown().contains("Pause"));
    EXPECT_FALSE(shown().contains("Stop Timing"));
    tray.showTray({TrayState::Active, QStringLiteral("tip"), ProjectId{1}});
    EXPECT_EQ(shown().mid(3, 3), (QStringList{"Pause", "Stop Timing", "-"}));
    entry("Pause")->trigger();
    EXPECT_EQ(pause.size(), 1);
    tray.showTray({TrayState::Paused, QStringLiteral("tip"), ProjectId{1}});
    EXPECT_EQ(shown().mid(3, 3), (QStringList{"Resume", "Stop Timing", "-"}));
    entry("Resume")->trigger();
    entry("Stop Timing")->trigger();
    EXPECT_EQ(pause.size(), 2);
    EXPECT_EQ(stop.size(), 1);
    tray.showTray({TrayState::Idle, QStringLiteral("No project active"), std::nullopt});
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "Alpha", "-", "Exit"}));
}

// A renamed project's entry shows its new title, before the menu's first
// opening as after it.
TEST_F(TrayIconTest, ARenamedEntryShowsItsNewTitle) {
    add({"Alpha", "Beta", "Gamma"});
    tray.renameEntry(ProjectId{2}, QStringLiteral("Beta & a longer title"));
    tray.renameEntry(ProjectId{1}, QStringLiteral("A"));
    EXPECT_EQ(shown(), (QStringList{"Open Hourglen", "Settings", "-", "A", "Beta && a longer title",
                                    "Gamma", "-", "Exit"}));
    tray.renameEntry(ProjectId{3}, QStringLiteral("Gamma two"));
    EXPECT_EQ(shown().at(5), "Gamma two");
    QSignalSpy picked(&tray, &TrayIcon::projectPicked);
    entry("Gamma two")->trigger();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<ProjectId>(), ProjectId{3});
}

TEST_F(TrayIconTest, TitlesShowAsWritten) {
    add({"R&D", "&&x"});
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

    const QString tip = QStringLiteral("Project Alpha currently active");
    tray.showTray({TrayState::Active, tip, std::nullopt});
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");

    tray.showTray({TrayState::Paused, tip, std::nullopt});
    EXPECT_TRUE(shows(4));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");
    tray.showTray({TrayState::Active, tip, std::nullopt});
    EXPECT_TRUE(shows(3));
    EXPECT_EQ(icon->toolTip(), "Project Alpha currently active");

    tray.showTray({TrayState::Idle, QStringLiteral("No project active"), std::nullopt});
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
        tray.showTray({TrayState::Active, tip, std::nullopt});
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
