// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "ModalHelper.h"
#include "app/ProjectList.h"
#include "shell/Mnemonic.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hourglen {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { make(); }

    void make() {
        window = std::make_unique<MainWindow>(QIcon(marker()), QIcon(pausedMarker()),
                                              [this] { return trayAvailable; });
    }

    static QPixmap marker() {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::green);
        return pixmap;
    }
    static QPixmap pausedMarker() {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::yellow);
        return pixmap;
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QTreeView* list() const { return child<QTreeView>(objectNames::projectList); }

    QModelIndex cell(int position, int column = 0) const {
        return list()->model()->index(position - 1, column);
    }
    QString text(int position, int column) const {
        return cell(position, column).data().toString();
    }
    bool hasMarker(int position) const {
        return !cell(position).data(Qt::DecorationRole).value<QIcon>().isNull();
    }

    void showWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Project k, for the tests' own rows: its identity is k, and it shows as
    // "Pk" with no time and no dates.
    static ProjectRow row(int k) {
        return {ProjectId{static_cast<std::uint32_t>(k)}, QStringLiteral("P%1").arg(k),
                QStringLiteral("0 hrs 0 mins"), QStringLiteral("--/--/-- --:--"),
                QStringLiteral("--/--/-- --:--")};
    }

    void addRows(int n) {
        std::vector<ProjectRow> rows;
        for (int k = 1; k <= n; ++k) {
            rows.push_back(row(k));
        }
        window->addProjects(rows);
    }

    // The identity of the project whose row the list shows at `position`.
    ProjectId idAt(int position) const {
        return ProjectId{static_cast<std::uint32_t>(text(position, 0).mid(1).toUInt())};
    }
    // The position of the current project's row, 0 when there is none.
    int currentPosition() const {
        const std::optional<ProjectId> current = window->currentProject();
        for (int position = 1; current && position <= list()->model()->rowCount(); ++position) {
            if (idAt(position) == *current) {
                return position;
            }
        }
        return 0;
    }
    bool isSelected(int k) const {
        const std::vector<ProjectId> selected = window->selectedProjects();
        return std::find(selected.begin(), selected.end(),
                         ProjectId{static_cast<std::uint32_t>(k)}) != selected.end();
    }

    static TimingShown timing(bool active, const QString& activeClock = QStringLiteral("00:00:00"),
                              const QString& idleClock = QStringLiteral("00:00:00")) {
        return {active ? std::optional(ProjectId{1}) : std::nullopt, false,
                active ? QStringLiteral("Time spent on currently active project:")
                       : QStringLiteral("Time spent on last active project:"),
                activeClock, idleClock};
    }

    void clickRow(int position, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualRect(cell(position)).center());
    }

    bool trayAvailable = true;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ControlsStartWithTheirCaptionsAndStates) {
    struct Expected {
        const char* name;
        QString caption;
        bool enabled;
    };
    const Expected controls[] = {
        {objectNames::setActiveButton, "Set Active", false},
        {objectNames::stopButton, "Stop Timing", false},
        {objectNames::newProjectButton, "New Project", true},
        {objectNames::deleteButton, "Delete Project", false},
        {objectNames::activeClockCaption, "Time spent on last active project:", true},
        {objectNames::activeClock, "00:00:00", true},
        {objectNames::idleClockCaption, "Time Idle:", true},
        {objectNames::idleClock, "00:00:00", true},
        {objectNames::totalCaption, "Total time spent on selected projects:", true},
        {objectNames::totalFigure, "0 hrs 0 mins", true},
        {objectNames::allRecordsOption, "Since start of records", true},
        {objectNames::sinceDateOption, "Since the specified date:", true},
        {objectNames::aboutButton, "About", true},
        {objectNames::settingsButton, "Settings", true},
        {objectNames::closeButton, "Close", true},
        {objectNames::pauseButton, "Pause", false},
        {objectNames::countIdleButton, "Count them", true},
        {objectNames::timingNote, "", true},
    };
    for (const Expected& e : controls) {
        QWidget* widget = child(e.name);
        ASSERT_NE(widget, nullptr);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The caption with its key marked.
            text = withoutMnemonic(button->text());
            EXPECT_NE(button->text(), text) << e.name << " has no key";
            EXPECT_EQ(button->accessibleName(), e.caption) << e.name;
        }
        EXPECT_EQ(text, e.caption) << e.name;
        EXPECT_EQ(widget->isEnabled(), e.enabled) << e.name;
    }
    EXPECT_EQ(window->windowTitle(), "Hourglen");
    EXPECT_TRUE(child<QRadioButton>(objectNames::allRecordsOption)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(objectNames::sinceDateOption)->isChecked());
    EXPECT_EQ(window->sinceOption(), MainView::SinceOption::AllRecords);
    for (const char* bold :
         {objectNames::activeClock, objectNames::idleClock, objectNames::totalFigure}) {
        EXPECT_TRUE(child(bold)->font().bold()) << bold;
    }
    for (const char* plain : {objectNames::activeClockCaption, objectNames::idleClockCaption,
                              objectNames::totalCaption}) {
        EXPECT_FALSE(child(plain)->font().bold()) << plain;
    }
    EXPECT_TRUE(child<QLabel>(objectNames::totalCaption)->alignment() & Qt::AlignRight);
    auto* picker = child<QDateEdit>(objectNames::sinceDate);
    EXPECT_TRUE(picker->calendarPopup());
    EXPECT_EQ(picker->displayedSections() & QDateTimeEdit::TimeSections_Mask, 0);
}

