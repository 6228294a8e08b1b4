// SPDX-License-Identifier: MIT
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace hourglen {

class ProjectListModel;

// The project list as the user orders and searches it: sorted by one column,
// either way, or in the catalogue's (the folder's) order; and only the
// projects whose title holds the searched text, letter case and accents
// ignored.
class ProjectListOrder : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ProjectListOrder(ProjectListModel* projects, QObject* parent = nullptr);

    // The title's column without regard to case; the time spent and the dates
    // by value, unset dates last in both orders. Equal rows keep the
    // catalogue's order. A column below 0 is the catalogue's order.
    void sortBy(int column, Qt::SortOrder order);
    void search(const QString& text);
    const QString& searched() const { return searched_; }

    // The text as the search compares it: decomposed, without its accents,
    // case folded.
    static QString searchKey(const QString& text);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ProjectListModel* projects_;
    QString searched_;
    QString searchedKey_;
};

} // namespace hourglen
