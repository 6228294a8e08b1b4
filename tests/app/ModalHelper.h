// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

namespace hourglen {

// Runs `answer` on the next modal dialog of type T as soon as it shows, from
// the dialog's own event loop. Gives up after a generous time.
void answerModal(const std::function<bool(QWidget*)>& matches,
                 const std::function<void(QWidget*)>& answer);

template <typename T> void answerModal(const std::function<void(T*)>& answer) {
    answerModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                [answer](QWidget* w) { answer(qobject_cast<T*>(w)); });
}

} // namespace hourglen
