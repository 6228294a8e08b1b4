// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace hourglen {

// A dialog button that neither Enter nor the focus makes the default one: the
// user presses the one meant.
class PlainButton {
public:
    static QPushButton* create(const QString& text, QAnyStringView name, QWidget* parent);
};

} // namespace hourglen
