// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"
#include "core/ProjectId.h"
#include "tracking/MainView.h"

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace hourglen {

// The rows of the main window's project list, in the catalogue's order: a
// title, the time spent and the two dates, and a marker on the active
// project's title, of another shape while it is paused, which a screen
// reader hears as the title cell's description. Each row knows its project's identity and the
// values its columns sort by. A catalogue can hold tens of thousands of projects, so a row keeps
// its four texts in one small block; the title's tool tip and the marker's picture are made when
// the view asks for them.
class ProjectListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int columns = 4;
    enum class Marker : unsigned char { None, Active, Paused };

    ProjectListModel(const QIcon& activeMarker, const QIcon& pausedMarker,
                     const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    // At the end, in one go; identities grow from row to row.
    void appendRows(const std::vector<ProjectRow>& rows);
    // The row of the same project takes these texts and values.
    void updateRow(const ProjectRow& row);
    // The row of the project, or -1.
    int rowOf(ProjectId id) const;
    ProjectId idAt(int row) const { return ids_[static_cast<std::size_t>(row)]; }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    Marker marker(int row) const;
    void setMarker(int row, Marker marker);

    // What the columns sort by.
    std::int32_t minutes(int row) const { return keys_[static_cast<std::size_t>(row)].minutes; }
    Moment started(int row) const { return keys_[static_cast<std::size_t>(row)].started; }
    Moment lastActive(int row) const { return keys_[static_cast<std::size_t>(row)].lastActive; }

private:
    struct Row {
        // The four texts one after another, in UTF-8: half the size of the
        // same in a QString, and without a QString's header.
        std::unique_ptr<char[]> texts;
        // Where each text ends.
        std::array<int, columns> ends{};

        int begin(int column) const { return column == 0 ? 0 : ends[column - 1]; }
        int size() const { return ends[columns - 1]; }
        QByteArrayView view(int column) const;
    };

    QIcon activeMarker_;
    QIcon pausedMarker_;
    QStringList headers_;
    // A deque grows without moving its rows: a vector's copies would leave
    // free memory behind that the heap rarely gives back.
    std::deque<Row> rows_;
    // At most one row carries a marker: the timed project's.
    int markedRow_ = -1;
    Marker marker_ = Marker::None;
    std::deque<ProjectId> ids_;
    struct Keys {
        std::int32_t minutes = 0;
        Moment started;
        Moment lastActive;
    };
    std::deque<Keys> keys_;
};

} // namespace hourglen
