#pragma once

#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace hourglen {

// The X server's idle time through the MIT-SCREEN-SAVER extension.
//
// It asks on an X connection of its own: on the program's connection, Qt's
// event reader thread would wake for every answer besides the thread that
// waits for it, twice the wake-ups of each question.
class X11IdleQuery {
public:
    // Nothing when the program does not run on X11 or the server lacks the
    // extension.
    static std::optional<X11IdleQuery> open();

    std::optional<std::uint64_t> operator()() const;

private:
    X11IdleQuery(std::shared_ptr<xcb_connection_t> connection, std::uint32_t root);

    // Shared by the copies a caller keeps; closed with the last of them.
    std::shared_ptr<xcb_connection_t> connection_;
    std::uint32_t root_;
};

} // namespace hourglen