TEST_F(MainWindowTest, WindowIsFixedWithMinimizeButtonAndNoDefaultButton) {
    window->layout()->activate();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->layout()->sizeHint());
    EXPECT_GE(window->width(), 425);
    EXPECT_GE(window->height(), 345);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

// The window takes the size its texts need whenever one changes, and keeps
// it while the clocks run.
TEST_F(MainWindowTest, WindowSizeFollowsItsTexts) {
    showWindow();
    const QSize idle = window->size();
    window->showTiming(timing(true));
    window->layout()->activate();
    const QSize active = window->size();
    EXPECT_GE(active.width(), idle.width());
    for (const char* clock : {"00:00:01", "11:11:11", "23:59:59", "00:00:00"}) {
        window->showTiming(timing(true, QString::fromLatin1(clock), QString::fromLatin1(clock)));
        window->layout()->activate();
        EXPECT_EQ(window->size(), active) << clock;
    }
    window->showTotal(QStringLiteral("1 hrs 0 mins (A project with a long title and 3 more "
                                     "could not be read)"));
    window->layout()->activate();
    EXPECT_GT(window->width(), active.width());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(TextFit::faults(window.get(), {0}), QStringList());
    window->showTotal(QStringLiteral("0 hrs 0 mins"));
    window->showTiming(timing(false));
    window->layout()->activate();
    EXPECT_EQ(window->size(), idle);
}

// A screen reader announces the window as a window, each value with its
// caption, and the pause in words.
TEST_F(MainWindowTest, AccessibleRolesAndRelations) {
    showWindow();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    const std::pair<const char*, const char*> captions[] = {
        {objectNames::activeClock, objectNames::activeClockCaption},
        {objectNames::idleClock, objectNames::idleClockCaption},
        {objectNames::totalFigure, objectNames::totalCaption}};
    for (const auto& [value, caption] : captions) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(child(value));
        ASSERT_NE(label, nullptr);
        QStringList labelledBy;
        for (const auto& relation : label->relations(QAccessible::Label)) {
            labelledBy << relation.first->object()->objectName();
        }
        EXPECT_EQ(labelledBy, QStringList(QString::fromLatin1(caption))) << value;
    }
    QAccessibleInterface* clock =
        QAccessible::queryAccessibleInterface(child(objectNames::activeClock));
    TimingShown paused = timing(true);
    paused.paused = true;
    window->showTiming(paused);
    EXPECT_EQ(clock->text(QAccessible::Description), "paused");
    window->showTiming(timing(true));
    EXPECT_EQ(clock->text(QAccessible::Description), "");
}

