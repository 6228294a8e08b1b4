// SPDX-License-Identifier: MIT
#include "ModalHelper.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace hourglen {

void answerModal(const std::function<bool(QWidget*)>& matches,
                 const std::function<void(QWidget*)>& answer) {
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(30000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, matches, answer, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keys go where the active window's focus is: a dialog shown but not
        // yet activated by the window system (Windows does that later) would
        // let a key reach the shortcuts of the window below it. A platform
        // that never activates it gets its answer all the same, later.
        const bool ready = modal != nullptr && modal->isVisible() &&
                           (modal->isActiveWindow() || deadline.remainingTime() < 25000);
        if (ready && matches(modal)) {
            poll->deleteLater();
            poll->stop();
            answer(modal);
        } else if (deadline.hasExpired()) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(10);
}

} // namespace hourglen
