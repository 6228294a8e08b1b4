// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSize>

class QLabel;
class QPushButton;
class QWidget;

namespace hourglen {

// Sizes for controls in a layout whose measures, in logical pixels, fit the
// classic small dialog font: a control never gets smaller than its measure,
// and grows where its text needs more room.
class DesignSize {
public:
    // The measure as the least size; the layout gives more when the
    // control's size hint asks for it.
    static void keep(QWidget* widget, QSize size);
    // Buttons of one row keep one width: the measure or the widest text's.
    static void equalWidths(const QList<QPushButton*>& buttons, int width);
    // A label that wraps its text keeps the measured width, widened in step
    // with a font larger than the classic one so that it keeps its number of
    // lines, and the height its lines need at that width.
    static void wrap(QLabel* label, QSize size);
};

} // namespace hourglen
