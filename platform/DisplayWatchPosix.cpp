#include "DisplayWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

namespace hourglen {

// On X11 Qt reads the display connection on a thread of its own and ends the
// process with exit() as soon as its event loop sees the connection broken.
// When the server goes away the connection's socket reads as closed, and this
// notifier, registered on the event loop before Qt's own check runs in the same
// pass, gets to the broken connection first.
struct DisplayWatch::State {
    std::function<void()> lost;
    xcb_connection_t* connection = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
};

DisplayWatch::DisplayWatch(std::function<void()> lost) : d_(std::make_unique<State>()) {
    d_->lost = std::move(lost);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    d_->connection = x11 ? x11->connection() : nullptr;
    if (d_->connection == nullptr) {
        return;
    }
    d_->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(d_->connection),
                                                     QSocketNotifier::Read);
    QObject::connect(d_->notifier.get(), &QSocketNotifier::activated, [state = d_.get()] {
        // Readable also means ordinary events, which Qt's reader takes.
        if (xcb_connection_has_error(state->connection) == 0) {
            return;
        }
        state->notifier->setEnabled(false);
        state->lost();
    });
}

DisplayWatch::~DisplayWatch() = default;

} // namespace hourglen
