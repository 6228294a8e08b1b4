#include "support/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace hourglen {

QStringList TextFit::cutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QRect room = w->geometry();
        const auto* label = qobject_cast<const QLabel*>(w);
        const bool fits = label != nullptr && label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height()
                              : w->sizeHint().width() <= room.width() &&
                                    w->fontMetrics().height() <= room.height();
        if ((label != nullptr || qobject_cast<const QAbstractButton*>(w) != nullptr) && !fits) {
            cut << w->objectName();
        }
    }
    return cut;
}

} // namespace hourglen
