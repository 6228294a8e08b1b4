// SPDX-License-Identifier: MIT
#include "platform/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

namespace hourglen {

bool peerIsThisUser(std::intptr_t connection) {
    // The credentials the kernel took when the other end connected or
    // listened; they cannot be forged by what it sends.
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(static_cast<int>(connection), SOL_SOCKET, SO_PEERCRED, &peer, &length) ==
               0 &&
           length == sizeof peer && peer.uid == ::geteuid();
}

} // namespace hourglen
