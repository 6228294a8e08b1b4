// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

namespace hourglen {

namespace {

// How long a start waits for a program that holds the lock to answer: it may
// still be loading its projects.
constexpr int startingProgramMs = 30000;
// How long a program started for a command may take to take the lock; a
// program that has not taken it by then, or has ended since, will not answer.
constexpr int takingLockMs = 10000;

// Per user, through the user's runtime folder; per projects folder, through
// its path.
QString instancePath(const QString& projectsDir) {
    const QByteArray key = QDir::cleanPath(QFileInfo(projectsDir).absoluteFilePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/hourglen-") + QString::fromLatin1(hash.left(24));
}

} // namespace

SingleInstance::SingleInstance(const QString& projectsDir, QObject* parent)
    : QObject(parent), socketName_(instancePath(projectsDir)),
      lock_(socketName_ + QStringLiteral(".lock")) {
    // A running program holds the lock for as long as it runs; only a lock
    // whose process is gone is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

std::optional<CommandReply> SingleInstance::handOver(const QStringList& arguments,
                                                     bool mayTakeLock) {
    const QDeadlineTimer deadline(startingProgramMs);
    const QDeadlineTimer lockTaken(takingLockMs);
    for (;;) {
        if (std::optional<CommandReply> reply = ask(arguments)) {
            return reply;
        }
        if (mayTakeLock && lock_.tryLock(0)) {
            return std::nullopt;
        }
        if (!mayTakeLock && lockTaken.hasExpired() && lock_.tryLock(0)) {
            lock_.unlock();
            return CommandReply{ExitCode::Refused, {}, QStringLiteral("Hourglen did not start.\n")};
        }
        if (deadline.hasExpired()) {
            return CommandReply{ExitCode::Refused,
                                {},
                                QStringLiteral("Hourglen is running but does not answer.\n")};
        }
        QThread::msleep(50);
    }
}

void SingleInstance::unlock() {
    lock_.unlock();
}

std::optional<CommandReply> SingleInstance::ask(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(startingProgramMs)) {
        return std::nullopt;
    }
    {
        QDataStream out(&socket);
        out << arguments;
    }
    socket.flush();
    QDataStream in(&socket);
    CommandReply reply;
    for (;;) {
        in.startTransaction();
        int exitCode = 0;
        in >> exitCode >> reply.out >> reply.err;
        if (in.commitTransaction()) {
            reply.exitCode = static_cast<ExitCode>(exitCode);
            return reply;
        }
        // The program may wait on the user, for instance to retry a failed
        // write, before it answers; it answers or goes away.
        if (!socket.waitForReadyRead(-1)) {
            return std::nullopt;
        }
    }
}

bool SingleInstance::listen(Handler handler) {
    handler_ = std::move(handler);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a program that ended without cleaning up.
    QLocalServer::removeServer(socketName_);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (!server_->listen(socketName_)) {
        // The program runs on; later starts cannot reach it, and say so.
        std::fprintf(stderr, "hourglen: later starts cannot reach this program: %s\n",
                     server_->errorString().toLocal8Bit().constData());
        return false;
    }
    return true;
}

void SingleInstance::answer() {
    while (QLocalSocket* next = server_->nextPendingConnection()) {
        QPointer<QLocalSocket> socket(next);
        connect(next, &QLocalSocket::disconnected, next, &QObject::deleteLater);
        connect(next, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket) {
                return;
            }
            QDataStream in(socket.data());
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction()) {
                return;
            }
            // The command may open a dialog and wait on the user meanwhile.
            const CommandReply reply = handler_(arguments);
            if (!socket) {
                return;
            }
            QDataStream out(socket.data());
            out << static_cast<int>(reply.exitCode) << reply.out << reply.err;
            socket->disconnectFromServer();
        });
    }
}

} // namespace hourglen
