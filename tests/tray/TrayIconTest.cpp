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

TEST_F(TrayIconTest, ManyProjectsKeepTheirOrder) {
    QStringList titles;
    std::vector<TrayEntry> entries;
    for (int i = 0; i < 3000; ++i) {
        titles << QStringLiteral("Project %1").arg((i * 7919) % 3000);
        entries.push_back({ProjectId{static_cast<std::uint32_t>(i + 1)}, titles.back()});
    }
    tray.addEntries(entries);
    check(1500);
    const QStringList menuEntries = shown();
    ASSERT_EQ(menuEntries.size(), 3000 + 8);
    EXPECT_EQ(menuEntries.mid(0, 6),
              (QStringList{"Open Hourglen", "Settings", "-", "Pause", "Stop Timing", "-"}));
    EXPECT_EQ(menuEntries.mid(6 + 3000), (QStringList{"-", "Exit"}));
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(menuEntries[6 + i], (i == 1499 ? QStringLiteral("[x] ") : QString()) + titles[i]);
    }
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
