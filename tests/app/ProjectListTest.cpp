// SPDX-License-Identifier: MIT
#include "app/ProjectList.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hourglen {
namespace {

Moment at(int year, int month, int day) {
    return Moment::fromCivil({year, month, day, 10, 0, 0});
}

// The list in a window of its own, with the search field above it.
class ProjectListTest : public ::testing::Test {
protected:
    ProjectListTest() {
        QPixmap marker(16, 16);
        marker.fill(Qt::green);
        QPixmap paused(16, 16);
        paused.fill(Qt::yellow);
        list = new ProjectList(&window, QIcon(marker), QIcon(paused));
        list->setLeastSizes(409, {110, 73, 73, 73});
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list->searchBar());
        layout->addWidget(list->view());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Projects in the catalogue's order, identities 1 up; the texts of the
    // figures are the window's, so that sorting by them would be wrong.
    void add(const std::vector<ProjectRow>& rows) {
        std::vector<ProjectRow> numbered = rows;
        for (ProjectRow& row : numbered) {
            row.id = ProjectId{++lastId};
            row.timeSpent = QString::fromStdString(formatMinutes(row.minutes));
            row.dateStarted = QString::fromStdString(formatDate(row.started));
            row.lastActive = QString::fromStdString(formatDate(row.lastActiveAt));
        }
        list->addProjects(numbered);
    }

    QStringList shown() const {
        QStringList titles;
        const QAbstractItemModel* model = list->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            titles << model->index(row, 0).data().toString();
        }
        return titles;
    }

    void clickHeader(int column) {
        QHeaderView* header = list->view()->header();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    void clickRow(int shownRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTreeView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(shownRow, 0)).center());
    }

    QLineEdit* field() const {
        return window.findChild<QLineEdit*>(QString::fromLatin1(objectNames::searchField));
    }
    QString count() const {
        return window.findChild<QLabel*>(QString::fromLatin1(objectNames::searchCount))->text();
    }

    QWidget window;
    ProjectList* list = nullptr;
    std::uint32_t lastId = 0;
};

