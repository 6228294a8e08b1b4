// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

class QString;
class QTreeView;

namespace hourglen {

class ProjectListModel;

// The widths of the project list's columns: the figures' columns grow to
// show their widest text whole, the title's column takes what they leave,
// and the list keeps room for them all and a vertical scroll bar.
class ListColumns {
public:
    ListColumns(QTreeView* view, const ProjectListModel& projects);

    // The least width of the list and of each column.
    void setLeast(int width, const std::array<int, 4>& columns);
    // The row's text in the column has come or changed.
    void fit(int row, int column);

private:
    void fitWidth();
    // The text's width as the sum of its characters' advances, without
    // laying it out.
    int roughWidth(const QString& text);

    QTreeView* view_;
    const ProjectListModel& projects_;
    int leastWidth_ = 0;
    // The title's column never gets narrower than this.
    int titleLeast_ = 0;
    // What a list cell adds around its text's width, measured once: a full
    // layout of every cell would make a large catalogue slow to load.
    int cellMargin_ = -1;
    std::vector<int> latinAdvance_;
    // Per column, the largest rough width of a text laid out so far.
    std::array<int, 4> widestRough_{};
};

} // namespace hourglen
