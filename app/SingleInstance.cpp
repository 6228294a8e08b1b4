// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"

#include "app/ArgumentsReader.h"
#include "language/Wording.h"
#include "platform/PeerUser.h"
#include "platform/RuntimeFolder.h"

#include <QChildEvent>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace hourglen {

namespace {

// How long a start waits for a program that holds the lock to answer: it may
// still be loading its projects.
constexpr int startingProgramMs = 30000;
// How long a program started for a command may take to take the lock; a
// program that has not taken it by then, or has ended since, will not answer.
constexpr int takingLockMs = 10000;
// A start sends its whole command line at once; a connection still short of
// it after this long is no start and is closed.
constexpr int silentMs = 3000;
// Connections read at once; the others wait in the system's queue, without a
// descriptor of this program's each.
constexpr int mostConnections = 64;
// A socket that stopped listening (an accept failed, for want of descriptors
// most likely) is tried again this often, until it listens.
constexpr int relistenMs = 1000;

const QChar newLine = QLatin1Char('\n');

// Per projects folder, through its path, in the user's own folder.
QString instanceName(const QString& folder, const QString& projectsDir) {
    const QByteArray key = QDir::cleanPath(QFileInfo(projectsDir).absoluteFilePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return folder + QStringLiteral("/hourglen-") + QString::fromLatin1(hash.left(24));
}

void send(QLocalSocket* socket, const CommandReply& reply) {
    QDataStream out(socket);
    out << static_cast<int>(reply.exitCode) << reply.out << reply.err;
    socket->disconnectFromServer();
}

// What one connection has sent so far.
class Incoming : public QObject {
public:
    explicit Incoming(QLocalSocket* socket) : QObject(socket) {}
    ArgumentsReader reader;
};

} // namespace

SingleInstance::SingleInstance(const QString& projectsDir, QObject* parent) : QObject(parent) {
    std::string folder;
    if (const Status found = privateRuntimeFolder(folder); !found.ok()) {
        problem_ = worded(found);
        return;
    }
    socketName_ = instanceName(QString::fromStdString(folder), projectsDir);
    lock_.emplace(socketName_ + QStringLiteral(".lock"));
    // A running program holds the lock for as long as it runs; only a lock
    // whose process is gone is stale.
    lock_->setStaleLockTime(0);
}

QString SingleInstance::notStarted() {
    return tr("Hourglen did not start.");
}

QString SingleInstance::notAnswering() {
    return tr("Hourglen is running but does not answer.");
}

SingleInstance::~SingleInstance() {
    closing_ = true;
}

std::optional<CommandReply> SingleInstance::handOver(const QStringList& arguments,
                                                     bool mayTakeLock) {
    if (!problem_.isEmpty()) {
        return CommandReply{ExitCode::Refused, {}, problem_ + QLatin1Char('\n')};
    }
    const QDeadlineTimer deadline(startingProgramMs);
    const QDeadlineTimer lockTaken(takingLockMs);
    for (;;) {
        if (std::optional<CommandReply> reply = ask(arguments)) {
            return reply;
        }
        if (mayTakeLock && lock_->tryLock(0)) {
            return std::nullopt;
        }
        if (!mayTakeLock && lockTaken.hasExpired() && lock_->tryLock(0)) {
            lock_->unlock();
            return CommandReply{ExitCode::Refused, {}, notStarted() + newLine};
        }
        if (deadline.hasExpired()) {
            return CommandReply{ExitCode::Refused, {}, notAnswering() + newLine};
        }
        QThread::msleep(50);
    }
}

void SingleInstance::unlock() {
    if (lock_) {
        lock_->unlock();
    }
}

std::optional<CommandReply> SingleInstance::ask(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(startingProgramMs)) {
        return std::nullopt;
    }
    // The command may hold a project's name and it acts on the user's
    // files: it goes only to a program of this user's.
    if (!peerIsThisUser(socket.socketDescriptor())) {
        return CommandReply{ExitCode::Refused,
                            {},
                            tr("Hourglen did not give the command to the program at %1: that "
                               "program runs as another user.")
                                    .arg(socketName_) +
                                newLine};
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
    if (!problem_.isEmpty()) {
        return false;
    }
    handler_ = std::move(handler);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Connections beyond those read at once wait in the system's queue.
    server_->setMaxPendingConnections(mostConnections);
    server_->installEventFilter(this);
    // A socket left behind by a program that ended without cleaning up.
    QLocalServer::removeServer(socketName_);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (!server_->listen(socketName_)) {
        // The program runs on; later starts cannot reach it, and say so.
        std::fprintf(stderr, "hourglen: %s\n",
                     tr("later starts cannot reach this program: %1")
                         .arg(server_->errorString())
                         .toLocal8Bit()
                         .constData());
        return false;
    }
    return true;
}

bool SingleInstance::eventFilter(QObject* watched, QEvent* event) {
    // The server gives up listening when an accept fails, and says so only by
    // letting go of its notifier, which is its child.
    if (watched == server_ && event->type() == QEvent::ChildRemoved && !closing_) {
        QTimer::singleShot(0, this, &SingleInstance::keepListening);
    }
    return QObject::eventFilter(watched, event);
}

void SingleInstance::keepListening() {
    if (closing_ || server_ == nullptr || server_->isListening() || relistening_) {
        return;
    }
    relistening_ = true;
    QTimer::singleShot(relistenMs, this, [this] {
        relistening_ = false;
        if (server_->isListening()) {
            return;
        }
        // This program holds the lock, so the name is its own to take again.
        QLocalServer::removeServer(socketName_);
        if (!server_->listen(socketName_)) {
            keepListening();
        }
    });
}

void SingleInstance::answer() {
    while (open_ < mostConnections && server_->hasPendingConnections()) {
        take(server_->nextPendingConnection());
    }
}

void SingleInstance::take(QLocalSocket* socket) {
    ++open_;
    connect(socket, &QObject::destroyed, this, [this] {
        --open_;
        // Those that waited their turn, once this connection is gone.
        QTimer::singleShot(0, this, &SingleInstance::answer);
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto* incoming = new Incoming(socket);
    auto* silence = new QTimer(incoming);
    silence->setSingleShot(true);
    connect(silence, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    silence->start(silentMs);
    const QPointer<QLocalSocket> guarded(socket);
    const auto read = [this, guarded, incoming, silence] {
        if (!guarded || incoming->reader.state() != ArgumentsReader::State::Reading) {
            return;
        }
        const QByteArray bytes = guarded->readAll();
        switch (incoming->reader.feed(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        case ArgumentsReader::State::Reading:
            return;
        case ArgumentsReader::State::Refused:
            silence->stop();
            send(guarded, {ExitCode::Usage, {}, tr("the command line is too long.") + newLine});
            return;
        case ArgumentsReader::State::Done:
            break;
        }
        silence->stop();
        // The command may open a dialog and wait on the user meanwhile, and
        // the connection may go away with what it sent.
        const QStringList arguments = incoming->reader.arguments();
        const CommandReply reply = handler_(arguments);
        if (guarded) {
            send(guarded, reply);
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    // What arrived with the connection.
    if (socket->bytesAvailable() > 0) {
        QTimer::singleShot(0, this, read);
    }
}

} // namespace hourglen
