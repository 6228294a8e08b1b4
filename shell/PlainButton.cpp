// SPDX-License-Identifier: MIT
#include "PlainButton.h"

namespace hourglen {

QPushButton* PlainButton::create(const QString& text, QAnyStringView name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace hourglen
