// SPDX-License-Identifier: MIT
#pragma once

#include "app/SingleInstance.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace hourglen {

// Runs the event loop until `done` holds or `ms` have passed.
bool waitFor(const std::function<bool()>& done, int ms = 15000);

// A raw client of the program's socket or pipe, as any process of the user
// could open one, one file per platform. It connects without blocking, as
// the program's own event loop runs in this thread: while every connection
// the program offers is taken, the loop runs and it is tried again.
class RawClient {
public:
    explicit RawClient(const QString& serverName);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const;
    void send(const QByteArray& bytes) const;
    // Takes what the program has sent; true once it has closed its end.
    bool closedByServer();
    // The reply, once the program has sent it whole.
    std::optional<CommandReply> reply() const;

private:
    std::intptr_t handle_;
    QByteArray received_;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest();
    ~SingleInstanceTest() override;

    // The running program, answering with the words it was given.
    void startProgram();
    QString projects() const { return QString::fromStdString(folder.path()); }
    // A later start's command, from a thread of its own, while this one runs
    // the program's event loop.
    std::optional<CommandReply> command(const QStringList& arguments);

    // The session's private folder on POSIX; Windows has its own.
    TempDir runtime;
    TempDir folder;
    std::unique_ptr<SingleInstance> program;
};

} // namespace hourglen
