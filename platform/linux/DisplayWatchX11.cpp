// SPDX-License-Identifier: MIT
#include "platform/DisplayWatch.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace hourglen {

// On X11 Qt ends the process with exit() as soon as its event loop finds the
// display connection broken, right after it warns about it on the main thread.
// That warning is the one moment the program reliably gets to run first; a
// watch on the connection's socket would race Qt's own reader thread.
struct DisplayWatch::State {
    std::function<void()> lost;
    QtMessageHandler previous = nullptr;
    bool reported = false;
};

namespace {

DisplayWatch::State* watching = nullptr;

} // namespace

DisplayWatch::DisplayWatch(std::function<void()> lost) : d_(std::make_unique<State>()) {
    d_->lost = std::move(lost);
    watching = d_.get();
    d_->previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            State* state = watching;
            if (state == nullptr) {
                return;
            }
            if (type == QtWarningMsg && !state->reported &&
                message.startsWith(QLatin1String("The X11 connection broke"))) {
                state->reported = true;
                state->lost();
            }
            if (state->previous != nullptr) {
                state->previous(type, context, message);
            } else {
                std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
            }
        });
}

DisplayWatch::~DisplayWatch() {
    qInstallMessageHandler(d_->previous);
    watching = nullptr;
}

} // namespace hourglen
