// SPDX-License-Identifier: MIT
#include "app/ProjectListModel.h"

#include <algorithm>
#include <initializer_list>

namespace hourglen {

namespace {

// The parts one after another in a block of just their size; no block for no
// bytes at all.
std::unique_ptr<char[]> packed(std::initializer_list<QByteArrayView> parts) {
    // Two passes: the first sums the sizes so that one allocation fits exactly, the second copies.
    // No terminator or length goes into the block, so the caller must keep where each part ends.
    qsizetype size = 0;
    for (const QByteArrayView part : parts) {
        size += part.size();
    }
    if (size == 0) {
        return nullptr;
    }
    auto block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    char* out = block.get();
    for (const QByteArrayView part : parts) {
        out = std::copy(part.begin(), part.end(), out);
    }
    return block;
}

} // namespace

// Borrows the bytes from the row's block, so the view holds until setText() replaces the block or
// the row goes. With ends of 5, 9, 19 and 19, column 1 covers bytes 5 to 9 and column 3 is empty.
QByteArrayView ProjectListModel::Row::view(int column) const {
    return {texts.get() + begin(column), ends[column] - begin(column)};
}

ProjectListModel::ProjectListModel(const QIcon& activeMarker, const QIcon& pausedMarker,
                                   const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), activeMarker_(activeMarker), pausedMarker_(pausedMarker),
      headers_(headers) {}

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProjectListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::ToolTipRole:
        // A title too long for its column shows whole here.
        return index.column() == 0 ? QVariant(text(index.row(), 0)) : QVariant();
    case Qt::DecorationRole:
        if (index.column() != 0) {
            return {};
        }
        switch (marker(index.row())) {
        case Marker::Active:
            return activeMarker_;
        case Marker::Paused:
            return pausedMarker_;
        case Marker::None:
            break;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // The marker in words.
        if (index.column() != 0) {
            return {};
        }
        switch (marker(index.row())) {
        case Marker::Active:
            //: What a screen reader says of the timed project's row.
            return tr("active");
        case Marker::Paused:
            //: What a screen reader says of the timed project's row while its timing is paused.
            return tr("paused");
        case Marker::None:
            break;
        }
        return {};
    default:
        return {};
    }
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return headers_[section];
}

Qt::ItemFlags ProjectListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Without the editable flag a view opens no editor on a cell; texts change through setText().
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool ProjectListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    // The marker stays with its project: with row 7 marked, removing rows 2 to 4 leaves it on row
    // 4. If the marked row is itself removed, the marker goes with it.
    if (markedRow_ >= row + count) {
        markedRow_ -= count;
    } else if (markedRow_ >= row) {
        markedRow_ = -1;
        marker_ = Marker::None;
    }
    // rows_, ids_ and keys_ run in parallel, so the same range leaves all three before
    // endRemoveRows() lets the views read again.
    ids_.erase(ids_.begin() + row, ids_.begin() + row + count);
    keys_.erase(keys_.begin() + row, keys_.begin() + row + count);
    endRemoveRows();
    return true;
}

void ProjectListModel::appendRows(const std::vector<ProjectRow>& rows) {
    // With no rows, the last index announced below would come before the first.
    if (rows.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (const ProjectRow& row : rows) {
        const std::array<QByteArray, columns> utf8 = {row.title.toUtf8(), row.timeSpent.toUtf8(),
                                                      row.dateStarted.toUtf8(),
                                                      row.lastActive.toUtf8()};
        Row packedRow;
        int end = 0;
        for (int c = 0; c < columns; ++c) {
            // Ends add up in bytes, not characters: texts of 5, 4, 10 and 0 bytes give 5, 9, 19
            // and 19.
            end += static_cast<int>(utf8[c].size());
            packedRow.ends[c] = end;
        }
        packedRow.texts = packed({utf8[0], utf8[1], utf8[2], utf8[3]});
        rows_.push_back(std::move(packedRow));
        ids_.push_back(row.id);
        keys_.push_back({row.minutes, row.started, row.lastActiveAt});
    }
    endInsertRows();
}

void ProjectListModel::updateRow(const ProjectRow& row) {
    const int r = rowOf(row.id);
    if (r < 0) {
        return;
    }
    const QString texts[columns] = {row.title, row.timeSpent, row.dateStarted, row.lastActive};
    // The values first: a view that sorts by them takes the changed texts
    // as its cue.
    keys_[static_cast<std::size_t>(r)] = {row.minutes, row.started, row.lastActiveAt};
    for (int c = 0; c < columns; ++c) {
        setText(r, c, texts[c]);
    }
}

int ProjectListModel::rowOf(ProjectId id) const {
    // A binary search, which relies on ids_ being in ascending order. appendRows() neither sorts
    // nor checks, so its caller must bring identities above those already here; removal keeps the
    // order.
    const auto found = std::lower_bound(ids_.begin(), ids_.end(), id);
    return found != ids_.end() && *found == id ? static_cast<int>(found - ids_.begin()) : -1;
}

QString ProjectListModel::text(int row, int column) const {
    return QString::fromUtf8(rows_[static_cast<std::size_t>(row)].view(column));
}

void ProjectListModel::setText(int row, int column, const QString& text) {
    Row& r = rows_[static_cast<std::size_t>(row)];
    const QByteArray utf8 = text.toUtf8();
    // An unchanged text costs no new block and sends no signal, so updateRow() can pass all four
    // texts each time.
    if (r.view(column) == utf8) {
        return;
    }
    // The view and both offsets describe the old block, so they are taken before anything moves.
    // packed() finishes copying from that block before the assignment frees it.
    const QByteArrayView all(r.texts.get(), r.size());
    const int begin = r.begin(column);
    const int end = r.ends[column];
    r.texts = packed({all.first(begin), utf8, all.sliced(end)});
    // This text's end and those after it shift by the change in length, which is negative for a
    // shorter text: 5 bytes replaced by 8 in column 1 turn ends of 4, 9, 19 and 19 into 4, 12, 22
    // and 22.
    const int grown = static_cast<int>(utf8.size()) - (end - begin);
    for (int c = column; c < columns; ++c) {
        r.ends[c] += grown;
    }
    const QModelIndex cell = index(row, column);
    if (column == 0) {
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    } else {
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

ProjectListModel::Marker ProjectListModel::marker(int row) const {
    return row == markedRow_ ? marker_ : Marker::None;
}

void ProjectListModel::setMarker(int row, Marker marker) {
    // Clearing a row that carries no marker must not touch the one that does.
    if (marker == Marker::None && row != markedRow_) {
        return;
    }
    if (marker != Marker::None && markedRow_ >= 0 && markedRow_ != row) {
        // The old row gives up its marker first and signals it, so that its cell is redrawn too.
        // The nested call clears the marked row itself, so it goes no deeper.
        setMarker(markedRow_, Marker::None);
    }
    if (this->marker(row) == marker) {
        return;
    }
    // Both fields are set before the signal, because a view may ask data() for the marker while it
    // handles it.
    markedRow_ = marker == Marker::None ? -1 : row;
    marker_ = marker;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::DecorationRole, Qt::AccessibleDescriptionRole});
}

} // namespace hourglen
