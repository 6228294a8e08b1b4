// SPDX-License-Identifier: MIT
#include "DesignSize.h"

#include "Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace hourglen {

void DesignSize::keep(QWidget* widget, int widthTwips, int heightTwips) {
    widget->setMinimumSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}

void DesignSize::equalWidths(const QList<QPushButton*>& buttons, int widthTwips) {
    int width = Twips::toPixels(widthTwips);
    for (const QPushButton* button : buttons) {
        width = std::max(width, button->sizeHint().width());
    }
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(width);
    }
}

void DesignSize::wrap(QLabel* label, int widthTwips, int heightTwips) {
    // A wrapped text's height depends on its width, which a size hint alone
    // does not tell the layout: both are fixed here from the font.
    const int width = Twips(label->font()).place(0, 0, widthTwips, 0).width();
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->setFixedHeight(std::max(Twips::toPixels(heightTwips), label->heightForWidth(width)));
}

} // namespace hourglen
