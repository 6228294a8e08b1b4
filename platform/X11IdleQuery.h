#pragma once

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace hourglen {

// The X server's idle time through the MIT-SCREEN-SAVER extension, on the
// program's own X connection.
class X11IdleQuery {
public:
    // Nothing when the program does not run on X11 or the server lacks the
    // extension.
    static std::optional<X11IdleQuery> open();

    std::optional<std::uint64_t> operator()() const;

private:
    X11IdleQuery(xcb_connection_t* connection, std::uint32_t root);

    xcb_connection_t* connection_;
    std::uint32_t root_;
};

} // namespace hourglen
