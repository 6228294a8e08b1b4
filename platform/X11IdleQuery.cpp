#include "X11IdleQuery.h"

#include <QGuiApplication>

#include <cstdlib>
#include <utility>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>
// Only for DisplayString, a field of the display's own structure: no Xlib
// function is called.
#include <X11/Xlib.h>

namespace hourglen {

X11IdleQuery::X11IdleQuery(std::shared_ptr<xcb_connection_t> connection, std::uint32_t root)
    : connection_(std::move(connection)), root_(root) {}

std::optional<X11IdleQuery> X11IdleQuery::open() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    // The server the program's windows are on; without Xlib, Qt went by
    // DISPLAY, as xcb_connect does when given no name.
    const char* name = x11->display() != nullptr ? DisplayString(x11->display()) : nullptr;
    int screenNumber = 0;
    // xcb_connect hands back a connection object even when it fails, to be
    // released like any other.
    std::shared_ptr<xcb_connection_t> connection(xcb_connect(name, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* ext =
        xcb_get_extension_data(connection.get(), &xcb_screensaver_id);
    if (ext == nullptr || ext->present == 0) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0 || screens.data == nullptr) {
        return std::nullopt;
    }
    return X11IdleQuery(std::move(connection), screens.data->root);
}

std::optional<std::uint64_t> X11IdleQuery::operator()() const {
    xcb_connection_t* connection = connection_.get();
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, root_), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const std::uint64_t idle = reply->ms_since_user_input;
    std::free(reply);
    return idle;
}

} // namespace hourglen
