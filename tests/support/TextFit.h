#pragma once

#include <QStringList>

class QWidget;

namespace hourglen {

// Finds the labels, buttons and check boxes of a window whose text does not
// show whole in the room the layout gives them.
class TextFit {
public:
    static QStringList cutTexts(const QWidget* window);
};

} // namespace hourglen