// A click on a header sorts by its column, a second the other way, a third
// gives back the folder's order. Titles without regard to case, figures and
// dates by value, unset dates last either way, and equal rows in the folder's
// order.
TEST_F(ProjectListTest, HeaderClicksSortInThreeSteps) {
    add({{.title = "beta",
          .minutes = 600,
          .started = at(2026, 1, 5),
          .lastActiveAt = at(2026, 3, 1)},
         {.title = "Alpha", .minutes = 95},
         {.title = "gamma",
          .minutes = 125,
          .started = at(2025, 12, 31),
          .lastActiveAt = at(2026, 2, 1)},
         {.title = "Delta", .minutes = 95, .started = at(2026, 1, 5)}});
    const QStringList folder{"beta", "Alpha", "gamma", "Delta"};
    const struct {
        int column;
        QStringList ascending;
        QStringList descending;
        const char* name;
    } cases[] = {
        {0, {"Alpha", "beta", "Delta", "gamma"}, {"gamma", "Delta", "beta", "Alpha"}, "Project"},
        {1, {"Alpha", "Delta", "gamma", "beta"}, {"beta", "gamma", "Alpha", "Delta"}, "Time Spent"},
        {2,
         {"gamma", "beta", "Delta", "Alpha"},
         {"beta", "Delta", "gamma", "Alpha"},
         "Date Started"},
        {3,
         {"gamma", "beta", "Alpha", "Delta"},
         {"beta", "gamma", "Alpha", "Delta"},
         "Last Active"},
    };
    QHeaderView* header = list->view()->header();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clickHeader(c.column);
        EXPECT_EQ(shown(), c.ascending);
        EXPECT_TRUE(header->isSortIndicatorShown());
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        EXPECT_EQ(list->view()->accessibleDescription(),
                  QStringLiteral("Sorted by %1, ascending").arg(c.name));
        clickHeader(c.column);
        EXPECT_EQ(shown(), c.descending);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(header->accessibleDescription(),
                  QStringLiteral("Sorted by %1, descending").arg(c.name));
        clickHeader(c.column);
        EXPECT_EQ(shown(), folder);
        EXPECT_FALSE(header->isSortIndicatorShown());
        EXPECT_EQ(list->view()->accessibleDescription(), "In the folder's order");
    }
    // Another column starts from its ascending order; Ctrl and a column's
    // number do from the keyboard what a click on its header does.
    clickHeader(0);
    clickHeader(1);
    EXPECT_EQ(shown(), cases[1].ascending);
    QTest::keyClick(list->view(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(shown(), cases[1].descending);
    QTest::keyClick(list->view(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(shown(), folder);
}

// What the user sees and picks is the project the list reports, whatever
// the order; the selection comes in the catalogue's order.
TEST_F(ProjectListTest, TheRowClickedIsTheProjectReported) {
    add({{.title = "beta", .minutes = 600},
         {.title = "Alpha", .minutes = 95},
         {.title = "gamma", .minutes = 125}});
    clickHeader(1);
    clickHeader(1);
    ASSERT_EQ(shown(), (QStringList{"beta", "gamma", "Alpha"}));
    clickRow(2);
    EXPECT_EQ(list->currentProject(), ProjectId{2});
    clickRow(0, Qt::ControlModifier);
    EXPECT_EQ(list->currentProject(), ProjectId{1});
    EXPECT_EQ(list->selectedProjects(), (std::vector<ProjectId>{ProjectId{1}, ProjectId{2}}));
    // A change of the figures moves the row to its place; it stays selected.
    list->updateProject({ProjectId{2}, "Alpha", "16 hrs 40 mins", "", "", 1000});
    EXPECT_EQ(shown(), (QStringList{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(list->selectedProjects(), (std::vector<ProjectId>{ProjectId{1}, ProjectId{2}}));
    list->markProject(ProjectId{3}, false);
    EXPECT_FALSE(list->view()->model()->index(2, 0).data(Qt::DecorationRole).isNull());
}

// The search shows the projects whose title holds the text, letter case and
// accents ignored, and says how many of all it shows.
TEST_F(ProjectListTest, SearchIgnoresCaseAndAccents) {
    add({{.title = "Café Noir"},
         {.title = "CAFE au lait"},
         {.title = "Cafeteria"},
         {.title = "Résumé"},
         {.title = "\uFB01nance"},
         {.title = "Other"}});
    const struct {
        QString text;
        QStringList shown;
    } cases[] = {
        {"cafe", {"Café Noir", "CAFE au lait", "Cafeteria"}},
        {"CAFÉ", {"Café Noir", "CAFE au lait", "Cafeteria"}},
        {"RESUME", {"Résumé"}},
        {"fin", {"\uFB01nance"}},
        {"e n", {"Café Noir"}},
        {"x", {}},
    };
    for (const auto& c : cases) {
        list->search(c.text);
        EXPECT_EQ(shown(), c.shown) << c.text.toStdString();
        EXPECT_EQ(count(), QStringLiteral("%1 of 6 shown").arg(c.shown.size()));
        EXPECT_EQ(
            list->view()->accessibleDescription(),
            QStringLiteral("In the folder's order; %1 of 6 projects shown").arg(c.shown.size()));
    }
    list->search(QString());
    EXPECT_EQ(shown().size(), 6);
    EXPECT_FALSE(list->searchBar()->isVisible());
    EXPECT_EQ(list->view()->accessibleDescription(), "In the folder's order");
}

// Ctrl+F or typing in the list opens the search; Escape closes it. Rows the
// search hides leave the selection, and a project chosen elsewhere that it
// hides brings every row back.
TEST_F(ProjectListTest, TheSearchOpensFromTheKeyboardAndNarrowsTheSelection) {
    add({{.title = "Alpha"}, {.title = "Beta"}, {.title = "Alphorn"}});
    QSignalSpy narrowed(list, &ProjectList::selectionNarrowed);
    EXPECT_FALSE(list->searchBar()->isVisible());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->view()->setFocus();
    QTest::keyClick(list->view(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(list->searchBar()->isVisible());
    EXPECT_TRUE(field()->hasFocus());
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(list->searchBar()->isVisible());
    EXPECT_TRUE(list->view()->hasFocus());

    clickRow(1);
    clickRow(2, Qt::ControlModifier);
    QTest::keyClicks(list->view(), QStringLiteral("alp"));
    EXPECT_TRUE(list->searchBar()->isVisible());
    EXPECT_EQ(field()->text(), "alp");
    EXPECT_EQ(shown(), (QStringList{"Alpha", "Alphorn"}));
    EXPECT_EQ(list->selectedProjects(), std::vector<ProjectId>{ProjectId{3}});
    EXPECT_EQ(narrowed.count(), 1);

    list->selectProject(ProjectId{2});
    EXPECT_EQ(shown(), (QStringList{"Alpha", "Beta", "Alphorn"}));
    EXPECT_FALSE(list->searchBar()->isVisible());
    EXPECT_EQ(list->currentProject(), ProjectId{2});
}

} // namespace
} // namespace hourglen
