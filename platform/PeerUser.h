// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hourglen {

// True when the process at the other end of a connection runs as the user
// that runs this one. `connection` is the native handle of a connected local
// socket (POSIX) or of either end of a named pipe (Windows). False for
// anything else, and whenever the other end's user cannot be told.
bool peerIsThisUser(std::intptr_t connection);

} // namespace hourglen
