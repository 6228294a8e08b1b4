// SPDX-License-Identifier: MIT
#include "app/ProjectListOrder.h"

#include "app/ProjectListModel.h"

namespace hourglen {

namespace {

enum Column { Title = 0, TimeSpent = 1, DateStarted = 2, LastActive = 3 };

// Unset dates last, whichever way the column is sorted: the comparison that
// the ascending order uses is turned round for the descending one.
bool earlier(Moment a, Moment b, Qt::SortOrder order) {
    const bool aUnset = isUnset(a);
    const bool bUnset = isUnset(b);
    if (aUnset != bUnset) {
        return order == Qt::AscendingOrder ? bUnset : aUnset;
    }
    return a.days() < b.days();
}

} // namespace

ProjectListOrder::ProjectListOrder(ProjectListModel* projects, QObject* parent)
    : QSortFilterProxyModel(parent), projects_(projects) {
    setSourceModel(projects);
    // A project whose figures change moves to its place at once.
    setDynamicSortFilter(true);
}

void ProjectListOrder::sortBy(int column, Qt::SortOrder order) {
    sort(column < 0 ? -1 : column, order);
}

void ProjectListOrder::search(const QString& text) {
    if (text == searched_) {
        return;
    }
    searched_ = text;
    searchedKey_ = searchKey(text);
    invalidateRowsFilter();
}

QString ProjectListOrder::searchKey(const QString& text) {
    // The compatibility decomposition also reads ligatures and full-width
    // letters as the letters they are.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            key += c;
        }
    }
    return key.toCaseFolded();
}

bool ProjectListOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row();
    const int b = right.row();
    switch (left.column()) {
    case Title:
        return projects_->text(a, Title).compare(projects_->text(b, Title), Qt::CaseInsensitive) <
               0;
    case TimeSpent:
        return projects_->minutes(a) < projects_->minutes(b);
    case DateStarted:
        return earlier(projects_->started(a), projects_->started(b), sortOrder());
    case LastActive:
        return earlier(projects_->lastActive(a), projects_->lastActive(b), sortOrder());
    default:
        return a < b;
    }
}

bool ProjectListOrder::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    return searchedKey_.isEmpty() ||
           searchKey(projects_->text(sourceRow, Title)).contains(searchedKey_);
}

} // namespace hourglen
