// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QLabel;
class QPushButton;
class QWidget;

namespace hourglen {

// Sizes for controls in a layout that was drawn in twips: a control never
// gets smaller than drawn, and grows where its text needs more room.
class DesignSize {
public:
    // The drawn size as the least size; the layout gives more when the
    // control's size hint asks for it.
    static void keep(QWidget* widget, int widthTwips, int heightTwips);
    // Buttons of one row keep one width: the drawn one or the widest text's.
    static void equalWidths(const QList<QPushButton*>& buttons, int widthTwips);
    // A label that wraps its text keeps the drawn width, widened in step with
    // a font larger than the classic one so that it keeps its drawn number
    // of lines, and the height its lines need at that width.
    static void wrap(QLabel* label, int widthTwips, int heightTwips);
};

} // namespace hourglen
