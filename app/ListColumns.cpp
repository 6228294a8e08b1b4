// SPDX-License-Identifier: MIT
#include "app/ListColumns.h"

#include "app/ProjectListModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace hourglen {

ListColumns::ListColumns(QTreeView* view, const ProjectListModel& projects)
    : view_(view), projects_(projects) {}

void ListColumns::setLeast(int width, const std::array<int, 4>& columns) {
    const QHeaderView* header = view_->header();
    for (int c = 1; c < ProjectListModel::columns; ++c) {
        view_->setColumnWidth(c, std::max(columns[c], header->sectionSizeHint(c)));
    }
    titleLeast_ = std::max(columns[0], header->sectionSizeHint(0));
    leastWidth_ = width;
    fitWidth();
}

int ListColumns::roughWidth(const QString& text) {
    if (latinAdvance_.empty()) {
        latinAdvance_.assign(256, -1);
    }
    int width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 256) {
            width += QFontMetrics(view_->font()).horizontalAdvance(c);
            continue;
        }
        // Measured when first met: a character the font lacks, such as a
        // control character, makes the font look through its fallbacks, which
        // then stay loaded.
        int& advance = latinAdvance_[c.unicode()];
        if (advance < 0) {
            advance = QFontMetrics(view_->font()).horizontalAdvance(c);
        }
        width += advance;
    }
    return width;
}

void ListColumns::fit(int row, int column) {
    // Figures in the list show whole; a column only ever grows for them. The
    // figures and dates of a column differ in few characters, so a text is
    // laid out only when its characters take more room than those of every
    // text laid out before it: no other can be the widest.
    const QString text = projects_.text(row, column);
    const int rough = roughWidth(text);
    int& widestRough = widestRough_[static_cast<std::size_t>(column)];
    if (rough <= widestRough) {
        return;
    }
    widestRough = rough;
    const QFontMetricsF metrics(view_->font());
    if (cellMargin_ < 0) {
        QStyleOptionViewItem option;
        option.initFrom(view_->viewport());
        option.font = view_->font();
        cellMargin_ =
            view_->itemDelegate()->sizeHint(option, projects_.index(row, column)).width() -
            static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    }
    // Rounded up, and a pixel more: the cell lays its text out at fractional
    // advances, which a whole-pixel width could cut by one.
    const int need = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + cellMargin_ + 1;
    if (need > view_->columnWidth(column)) {
        view_->setColumnWidth(column, need);
        fitWidth();
    }
}

void ListColumns::fitWidth() {
    // Room for the figures' columns, the title's least width and a vertical
    // scroll bar, so that the window keeps its width when one appears.
    int width = titleLeast_ + 2 * view_->frameWidth() +
                view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                            view_->verticalScrollBar());
    for (int c = 1; c < ProjectListModel::columns; ++c) {
        width += view_->columnWidth(c);
    }
    view_->setMinimumWidth(std::max(leastWidth_, width));
}

} // namespace hourglen
