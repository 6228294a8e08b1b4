#include "X11IdleQuery.h"

#include <QGuiApplication>

#include <cstdlib>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace hourglen {

X11IdleQuery::X11IdleQuery(xcb_connection_t* connection, std::uint32_t root)
    : connection_(connection), root_(root) {}

std::optional<X11IdleQuery> X11IdleQuery::open() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* ext =
        xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (ext == nullptr || ext->present == 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return std::nullopt;
    }
    return X11IdleQuery(connection, screen->root);
}

std::optional<std::uint64_t> X11IdleQuery::operator()() const {
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(
        connection_, xcb_screensaver_query_info(connection_, root_), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const std::uint64_t idle = reply->ms_since_user_input;
    std::free(reply);
    return idle;
}

} // namespace hourglen
