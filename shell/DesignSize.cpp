// SPDX-License-Identifier: MIT
#include "DesignSize.h"

#include "FontScale.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace hourglen {

void DesignSize::keep(QWidget* widget, QSize size) {
    widget->setMinimumSize(size);
}

void DesignSize::equalWidths(const QList<QPushButton*>& buttons, int width) {
    for (const QPushButton* button : buttons) {
        width = std::max(width, button->sizeHint().width());
    }
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(width);
    }
}

void DesignSize::wrap(QLabel* label, QSize size) {
    // A wrapped text's height depends on its width, which a size hint alone
    // does not tell the layout: both are fixed here from the font.
    const int width = FontScale(label->font()).pixels(size.width());
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->setFixedHeight(std::max(size.height(), label->heightForWidth(width)));
}

} // namespace hourglen
