// SPDX-License-Identifier: MIT
#include "app/TextTable.h"

#include <algorithm>
#include <utility>

namespace hourglen {

// Keeps the rows as given and lays them out only in text(), in two passes, because a column's
// width is known only once its last row is measured.
TextTable::TextTable(QList<Align> columns) : columns_(std::move(columns)) {}

void TextTable::addRow(const QStringList& texts) {
    rows_.push_back(texts);
}

QString TextTable::text() const {
    std::vector<qsizetype> widths(static_cast<std::size_t>(columns_.size()), 0);
    for (const QStringList& row : rows_) {
        // Texts beyond the last column are neither measured nor printed; a shorter row just ends
        // early.
        for (qsizetype c = 0; c < std::min(row.size(), columns_.size()); ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row[c].size());
        }
    }
    QString out;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        QString line;
        for (qsizetype c = 0; c < std::min(rows_[r].size(), columns_.size()); ++c) {
            const auto width = static_cast<int>(widths[static_cast<std::size_t>(c)]);
            if (c > 0) {
                line += QStringLiteral("  ");
            }
            // Row 0 stays left whatever its column says; below it, "42" in a right-aligned column
            // 5 wide gets three spaces in front.
            line += r > 0 && columns_[c] == Align::Right ? rows_[r][c].rightJustified(width)
                                                         : rows_[r][c].leftJustified(width);
        }
        // This also takes spaces that the last text itself ended with.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace hourglen
