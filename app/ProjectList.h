// SPDX-License-Identifier: MIT
#pragma once

#include "core/ProjectId.h"
#include "tracking/MainView.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTreeView;
class QWidget;

namespace hourglen {

class ListColumns;
class ProjectListModel;
class ProjectListOrder;

// The main window's project list: the list itself, the search field above it
// and the list's context menu. It maps each project's identity to the row
// that shows it, in whatever order the user sorted the list and whatever
// search narrows it; the rows themselves stay in the catalogue's order.
class ProjectList : public QObject {
    Q_OBJECT
public:
    // The list and the search field are children of `window`, which lays
    // them out. The markers show on the timed project's row, running and
    // paused.
    ProjectList(QWidget* window, const QIcon& activeMarker, const QIcon& pausedMarker);
    ~ProjectList() override;
    // The least width of the list and of each of its columns.
    void setLeastSizes(int width, const std::array<int, 4>& columns);

    QTreeView* view() const { return view_; }
    // The search field with its caption and the count of projects shown;
    // hidden until the user searches.
    QWidget* searchBar() const { return searchBar_; }
    QWidget* searchField() const;

    void addProjects(const std::vector<ProjectRow>& rows);
    void updateProject(const ProjectRow& row);
    void removeProject(ProjectId id);
    std::optional<ProjectId> currentProject() const;
    std::vector<ProjectId> selectedProjects() const;
    // A project the search hides is shown again first: the search goes.
    void selectProject(ProjectId id);
    // The active project's row carries the marker, of the paused shape while
    // the timing is paused.
    void markProject(std::optional<ProjectId> id, bool paused);
    // What the menu's timing entries and the keys on a row may do now.
    void showCommands(const CommandsShown& commands, bool paused);

    // A click on a column's header, or its key: sorts by the column, then
    // the other way, then back to the catalogue's order.
    void sortByColumn(int column);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    // Opens the search field with the text; an empty text closes it.
    void search(const QString& text);

signals:
    void clicked();
    void keyReleased();
    // The search took rows out of the selection.
    void selectionNarrowed();
    void recordsRequested();
    void renameRequested();
    void deleteRequested();
    void reportRequested();
    void openFolderRequested();
    void pauseRequested();
    void stopRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's four column titles, in the language shown.
    static QStringList columnTitles();
    QModelIndex shownIndexOf(ProjectId id) const;
    ProjectId idOf(const QModelIndex& shown) const;
    void showMenu(QContextMenuEvent* event);
    void searchEdited(const QString& text);
    void closeSearch();
    // Tells the order and the count of projects shown, in words, to the
    // screen reader.
    void describe();

    QTreeView* view_;
    ProjectListModel* projects_;
    ProjectListOrder* order_;
    QWidget* searchBar_;
    QLineEdit* searchField_;
    QLabel* searchCount_;
    QMenu* menu_;
    // The menu entries that need a selected row.
    QList<QAction*> rowActions_;
    QAction* rename_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* stop_ = nullptr;
    bool renameAllowed_ = false;
    std::optional<ProjectId> marked_;
    bool markedPaused_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::unique_ptr<ListColumns> columns_;
};

} // namespace hourglen
