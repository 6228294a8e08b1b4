// SPDX-License-Identifier: MIT
#include "platform/PeerUser.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace hourglen {
namespace {

TEST(PeerUser, BothEndsOfALocalConnectionOfThisUser) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(peerIsThisUser(ends[0]));
    EXPECT_TRUE(peerIsThisUser(ends[1]));
    ::close(ends[0]);
    ::close(ends[1]);
    // Something that is no socket has no other end to vouch for.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    EXPECT_FALSE(peerIsThisUser(pipe[0]));
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_FALSE(peerIsThisUser(-1));
}

// A server run by another user: its connection does not pass. Only root can
// start a process as another user, so elsewhere there is nothing to try.
TEST(PeerUser, AServerOfAnotherUserIsRefused) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a server as another user";
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "hourglen-peer-test-" + std::to_string(::getpid());
    // An abstract name: nothing on disk for either user to be let into.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            ::bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listening, 1) != 0) {
            ::_exit(1);
        }
        ::close(ready[0]);
        ::close(ready[1]);
        const int accepted = ::accept(listening, nullptr, nullptr);
        char nothing;
        ::read(accepted, &nothing, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    char nothing;
    // Returns once the server listens (or has failed).
    ASSERT_EQ(::read(ready[0], &nothing, 1), 0);
    ::close(ready[0]);
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_FALSE(peerIsThisUser(client));
    ::close(client);
    int status = 0;
    ASSERT_EQ(::waitpid(server, &status, 0), server);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace hourglen
