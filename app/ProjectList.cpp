// SPDX-License-Identifier: MIT
#include "app/ProjectList.h"

#include "app/ListColumns.h"
#include "app/ProjectListModel.h"
#include "app/ProjectListOrder.h"
#include "language/Wording.h"
#include "shell/ObjectNames.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTreeView>

#include <algorithm>

namespace hourglen {

namespace {

// A key that types into the search rather than moving in the list.
bool typesText(const QKeyEvent& key) {
    // Arrow and function keys carry no text, and Return or Backspace carry an unprintable
    // character, so they stay with the list. Space is left to it as well. Shift is not among the
    // refused modifiers: Shift+A still types a capital letter.
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// The position of a title is its column's number: sortColumn_ indexes this list in describe(), and
// Ctrl+1 in the list stands for the first title. A new order here has to match the model's
// columns.
QStringList ProjectList::columnTitles() {
    return {tr("Project"), tr("Time Spent"), tr("Date Started"), tr("Last Active")};
}

// Builds a chain of view_, order_ and projects_: the view shows the rows of order_, which sorts
// and filters those of projects_. A row number therefore belongs to one of the two models, and
// shownIndexOf() and idOf() translate between them. Widgets and menu actions report by signals;
// this object changes no project by itself.
ProjectList::ProjectList(QWidget* window, const QIcon& activeMarker, const QIcon& pausedMarker)
    : QObject(window) {
    view_ = new QTreeView(window);
    view_->setObjectName(objectNames::projectList);
    view_->setAccessibleName(tr("Projects"));
    projects_ = new ProjectListModel(activeMarker, pausedMarker, columnTitles(), view_);
    order_ = new ProjectListOrder(projects_, view_);
    // Has to come before the header's set-up and anything that uses the selection: a section's
    // resize mode can be set once the section exists, and setModel() gives the view a new
    // selection model.
    view_->setModel(order_);
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    // The header's clicks sort, in three steps of their own.
    view_->setSortingEnabled(false);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setAllColumnsShowFocus(true);
    view_->setUniformRowHeights(true);
    view_->setIconSize(QSize(16, 16));
    view_->setTextElideMode(Qt::ElideRight);
    // The figures always show whole: the list grows with them, and the
    // title's column takes what they leave, cutting a long title.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = view_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Measures rows of projects_, not of order_, so fit() takes the unsorted, unfiltered row
    // number.
    columns_ = std::make_unique<ListColumns>(view_, *projects_);
    connect(header, &QHeaderView::sectionClicked, this, &ProjectList::sortByColumn);
    connect(view_, &QTreeView::clicked, this, &ProjectList::clicked);
    view_->installEventFilter(this);
    // A right click reaches the list's viewport, the Menu key the list itself.
    view_->viewport()->installEventFilter(this);

    menu_ = new QMenu(window);
    menu_->setObjectName(objectNames::projectMenu);
    QAction* records = menu_->addAction(tr("&Records…"), this, &ProjectList::recordsRequested);
    // Enter on a row; the list takes the key itself.
    records->setShortcut(QKeySequence(Qt::Key_Return));
    // The action is added to the menu alone, so the key is shown there beside its caption; with
    // the menu closed, eventFilter() is what answers Return.
    records->setShortcutContext(Qt::WidgetShortcut);
    rename_ = menu_->addAction(tr("Re&name…"), this, &ProjectList::renameRequested);
    rename_->setShortcut(QKeySequence(Qt::Key_F2));
    // F2 renames the row the commands act on from anywhere in the window.
    rename_->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works through the widgets its action is added to. In the popup menu alone, F2
    // would do nothing while the menu is closed; the same holds for Ctrl+P below.
    window->addAction(rename_);
    // These actions need nothing but a selected row. Rename also depends on renameAllowed_, so
    // showMenu() sets it separately.
    rowActions_ << records;
    // Needs no row: with none selected it reports every project.
    menu_->addAction(tr("Re&port…"), this, &ProjectList::reportRequested);
    menu_->addAction(tr("Open Project &Folder"), this, &ProjectList::openFolderRequested);
    // The menu leaves F2 as it found it.
    connect(menu_, &QMenu::aboutToHide, this, [this] { rename_->setEnabled(renameAllowed_); });
    menu_->addSeparator();
    pause_ = menu_->addAction(tr("P&ause"), this, &ProjectList::pauseRequested);
    pause_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    pause_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(pause_);
    stop_ = menu_->addAction(tr("&Stop Timing"), this, &ProjectList::stopRequested);
    // Disabled until showCommands() first tells what is possible. A disabled action ignores its
    // shortcut too, so F2 and Ctrl+P are quiet until then.
    for (QAction* action : {rename_, pause_, stop_}) {
        action->setEnabled(false);
    }
    // Delete on a row, and not in the search field, where it deletes text.
    delete_ = new QAction(tr("Delete Project"), view_);
    delete_->setShortcut(QKeySequence::Delete);
    delete_->setShortcutContext(Qt::WidgetShortcut);
    delete_->setEnabled(false);
    view_->addAction(delete_);
    connect(delete_, &QAction::triggered, this, &ProjectList::deleteRequested);

    searchBar_ = new QWidget(window);
    auto* bar = new QHBoxLayout(searchBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("&Search:"), searchBar_);
    searchField_ = new QLineEdit(searchBar_);
    searchField_->setObjectName(objectNames::searchField);
    searchField_->setAccessibleName(tr("Search projects"));
    searchField_->setClearButtonEnabled(true);
    searchField_->installEventFilter(this);
    caption->setBuddy(searchField_);
    searchCount_ = new QLabel(searchBar_);
    searchCount_->setObjectName(objectNames::searchCount);
    searchCount_->setTextFormat(Qt::PlainText);
    bar->addWidget(caption);
    bar->addWidget(searchField_, 1);
    bar->addWidget(searchCount_);
    searchBar_->hide();
    // The field stands above the list, and comes before it from the keyboard.
    QWidget::setTabOrder(searchField_, view_);
    connect(searchField_, &QLineEdit::textChanged, this, &ProjectList::searchEdited);
    // Ctrl+F with a search already open selects its text, so that typing replaces it. The bar is
    // shown first because a hidden field cannot take the focus.
    auto* find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, this, [this] {
        searchBar_->show();
        searchField_->setFocus(Qt::ShortcutFocusReason);
        searchField_->selectAll();
    });
    describe();
}

// Defined here, where ListColumns is a complete type, as deleting it through columns_ requires.
ProjectList::~ProjectList() = default;

QWidget* ProjectList::searchField() const {
    return searchField_;
}

// Gives an invalid index for an unknown project and also for one the search hides; callers that
// need a row must check it.
QModelIndex ProjectList::shownIndexOf(ProjectId id) const {
    const int row = projects_->rowOf(id);
    return row < 0 ? QModelIndex() : order_->mapFromSource(projects_->index(row, 0));
}

// Expects a valid index of order_, as the view and its selection give it, and not one of
// projects_.
ProjectId ProjectList::idOf(const QModelIndex& shown) const {
    return projects_->idAt(order_->mapToSource(shown).row());
}

// Fits just the new rows, which stand at the end of projects_: with 5 rows present and 2 added,
// rows 5 and 6. Column 0 is left out because it stretches over the room the others leave.
void ProjectList::addProjects(const std::vector<ProjectRow>& rows) {
    const int first = projects_->rowCount();
    projects_->appendRows(rows);
    for (int row = first; row < projects_->rowCount(); ++row) {
        for (int c = 1; c < ProjectListModel::columns; ++c) {
            columns_->fit(row, c);
        }
    }
    describe();
}

void ProjectList::updateProject(const ProjectRow& row) {
    projects_->updateRow(row);
    if (const int r = projects_->rowOf(row.id); r >= 0) {
        for (int c = 1; c < ProjectListModel::columns; ++c) {
            columns_->fit(r, c);
        }
    }
}

void ProjectList::removeProject(ProjectId id) {
    if (const int row = projects_->rowOf(id); row >= 0) {
        projects_->removeRow(row);
    }
    // With the mark forgotten, the early return in markProject() cannot take a removed project for
    // one that still shows its marker.
    if (marked_ == id) {
        marked_.reset();
    }
    describe();
}

std::optional<ProjectId> ProjectList::currentProject() const {
    // The current row when it is selected; otherwise the first selected row
    // as the list shows them.
    const QItemSelectionModel* selection = view_->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isSelected(current.siblingAtColumn(0))) {
        return idOf(current);
    }
    // Ctrl+click can leave the current row unselected while others stay selected. Ranges need not
    // come in row order, so the smallest top wins: ranges beginning at rows 7 and 2 give row 2.
    int first = -1;
    for (const QItemSelectionRange& range : selection->selection()) {
        if (first < 0 || range.top() < first) {
            first = range.top();
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return idOf(order_->index(first, 0));
}

// Selection ranges are in shown rows, and a row can occur in more than one of them, hence the
// removal of duplicates, which needs the sorted order. Sorting by identity also lets
// searchEdited() compare two results without regard to how the list is sorted.
std::vector<ProjectId> ProjectList::selectedProjects() const {
    std::vector<ProjectId> ids;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            ids.push_back(idOf(order_->index(row, 0)));
        }
    }
    // Identities grow in the catalogue's order.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void ProjectList::selectProject(ProjectId id) {
    QModelIndex target = shownIndexOf(id);
    // The project may merely be hidden by the search. Clearing the field runs searchEdited()
    // before closeSearch() returns, so the index can be looked up again at once.
    if (!target.isValid() && !order_->searched().isEmpty()) {
        closeSearch();
        target = shownIndexOf(id);
    }
    if (!target.isValid()) {
        return;
    }
    QItemSelectionModel* selection = view_->selectionModel();
    // Takes only the current project out of the selection; other selected rows stay. With A and B
    // selected and B current, selecting C leaves A and C.
    if (const std::optional<ProjectId> current = currentProject(); current && *current != id) {
        selection->select(shownIndexOf(*current),
                          QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    selection->setCurrentIndex(target, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view_->scrollTo(target);
}

// Moves the single marker: the old row is cleared while marked_ still names it, then the new one
// is set. A repeated call with the same state returns without touching the model. No project as
// `id` just clears the marker.
void ProjectList::markProject(std::optional<ProjectId> id, bool paused) {
    if (id == marked_ && paused == markedPaused_) {
        return;
    }
    if (marked_) {
        if (const int row = projects_->rowOf(*marked_); row >= 0) {
            projects_->setMarker(row, ProjectListModel::Marker::None);
        }
    }
    marked_ = id;
    markedPaused_ = paused;
    if (marked_) {
        if (const int row = projects_->rowOf(*marked_); row >= 0) {
            projects_->setMarker(row, paused ? ProjectListModel::Marker::Paused
                                             : ProjectListModel::Marker::Active);
        }
    }
    // The marker is on screen before whatever comes next, which may write a
    // project file.
    view_->viewport()->update();
}

void ProjectList::showCommands(const CommandsShown& commands, bool paused) {
    // Kept apart from the action's own state, because showMenu() may disable rename_ for as long
    // as the menu is open and the value is needed to restore it.
    renameAllowed_ = commands.rename;
    rename_->setEnabled(renameAllowed_);
    delete_->setEnabled(commands.deleteProject);
    pause_->setEnabled(commands.pause);
    pause_->setText(paused ? tr("Res&ume") : tr("P&ause"));
    // Stop Timing stops the timed project, whichever row is selected.
    stop_->setEnabled(commands.pause);
}

// Serves header clicks and Ctrl+digit alike. Repeated calls for column 2 give ascending,
// descending, then -1, which stands for the folder's order; another column starts again at
// ascending.
void ProjectList::sortByColumn(int column) {
    if (column != sortColumn_) {
        sortColumn_ = column;
        sortOrder_ = Qt::AscendingOrder;
    } else if (sortOrder_ == Qt::AscendingOrder) {
        sortOrder_ = Qt::DescendingOrder;
    } else {
        sortColumn_ = -1;
        sortOrder_ = Qt::AscendingOrder;
    }
    order_->sortBy(sortColumn_, sortOrder_);
    QHeaderView* header = view_->header();
    header->setSortIndicatorShown(sortColumn_ >= 0);
    header->setSortIndicator(sortColumn_, sortOrder_);
    // Sorting may have carried the current row out of sight.
    const QModelIndex current = view_->currentIndex();
    if (current.isValid()) {
        view_->scrollTo(current);
    }
    describe();
}

void ProjectList::search(const QString& text) {
    if (text.isEmpty()) {
        closeSearch();
        return;
    }
    searchBar_->show();
    // Filtering happens in searchEdited(), through the field's textChanged signal. Setting the
    // text it already holds emits nothing, and that filter is in force already.
    searchField_->setText(text);
}

void ProjectList::searchEdited(const QString& text) {
    // Must be read before the filter changes, since rows the search hides drop out of the
    // selection. The comparison below then reports a real change and not every typed letter.
    const std::vector<ProjectId> before = selectedProjects();
    order_->search(text);
    searchCount_->setText(
        text.isEmpty() ? QString()
                       //: How many of the projects the search shows: %1 of all %2.
                       : tr("%1 of %2 shown").arg(order_->rowCount()).arg(projects_->rowCount()));
    describe();
    if (selectedProjects() != before) {
        emit selectionNarrowed();
    }
}

void ProjectList::closeSearch() {
    // Asked before the bar is hidden, because hiding a focused field takes its focus away. The
    // list gets the focus only if the search had it, so closing the search from selectProject()
    // does not pull it from another control.
    const bool hadFocus = searchField_->hasFocus();
    searchField_->clear();
    searchBar_->hide();
    if (hadFocus) {
        view_->setFocus(Qt::OtherFocusReason);
    }
}

// Has to run after each change of the order, the search or the number of projects. Sorted by the
// second column with 3 of 12 projects found, the list reads "Sorted by Time Spent, ascending; 3 of
// 12 projects shown"; the header gets the order alone.
void ProjectList::describe() {
    //: The list's order, as a screen reader tells it.
    QString order = tr("In the folder's order");
    if (sortColumn_ >= 0) {
        //: %1 is the title of the column the list is sorted by.
        order = (sortOrder_ == Qt::AscendingOrder ? tr("Sorted by %1, ascending")
                                                  : tr("Sorted by %1, descending"))
                    .arg(columnTitles()[sortColumn_]);
    }
    QString description = order;
    if (!order_->searched().isEmpty()) {
        //: The list's order (%1) and how many projects the search shows (%2).
        description = tr("%1; %2").arg(
            order,
            countedText("hourglen::ProjectList",
                        QT_TRANSLATE_NOOP("hourglen::ProjectList", "%1 of 1 project shown"),
                        QT_TRANSLATE_N_NOOP("hourglen::ProjectList", "%1 of %n projects shown"),
                        projects_->rowCount())
                .arg(order_->rowCount()));
    }
    view_->header()->setAccessibleDescription(order);
    // Many calls change nothing a listener would hear, so an unchanged text is not announced
    // again.
    if (description != view_->accessibleDescription()) {
        view_->setAccessibleDescription(description);
        QAccessibleEvent changed(view_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Watches the search field, the list and the list's viewport. Returning true keeps the event from
// the widget. The field's branch always returns by itself, so the field keeps its own context menu
// and its letters are not taken for the list's.
bool ProjectList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchField_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                closeSearch();
                return true;
            }
            // From the search to the projects it found.
            if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
                view_->setFocus(Qt::OtherFocusReason);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && searchField_->text().isEmpty()) {
            // An empty search bar goes away with the focus; one with text stays, showing why the
            // list is shortened.
            searchBar_->hide();
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ContextMenu) {
        showMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && currentProject()) {
            emit recordsRequested();
            return true;
        }
        // Ctrl+1 to Ctrl+4: the columns' headers from the keyboard.
        if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_1 &&
            key->key() < Qt::Key_1 + ProjectListModel::columns) {
            // The key codes of the digits are consecutive: Ctrl+3 gives column 2.
            sortByColumn(key->key() - Qt::Key_1);
            return true;
        }
        if (typesText(*key)) {
            searchBar_->show();
            searchField_->setFocus(Qt::OtherFocusReason);
            // The list received this key, so its text is added by hand; the following keys go to
            // the focused field directly. Consuming the event also keeps the tree view's own
            // search by typing from starting.
            searchField_->setText(searchField_->text() + key->text());
            return true;
        }
    }
    if (watched == view_ && event->type() == QEvent::KeyRelease) {
        // A key held down repeats its release; it is released once.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            emit keyReleased();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Opens at the pointer for the mouse, at the project's row for the keyboard, and at the event's
// own position when the keyboard asks with nothing selected.
void ProjectList::showMenu(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right press has selected the row under the pointer as a click
        // would; the buttons and the total follow it as after a click.
        if (view_->indexAt(view_->viewport()->mapFromGlobal(at)).isValid()) {
            emit clicked();
        }
    } else if (const std::optional<ProjectId> current = currentProject()) {
        // At the middle of the whole row.
        const QModelIndex title = shownIndexOf(*current);
        const QRect rect = view_->visualRect(title) |
                           view_->visualRect(title.siblingAtColumn(ProjectListModel::columns - 1));
        at = view_->viewport()->mapToGlobal(rect.center());
    }
    // Read after clicked() has been emitted, so that renameAllowed_ and the selection include what
    // its receivers did.
    const bool onRow = currentProject().has_value();
    for (QAction* action : rowActions_) {
        action->setEnabled(onRow);
    }
    rename_->setEnabled(onRow && renameAllowed_);
    // Returns at once, with the menu still open; that is why rename_ is restored on aboutToHide
    // and not here.
    menu_->popup(at);
}

void ProjectList::setLeastSizes(int width, const std::array<int, 4>& columns) {
    columns_->setLeast(width, columns);
}

} // namespace hourglen
