// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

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
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace hourglen {
namespace {

// Runs the event loop until `done` holds or `ms` have passed.
bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// A raw client of the socket, as any process of the user could open one.
class RawClient {
public:
    explicit RawClient(const QString& name)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) {
            return;
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        // Without blocking, as the program's own event loop runs in this
        // thread: while its queue is full, the loop runs and it is tried again.
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
        const QDeadlineTimer deadline(10000);
        while (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (errno != EAGAIN || deadline.hasExpired()) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    ~RawClient() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    void send(const QByteArray& bytes) const {
        ASSERT_EQ(::write(fd_, bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  bytes.size());
    }
    // Takes what the server has sent; true once it has closed its end.
    bool closedByServer() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                received_.append(buffer, got);
                continue;
            }
            return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        }
    }
    // The reply, once the server has sent it and closed.
    std::optional<CommandReply> reply() const {
        QDataStream in(received_);
        CommandReply reply;
        int exitCode = 0;
        in >> exitCode >> reply.out >> reply.err;
        reply.exitCode = static_cast<ExitCode>(exitCode);
        if (in.status() != QDataStream::Ok) {
            return std::nullopt;
        }
        return reply;
    }

private:
    int fd_;
    QByteArray received_;
};

int openDescriptors() {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    while (::readdir(dir) != nullptr) {
        ++count;
    }
    ::closedir(dir);
    return count - 2;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        ::chmod(runtime.path().c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
    }
    ~SingleInstanceTest() override { qunsetenv("XDG_RUNTIME_DIR"); }

    // The running program, answering with the words it was given.
    void startProgram() {
        program = std::make_unique<SingleInstance>(projects());
        ASSERT_TRUE(program->problem().isEmpty()) << program->problem().toStdString();
        ASSERT_FALSE(program->handOver({QStringLiteral("hourglen")}));
        ASSERT_TRUE(program->listen([](const QStringList& arguments) {
            return CommandReply{ExitCode::Done, arguments.join(QLatin1Char(' ')), {}};
        }));
    }

    QString projects() const { return QString::fromStdString(folder.path()); }

    // A later start's command, from a thread of its own, while this one runs
    // the program's event loop.
    std::optional<CommandReply> command(const QStringList& arguments) {
        auto answer = std::async(std::launch::async, [&] {
            SingleInstance start(projects());
            return start.handOver(arguments, false);
        });
        EXPECT_TRUE(waitFor(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            40000));
        return answer.get();
    }

    TempDir runtime;
    TempDir folder;
    std::unique_ptr<SingleInstance> program;
};

TEST_F(SingleInstanceTest, ACommandReachesTheProgram) {
    startProgram();
    const std::optional<CommandReply> reply =
        command({QStringLiteral("hourglen"), QStringLiteral("status")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, ExitCode::Done);
    EXPECT_EQ(reply->out, QStringLiteral("hourglen status"));
    // The lock and the socket are in the private folder.
    EXPECT_TRUE(program->serverName().startsWith(QString::fromStdString(runtime.path())));
}

// Connections that send nothing are closed after a few seconds, and no more
// than a few are held at once, so a real command still gets its answer.
TEST_F(SingleInstanceTest, SilentConnectionsAreDroppedAndACommandStillGetsThrough) {
    startProgram();
    std::vector<std::unique_ptr<RawClient>> silent;
    // More than are read at once: some wait in the queue.
    for (int i = 0; i < 100; ++i) {
        silent.push_back(std::make_unique<RawClient>(program->serverName()));
        ASSERT_TRUE(silent.back()->connected()) << i;
    }
    const std::optional<CommandReply> reply =
        command({QStringLiteral("hourglen"), QStringLiteral("stop")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->out, QStringLiteral("hourglen stop"));
    EXPECT_TRUE(waitFor([&] {
        return std::all_of(silent.begin(), silent.end(),
                           [](const auto& client) { return client->closedByServer(); });
    }));
}

// A count or a length that no command line has is answered at once, with
// nothing set aside for it, and the program goes on.
TEST_F(SingleInstanceTest, AHugeCountOrLengthIsRefusedAtOnce) {
    startProgram();
    const QByteArray messages[] = {
        QByteArray("\xff\xff\xff\xfe", 4),
        // One argument of 100 MiB, of which only the length comes.
        QByteArray("\x00\x00\x00\x01\x0c\x80\x00\x00", 8),
    };
    for (const QByteArray& message : messages) {
        RawClient client(program->serverName());
        ASSERT_TRUE(client.connected());
        client.send(message);
        ASSERT_TRUE(waitFor([&] { return client.closedByServer(); }, 2000));
        const std::optional<CommandReply> reply = client.reply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->exitCode, ExitCode::Usage);
        EXPECT_EQ(reply->err, QStringLiteral("the command line is too long.\n"));
    }
    const std::optional<CommandReply> reply =
        command({QStringLiteral("hourglen"), QStringLiteral("list")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->out, QStringLiteral("hourglen list"));
}

// With every descriptor taken an accept fails, and the server stops
// listening; once descriptors are free again the program can be reached.
TEST_F(SingleInstanceTest, TheProgramListensAgainAfterAnAcceptFails) {
    startProgram();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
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
    ASSERT_EQ(::chmod(planted.c_str(), 0777), 0);
    SingleInstance start(projects());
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
        const int accepted = ::accept(listening, nullptr, nullptr);
        char byte;
        ::_exit(::read(accepted, &byte, 1) == 0 ? 0 : 2);
    }
    ::close(listening);
    ::close(ready[1]);
    char byte;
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