// The date picker puts day, month and year in the order of the list's dates.
TEST_F(MainWindowTest, DatePickerShowsDatesInTheListsOrder) {
    window->setDateSeparator(QStringLiteral("."));
    window->setSinceDate(Moment::fromCivil({2026, 12, 5, 0, 0, 0}));
    EXPECT_EQ(child<QDateEdit>(objectNames::sinceDate)->text(), "05.12.2026");
}

TEST_F(MainWindowTest, TabOrderStartsAtCloseAndFocusIsThereWhenShown) {
    showWindow();
    EXPECT_EQ(window->focusWidget(), child(objectNames::closeButton));
    QStringList order;
    QWidget* w = child(objectNames::closeButton);
    do {
        if (w->parentWidget() == window.get() && (w->focusPolicy() & Qt::TabFocus)) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != child(objectNames::closeButton));
    // The order on screen, top to bottom and left to right; Close, where the
    // focus starts, is the last control, so the list comes next.
    EXPECT_EQ(order, QStringList({objectNames::closeButton, objectNames::projectList,
                                  objectNames::setActiveButton, objectNames::stopButton,
                                  objectNames::newProjectButton, objectNames::deleteButton,
                                  objectNames::countIdleButton, objectNames::pauseButton,
                                  objectNames::allRecordsOption, objectNames::sinceDateOption,
                                  objectNames::sinceDate, objectNames::aboutButton,
                                  objectNames::settingsButton}));

    // The search field, once open, stands first, above the list.
    window->projects().search(QStringLiteral("P"));
    auto* field = child<QLineEdit>(objectNames::searchField);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(list()->hasFocus());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), child(objectNames::closeButton));
}

// Every button and option has a key of its own (Alt and the marked letter),
// the search's caption included.
TEST_F(MainWindowTest, EveryButtonAndOptionHasAKeyOfItsOwn) {
    QMap<QChar, QString> keys;
    const auto take = [&](const QString& caption, const QString& who) {
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << who.toStdString() << " has no key";
        const QChar key = caption.at(at + 1).toLower();
        EXPECT_FALSE(keys.contains(key))
            << who.toStdString() << " and " << keys.value(key).toStdString() << " share "
            << QString(key).toStdString();
        keys.insert(key, who);
    };
    for (QAbstractButton* button :
         window->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        take(button->text(), button->objectName());
    }
    // The pause's other caption, and the search field's.
    take(QStringLiteral("&Resume"), QStringLiteral("resume"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == child(objectNames::searchField)) {
            take(label->text(), QStringLiteral("search"));
        }
    }
    EXPECT_EQ(keys.size(), 13);
}

