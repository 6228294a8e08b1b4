// SPDX-License-Identifier: MIT
#include "PlainButton.h"

#include "Mnemonic.h"

namespace hourglen {

QPushButton* PlainButton::create(const QString& text, QAnyStringView name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Named by its words alone, without the mark of its key.
    button->setAccessibleName(spokenCaption(text));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace hourglen
