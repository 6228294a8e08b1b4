// SPDX-License-Identifier: MIT
#include "SingleInstanceFixture.h"

#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <vector>

namespace hourglen {

// Gives the raw test client its Unix socket and checks where the program puts its socket, how it
// recovers from a failed accept, and whom it refuses to deal with. Client and program share one
// thread, so connecting never blocks: it runs the event loop between tries to let the program
// accept. A negative handle marks a client that is not connected. Received bytes gather in the
// client as closedByServer() is called, and reply() decodes them from there. The last test needs a
// server under another user, so it forks one.
RawClient::RawClient(const QString& serverName)
    : handle_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // This also happens when no descriptor is left, which is how the test that uses them all up
    // gets out of its loop.
    if (handle_ < 0) {
        return;
    }
    const int fd = static_cast<int>(handle_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverName);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    const QDeadlineTimer deadline(10000);
    while (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // On a Unix socket EAGAIN means the queue of waiting connections is full, which the event
        // loop below can relieve. Other errors will not pass by waiting, so they end the attempt.
        if (errno != EAGAIN || deadline.hasExpired()) {
            ::close(fd);
            handle_ = -1;
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

RawClient::~RawClient() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

bool RawClient::connected() const {
    return handle_ >= 0;
}

void RawClient::send(const QByteArray& bytes) const {
    ASSERT_EQ(::write(static_cast<int>(handle_), bytes.constData(),
                      static_cast<std::size_t>(bytes.size())),
              bytes.size());
}

// Empties the socket into received_ before it answers. A read of 0 is the program's orderly close;
// EAGAIN means the connection is open with nothing waiting; any other error, such as a reset,
// counts as closed.
bool RawClient::closedByServer() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(static_cast<int>(handle_), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            received_.append(buffer, got);
            continue;
        }
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

namespace {

int openDescriptors() {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    while (::readdir(dir) != nullptr) {
        ++count;
    }
    ::closedir(dir);
    // The two taken off are the entries . and .. of the folder.
    return count - 2;
}

TEST_F(SingleInstanceTest, TheLockAndTheSocketAreInThePrivateFolder) {
    startProgram();
    EXPECT_TRUE(program->serverName().startsWith(QString::fromStdString(runtime.path())));
    EXPECT_TRUE(QFileInfo::exists(program->serverName() + QStringLiteral(".lock")));
}

// With every descriptor taken an accept fails, and the server stops
// listening; once descriptors are free again the program can be reached.
TEST_F(SingleInstanceTest, TheProgramListensAgainAfterAnAcceptFails) {
    startProgram();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    // Only the soft limit is lowered, so it can be raised again afterwards. Clients and accepted
    // connections draw on the same process's descriptors, so a few clients are enough to use them
    // up.
    limit.rlim_cur = static_cast<rlim_t>(openDescriptors() + 8);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<std::unique_ptr<RawClient>> clients;
    for (;;) {
        auto client = std::make_unique<RawClient>(program->serverName());
        if (!client->connected()) {
            break;
        }
        clients.push_back(std::move(client));
    }
    const bool stopped = waitFor([&] { return !QFileInfo::exists(program->serverName()); }, 3000);
    // The descriptors are freed and the limit restored before the assertion on stopped, which
    // would otherwise leave the test and keep the low limit for those that follow.
    clients.clear();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_TRUE(stopped) << "the accept did not fail";
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(program->serverName()); }));
    const std::optional<CommandReply> reply =
        command({QStringLiteral("hourglen"), QStringLiteral("status")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->out, QStringLiteral("hourglen status"));
}

TEST_F(SingleInstanceTest, AFallbackFolderOfAnotherKindIsRefusedWithItsReason) {
    qunsetenv("XDG_RUNTIME_DIR");
    TempDir temporary;
    qputenv("TMPDIR", QByteArray::fromStdString(temporary.path()));
    const std::string planted = temporary.path() + "hourglen-" + std::to_string(::geteuid());
    ASSERT_EQ(::mkdir(planted.c_str(), 0700), 0);
    // mkdir() applies the umask, which would commonly turn 0777 into 0755; chmod() sets the mode
    // exactly.
    ASSERT_EQ(::chmod(planted.c_str(), 0777), 0);
    SingleInstance start(projects());
    // TMPDIR is gone before handOver() runs, so the refusal naming the planted folder rests on
    // what the constructor found.
    qunsetenv("TMPDIR");
    const std::optional<CommandReply> reply = start.handOver({QStringLiteral("hourglen")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, ExitCode::Refused);
    EXPECT_TRUE(reply->err.contains(QString::fromStdString(planted))) << reply->err.toStdString();
    EXPECT_TRUE(reply->err.contains(QStringLiteral("its mode is 0777")));
    EXPECT_FALSE(start.listen([](const QStringList&) { return CommandReply{}; }));
}

// A server of another user's at the program's name gets no command. Only root
// can run one; elsewhere there is nothing to try.
TEST_F(SingleInstanceTest, AServerOfAnotherUserGetsNoCommand) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a server as another user";
    }
    const QString name = SingleInstance(projects()).serverName();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        // The socket's user is the one that listens on it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(listening, 4) != 0) {
            ::_exit(1);
        }
        ::close(ready[1]);
        // The exit code carries the result to the parent: 0 when the connection ends without a
        // byte, 2 when one arrives, 1 when the user could not be changed.
        const int accepted = ::accept(listening, nullptr, nullptr);
        char byte;
        ::_exit(::read(accepted, &byte, 1) == 0 ? 0 : 2);
    }
    ::close(listening);
    ::close(ready[1]);
    char byte;
    // Nothing is ever written to this pipe: the read returns 0 once the child has closed its end,
    // after listen(), or has exited. With the parent's own write end still open it would wait for
    // ever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 0);
    ::close(ready[0]);
    SingleInstance start(projects());
    const std::optional<CommandReply> reply =
        start.handOver({QStringLiteral("hourglen"), QStringLiteral("stop")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, ExitCode::Refused);
    EXPECT_TRUE(reply->err.contains(QStringLiteral("runs as another user")))
        << reply->err.toStdString();
    int status = 0;
    ASSERT_EQ(::waitpid(server, &status, 0), server);
    // The server was closed on without a byte.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace hourglen