// Ctrl+N, Delete on the list, F2, Ctrl+P and Enter reach the commands from
// the keyboard; Delete in the search field deletes text.
TEST_F(MainWindowTest, ShortcutsReachTheCommands) {
    showWindow();
    addRows(2);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    CommandsShown commands{true, false, true, false, true};
    window->showCommands(commands);
    QSignalSpy created(window.get(), &MainWindow::newProjectRequested);
    QSignalSpy deleted(window.get(), &MainWindow::deleteRequested);
    QSignalSpy renamed(window.get(), &MainWindow::renameRequested);
    QSignalSpy paused(window.get(), &MainWindow::pauseRequested);
    QSignalSpy records(window.get(), &MainWindow::recordsRequested);
    clickRow(1);
    QTest::keyClick(list(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_Delete);
    QTest::keyClick(list(), Qt::Key_F2);
    QTest::keyClick(list(), Qt::Key_Return);
    // No project timed: Ctrl+P has nothing to pause.
    QTest::keyClick(list(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(paused.count(), 0);
    commands.pause = true;
    window->showCommands(commands);
    QTest::keyClick(child(objectNames::closeButton), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(created.count(), 1);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(records.count(), 1);
    EXPECT_EQ(paused.count(), 1);

    window->projects().search(QStringLiteral("P1"));
    auto* field = child<QLineEdit>(objectNames::searchField);
    field->setFocus();
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "1");
    EXPECT_EQ(deleted.count(), 1);
}

// A command that turns itself off hands the keyboard's focus on to the next
// command that is on: Set Active to Stop Timing, which the same change turns
// on, so that Space stops what it started.
TEST_F(MainWindowTest, FocusGoesFromSetActiveToStopTiming) {
    showWindow();
    window->showCommands({true, false, true, false, true});
    child(objectNames::setActiveButton)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), child(objectNames::setActiveButton));
    window->showCommands({false, true, true, true, true});
    EXPECT_EQ(QApplication::focusWidget(), child(objectNames::stopButton));
}

TEST_F(MainWindowTest, ListHasFourColumnsAndSelectsSeveralRows) {
    showWindow();
    QTreeView* lv = list();
    ASSERT_EQ(lv->model()->columnCount(), 4);
    const QStringList headers = {"Project", "Time Spent", "Date Started", "Last Active"};
    const int designTwips[] = {1650, 1100, 1100, 1100};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(lv->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_GE(lv->columnWidth(c), qRound(designTwips[c] / 15.0)) << c;
        EXPECT_GE(lv->columnWidth(c), lv->header()->sectionSizeHint(c)) << c;
    }
    EXPECT_FALSE(lv->rootIsDecorated());
    EXPECT_FALSE(lv->isSortingEnabled());
    EXPECT_EQ(lv->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// The figures always show whole, also once the rows need a vertical scroll
// bar; the title's column takes what is left and cuts a long title, which
// its tool tip shows whole.
TEST_F(MainWindowTest, ListShowsFiguresWholeAndCutsOnlyLongTitles) {
    showWindow();
    const QString longTitle = QStringLiteral("A project title of sixty characters, which is long "
                                             "enough")
                                  .leftJustified(60, QLatin1Char('.'));
    const QSize before = window->size();
    std::vector<ProjectRow> rows;
    for (int i = 1; i <= 40; ++i) {
        rows.push_back({ProjectId{static_cast<std::uint32_t>(i)},
                        i == 7 ? longTitle : QStringLiteral("P%1").arg(i),
                        QStringLiteral("999 hrs 59 mins"), QStringLiteral("28/12/26 23:58"),
                        QStringLiteral("--/--/-- --:--")});
    }
    window->addProjects(rows);
    rows[2].lastActive = QStringLiteral("30/12/26 20:48");
    window->updateProject(rows[2]);
    rows[4].title = longTitle;
    window->updateProject(rows[4]);
    window->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(TextFit::faults(window.get(), {0}), QStringList());
    EXPECT_EQ(cell(7).data(Qt::ToolTipRole).toString(), longTitle);
    EXPECT_EQ(cell(5).data(Qt::ToolTipRole).toString(), longTitle);
    EXPECT_EQ(cell(1).data(Qt::ToolTipRole).toString(), "P1");
    // The room for the scroll bar was kept from the start.
    EXPECT_EQ(window->height(), before.height());
    EXPECT_GE(list()->columnWidth(0), qRound(1650 / 15.0));
}

// At the classic dialog font every control sits where the twips put it,
// within two pixels (the date picker's frame takes two more); no control covers another, not even
// where the drawn boxes did (the captions end where the clocks begin).
TEST_F(MainWindowTest, ControlsSitAtTheirTwipsInTheClassicFont) {
    const AppFont classic(AppFont::classic());
    make();
    showWindow();
    const auto twips = &TextFit::twips;
    TextFit::Places places = {
        {objectNames::projectList, twips(120, 120, 6135, 2655)},
        {objectNames::setActiveButton, twips(120, 2880, 1455, 375)},
        {objectNames::stopButton, twips(1680, 2880, 1455, 375)},
        {objectNames::newProjectButton, twips(3240, 2880, 1455, 375)},
        {objectNames::deleteButton, twips(4800, 2880, 1455, 375)},
        {objectNames::activeClockCaption, twips(120, 3480, 2520 - 120 - 60, 255)},
        {objectNames::activeClock, twips(2520, 3480, 855, 255)},
        {objectNames::idleClockCaption, twips(4080, 3480, 4800 - 4080 - 60, 255)},
        {objectNames::idleClock, twips(4800, 3480, 975, 255)},
    };
    EXPECT_EQ(TextFit::misplaced(window.get(), places, 2), QStringList());
    // The timing's note and Pause stand in a row of their own under the
    // clocks, Pause under Delete Project; the rows below come that much lower.
    const int noteRow = child(objectNames::timingNote)->height() + 7;
    const TextFit::Places below = {
        {objectNames::pauseButton,
         QRect(twips(4800, 3480, 1455, 375).left(), twips(0, 3480, 0, 255).bottom() + 8, 97, 25)},
        {objectNames::totalCaption, twips(120, 3840, 2655, 255).translated(0, noteRow)},
        {objectNames::totalFigure, twips(2880, 3840, 1455, 255).translated(0, noteRow)},
        {objectNames::allRecordsOption, twips(240, 4120, 2295, 255).translated(0, noteRow)},
        {objectNames::sinceDateOption, twips(240, 4380, 2175, 255).translated(0, noteRow)},
        {objectNames::sinceDate, twips(480, 4630, 1815, 315).translated(0, noteRow)},
        {objectNames::aboutButton, twips(2400, 4680, 1215, 375).translated(0, noteRow)},
        {objectNames::settingsButton, twips(3720, 4680, 1215, 375).translated(0, noteRow)},
        {objectNames::closeButton, twips(5040, 4680, 1215, 375).translated(0, noteRow)},
    };
    EXPECT_EQ(TextFit::misplaced(window.get(), below, 2), QStringList());
    EXPECT_NEAR(window->width(), 425, 1);
    EXPECT_NEAR(window->height(), 345 + noteRow, 1);
    EXPECT_EQ(TextFit::faults(window.get()), QStringList());

    window->showTiming(timing(true));
    window->layout()->activate();
    places = {{objectNames::activeClockCaption, twips(120, 3480, 2880 - 120 - 60, 255)},
              {objectNames::activeClock, twips(2880, 3480, 855, 255)},
              {objectNames::idleClockCaption, twips(4080, 3480, 4800 - 4080 - 60, 255)}};
    EXPECT_EQ(TextFit::misplaced(window.get(), places, 2), QStringList());
    EXPECT_EQ(TextFit::faults(window.get()), QStringList());
}

// Rows, their selection and the marker follow each project's identity.
TEST_F(MainWindowTest, RowsSelectionAndMarker) {
    showWindow();
    addRows(3);
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_FALSE(window->currentProject());
    window->selectProject(ProjectId{2});
    EXPECT_EQ(window->currentProject(), ProjectId{2});
    // The user's own choice: a second row, kept with the first.
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(window->currentProject(), ProjectId{3});
    EXPECT_EQ(window->selectedProjects(), (std::vector<ProjectId>{ProjectId{2}, ProjectId{3}}));
    // The current row no longer selected: the first selected row counts.
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(window->currentProject(), ProjectId{2});
    // Selecting a project takes the selection off the one that counted.
    clickRow(1, Qt::ControlModifier);
    window->selectProject(ProjectId{3});
    EXPECT_EQ(window->selectedProjects(), (std::vector<ProjectId>{ProjectId{2}, ProjectId{3}}));
    EXPECT_EQ(window->currentProject(), ProjectId{3});

    TimingShown active = timing(true);
    active.active = ProjectId{3};
    window->showTiming(active);
    EXPECT_TRUE(hasMarker(3));
    ProjectRow second = row(2);
    second.dateStarted = QStringLiteral("01/02/24 10:00");
    window->updateProject(second);
    window->removeProject(ProjectId{1});
    ASSERT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(text(1, 2), "01/02/24 10:00");
    EXPECT_EQ(text(2, 0), "P3");
    EXPECT_EQ(window->selectedProjects(), (std::vector<ProjectId>{ProjectId{2}, ProjectId{3}}));
    EXPECT_TRUE(hasMarker(2));
    window->showTiming(timing(false));
    EXPECT_FALSE(hasMarker(2));
}

TEST_F(MainWindowTest, EventsLeaveAsSignals) {
    showWindow();
    addRows(2);
    window->showCommands({true, true, true});
    const std::pair<const char*, void (MainWindow::*)()> buttons[] = {
        {objectNames::setActiveButton, &MainWindow::setActiveRequested},
        {objectNames::stopButton, &MainWindow::stopRequested},
        {objectNames::newProjectButton, &MainWindow::newProjectRequested},
        {objectNames::deleteButton, &MainWindow::deleteRequested},
        {objectNames::settingsButton, &MainWindow::settingsRequested},
        {objectNames::aboutButton, &MainWindow::aboutRequested},
    };
    for (const auto& [name, signal] : buttons) {
        QSignalSpy spy(window.get(), signal);
        QTest::mouseClick(child(name), Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1) << name;
    }

    QSignalSpy clicks(window.get(), &MainWindow::projectsClicked);
    QSignalSpy keys(window.get(), &MainWindow::selectionMoved);
    clickRow(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(currentPosition(), 2);
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(isSelected(1));
    EXPECT_TRUE(isSelected(2));
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(clicks.count(), 2);
    // Every key released counts, a modifier's too; a held key once.
    QTest::keyRelease(list(), Qt::Key_Shift);
    EXPECT_EQ(keys.count(), 2);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(list(), &repeated);
    EXPECT_EQ(keys.count(), 2);

    QSignalSpy options(window.get(), &MainWindow::sinceOptionChosen);
    QTest::mouseClick(child(objectNames::sinceDateOption), Qt::LeftButton);
    QTest::mouseClick(child(objectNames::allRecordsOption), Qt::LeftButton);
    ASSERT_EQ(options.count(), 2);
    EXPECT_EQ(options.at(0).at(0).value<MainView::SinceOption>(), MainView::SinceOption::SinceDate);
    EXPECT_EQ(options.at(1).at(0).value<MainView::SinceOption>(),
              MainView::SinceOption::AllRecords);

    // Only the user's change of the date counts as a change.
    QSignalSpy dates(window.get(), &MainWindow::sinceDateChanged);
    const Moment date = Moment::fromCivil({2024, 3, 5, 0, 0, 0});
    window->setSinceDate(date);
    EXPECT_EQ(dates.count(), 0);
    EXPECT_EQ(window->sinceDate(), date);
    child<QDateEdit>(objectNames::sinceDate)->setDate(QDate(2024, 3, 6));
    EXPECT_EQ(dates.count(), 1);
    EXPECT_EQ(window->sinceDate(), Moment::fromCivil({2024, 3, 6, 0, 0, 0}));
}

// The context menu, from the right button or the Menu key, and Enter open a
// row's records; clicks, keys and the total go on as before.
TEST_F(MainWindowTest, ContextMenuAndEnterAskForTheRecords) {
    showWindow();
    addRows(3);
    auto* menu = child<QMenu>(objectNames::projectMenu);
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList({"&Records…", "Re&name…", "Re&port…", "Open Project &Folder", "",
                                    "P&ause", "&Stop Timing"}));
    QSignalSpy records(window.get(), &MainWindow::recordsRequested);
    QSignalSpy report(window.get(), &MainWindow::reportRequested);
    QSignalSpy folder(window.get(), &MainWindow::openFolderRequested);
    QSignalSpy clicks(window.get(), &MainWindow::projectsClicked);
    const auto contextMenu = [&](QWidget* target, QContextMenuEvent::Reason reason, QPoint at) {
        QContextMenuEvent event(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        EXPECT_TRUE(menu->isVisible());
    };

    // The right button selects the row under it, as a click does.
    const QPoint second = list()->visualRect(cell(2)).center();
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, second);
    QTest::mouseRelease(list()->viewport(), Qt::RightButton, {}, second);
    contextMenu(list()->viewport(), QContextMenuEvent::Mouse, second);
    EXPECT_EQ(currentPosition(), 2);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_TRUE(menu->actions().at(0)->isEnabled());
    menu->actions().at(0)->trigger();
    menu->hide();
    EXPECT_EQ(records.count(), 1);

    contextMenu(list(), QContextMenuEvent::Keyboard, {});
    EXPECT_TRUE(menu->actions().at(0)->isEnabled());
    menu->actions().at(3)->trigger();
    menu->hide();
    EXPECT_EQ(folder.count(), 1);

    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(records.count(), 2);

    // Without a selected row only the folder and the report of every project
    // are there to open.
    list()->clearSelection();
    QTest::keyClick(list(), Qt::Key_Enter);
    EXPECT_EQ(records.count(), 2);
    contextMenu(list(), QContextMenuEvent::Keyboard, {});
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    EXPECT_TRUE(menu->actions().at(2)->isEnabled());
    EXPECT_TRUE(menu->actions().at(3)->isEnabled());
    menu->actions().at(2)->trigger();
    menu->hide();
    EXPECT_EQ(report.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

// While a project is timed the list's menu pauses, resumes and stops it, as
// the window's Pause and Stop Timing and the tray's entries do.
TEST_F(MainWindowTest, TheListsMenuAndThePauseButtonPauseAndStop) {
    showWindow();
    addRows(2);
    auto* menu = child<QMenu>(objectNames::projectMenu);
    QAction* pause = menu->actions().at(5);
    QAction* stop = menu->actions().at(6);
    auto* button = child<QPushButton>(objectNames::pauseButton);
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(button->isEnabled());

    TimingShown timed = timing(true);
    window->showCommands({false, true, true, true, true});
    window->showTiming(timed);
    QSignalSpy paused(window.get(), &MainWindow::pauseRequested);
    QSignalSpy stopped(window.get(), &MainWindow::stopRequested);
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    pause->trigger();
    QTest::mouseClick(button, Qt::LeftButton);
    stop->trigger();
    EXPECT_EQ(paused.count(), 2);
    EXPECT_EQ(stopped.count(), 1);
    // Stop Timing stops the timed project whichever row is selected, as
    // the tray's entry does.
    window->showCommands({true, false, true, true, true});
    EXPECT_TRUE(stop->isEnabled());

    timed.paused = true;
    timed.pauseNote = QStringLiteral("Paused by hand");
    window->showTiming(timed);
    EXPECT_EQ(button->text(), "&Resume");
    EXPECT_EQ(button->accessibleName(), "Resume");
    EXPECT_EQ(pause->text(), "Res&ume");
    EXPECT_EQ(child<QLabel>(objectNames::timingNote)->text(), "Paused by hand");
    EXPECT_FALSE(child(objectNames::countIdleButton)->isVisible());
}

// Idle time left out shows with its offer in the window, and no box opens;
// a pause, or the end of the period, takes the offer away.
TEST_F(MainWindowTest, TheIdleTimeLeftOutIsOfferedInTheWindow) {
    showWindow();
    TimingShown timed = timing(true);
    timed.idleNote = QStringLiteral("No input from 16:12 to 16:35: 23 minutes were left out of "
                                    "this period.");
    // The size while the project is timed, before the note comes.
    window->showTiming(timing(true));
    window->layout()->activate();
    const QSize before = window->size();
    window->showTiming(timed);
    auto* count = child<QPushButton>(objectNames::countIdleButton);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(child<QLabel>(objectNames::timingNote)->text(), timed.idleNote);
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
    window->layout()->activate();
    EXPECT_EQ(window->size(), before);
    EXPECT_EQ(TextFit::faults(window.get(), {0}), QStringList());
    QSignalSpy counted(window.get(), &MainWindow::countIdleRequested);
    QTest::mouseClick(count, Qt::LeftButton);
    EXPECT_EQ(counted.count(), 1);
    window->showTiming(timing(false));
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(child<QLabel>(objectNames::timingNote)->text(), "");
}

TEST_F(MainWindowTest, CloseHidesOrMinimizesAndOpenBringsItBack) {
    showWindow();
    QTest::mouseClick(child(objectNames::closeButton), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    window->open();
    EXPECT_TRUE(window->isVisible());

    // The close box: refused, the window only hides.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isVisible());
    window->open();

    // Without a tray nothing could bring a hidden window back.
    trayAvailable = false;
    QTest::mouseClick(child(objectNames::closeButton), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
    window->open();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isMinimized());
    window->open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    window->allowClose();
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, WithoutATrayClosingTheMinimizedWindowAsksToEnd) {
    showWindow();
    QSignalSpy ends(window.get(), &MainWindow::endRequested);
    trayAvailable = false;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(ends.count(), 0);
    // The taskbar's or the window menu's Close on the minimized window.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(ends.count(), 1);

    // With a tray the icon brings it back: closing only hides.
    trayAvailable = true;
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(MainWindowTest, NamePromptGivesTheTextOrNothing) {
    answerModal<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Hourglen");
        EXPECT_EQ(dialog->labelText(), "Enter the name of the project:");
        EXPECT_EQ(dialog->textValue(), "");
        dialog->setTextValue(QStringLiteral(" Report & Plan "));
        dialog->accept();
    });
    EXPECT_EQ(window->promptProjectName(QStringLiteral("Enter the name of the project:")),
              " Report & Plan ");
    answerModal<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue(QStringLiteral("Typed"));
        dialog->reject();
    });
    EXPECT_EQ(window->promptProjectName(QStringLiteral("Enter the name of the project:")), "");
}

// Every box stands over the middle of the window, also when the window is
// placed only after the box opened (as at start-up), or over the middle of
// the screen while the window is hidden.
TEST_F(MainWindowTest, BoxesAreCentredOverTheWindow) {
    showWindow();
    window->move(150, 120);
    // Within a few pixels: a box settles its size as it shows.
    const auto near = [](QPoint a, QPoint b) {
        return std::abs(a.x() - b.x()) <= 6 && std::abs(a.y() - b.y()) <= 6;
    };
    QPoint boxCentre;
    QPoint movedBoxCentre;
    answerModal<QMessageBox>([&](QMessageBox* box) {
        boxCentre = box->frameGeometry().center();
        window->move(260, 200);
        movedBoxCentre = box->frameGeometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    const QPoint first = QRect(150, 120, window->width(), window->height()).center();
    window->warn(QStringLiteral("A project file could not be read."));
    EXPECT_TRUE(near(boxCentre, first)) << boxCentre.x() << "," << boxCentre.y();
    EXPECT_TRUE(near(movedBoxCentre, window->frameGeometry().center()))
        << movedBoxCentre.x() << "," << movedBoxCentre.y();

    answerModal<QInputDialog>([&](QInputDialog* dialog) {
        boxCentre = dialog->frameGeometry().center();
        dialog->reject();
    });
    window->promptProjectName(QStringLiteral("Enter the name of the project:"));
    EXPECT_TRUE(near(boxCentre, window->frameGeometry().center()));

    window->hide();
    answerModal<QMessageBox>([&](QMessageBox* box) {
        boxCentre = box->frameGeometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    window->warn(QStringLiteral("A project file could not be read."));
    EXPECT_TRUE(near(boxCentre, window->screen()->availableGeometry().center()));
}

TEST_F(MainWindowTest, MessageBoxes) {
    answerModal<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Hourglen");
        EXPECT_EQ(box->text(), "Project A already exists.");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    window->warn(QStringLiteral("Project A already exists."));

    for (const bool ok : {true, false}) {
        answerModal<QMessageBox>([ok](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Hourglen");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            // One Enter too many deletes nothing; Alt+O and Alt+C answer.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "&OK");
            EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "&Cancel");
            box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(window->confirm(QStringLiteral("Delete?")), ok);
    }

    for (const bool retry : {true, false}) {
        answerModal<QMessageBox>([retry](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Hourglen");
            ASSERT_EQ(box->buttons().size(), 2);
            QAbstractButton* again = box->defaultButton();
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->text(), "&Try Again");
            for (QAbstractButton* button : box->buttons()) {
                if ((button == again) == retry) {
                    button->click();
                    return;
                }
            }
        });
        EXPECT_EQ(window->askRetry(QStringLiteral("Could not record.")), retry);
    }
    // Escape gives up rather than trying again.
    answerModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(window->askRetry(QStringLiteral("Could not record.")));
}

} // namespace
} // namespace hourglen
