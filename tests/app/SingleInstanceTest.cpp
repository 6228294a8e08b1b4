// SPDX-License-Identifier: MIT
#include "SingleInstanceFixture.h"

#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

namespace hourglen {

bool waitFor(const std::function<bool()>& done, int ms) {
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

std::optional<CommandReply> RawClient::reply() const {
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

SingleInstanceTest::SingleInstanceTest() {
    // Only this user may enter it, as a session's runtime folder.
    std::filesystem::permissions(nativePath(runtime.path()), std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
}

SingleInstanceTest::~SingleInstanceTest() {
    qunsetenv("XDG_RUNTIME_DIR");
}

void SingleInstanceTest::startProgram() {
    program = std::make_unique<SingleInstance>(projects());
    ASSERT_TRUE(program->problem().isEmpty()) << program->problem().toStdString();
    ASSERT_FALSE(program->handOver({QStringLiteral("hourglen")}));
    ASSERT_TRUE(program->listen([](const QStringList& arguments) {
        return CommandReply{ExitCode::Done, arguments.join(QLatin1Char(' ')), {}};
    }));
}

std::optional<CommandReply> SingleInstanceTest::command(const QStringList& arguments) {
    auto answer = std::async(std::launch::async, [&] {
        SingleInstance start(projects());
        return start.handOver(arguments, false);
    });
    EXPECT_TRUE(waitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        40000));
    return answer.get();
}

namespace {

TEST_F(SingleInstanceTest, ACommandReachesTheProgram) {
    startProgram();
    const std::optional<CommandReply> reply =
        command({QStringLiteral("hourglen"), QStringLiteral("status")});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, ExitCode::Done);
    EXPECT_EQ(reply->out, QStringLiteral("hourglen status"));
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

} // namespace
} // namespace hourglen
