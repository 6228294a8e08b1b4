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
        if (modal != nullptr && modal->isVisible() && matches(modal)) {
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
