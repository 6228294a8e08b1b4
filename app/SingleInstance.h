// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandReply.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace hourglen {

// One running program per user and projects folder. The lock file settles
// which start runs the program; a later start hands its command line to it
// over a local socket and prints the answer. Both live in a folder that only
// this user can enter, and each side of the socket makes sure that the other
// runs as this user too.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<CommandReply(const QStringList& arguments)>;

    explicit SingleInstance(const QString& projectsDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Why there is no safe place for the lock and the socket; empty when
    // there is one. With a problem, every handOver answers with it.
    const QString& problem() const { return problem_; }
    // The socket's name, a path in the private folder.
    const QString& serverName() const { return socketName_; }
    // What a hand-over answers when the program it started never took the
    // lock, and when a running program does not answer.
    static QString notStarted();
    static QString notAnswering();

    // Hands `arguments` to the running program and returns its answer. When
    // no program runs and `mayTakeLock` holds, returns nothing with the lock
    // taken: this process may then run the program, or read the files. Waits
    // while a program holds the lock but does not answer yet, as one does
    // while it starts. Without `mayTakeLock` it always answers: a program
    // started for this command that never takes the lock, or ends, makes the
    // answer "did not start".
    std::optional<CommandReply> handOver(const QStringList& arguments, bool mayTakeLock = true);
    // Lets the next start run the program.
    void unlock();
    // Answers later starts through `handler`, on the event loop. Needs the
    // lock. A few connections are read at once and the others wait their
    // turn; one that has not sent its whole command line within a few
    // seconds is closed. Should the socket stop listening (as it does when an
    // accept fails, for want of descriptors), it listens again.
    bool listen(Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<CommandReply> ask(const QStringList& arguments);
    void answer();
    void take(QLocalSocket* socket);
    void keepListening();

    QString problem_;
    QString socketName_;
    std::optional<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    Handler handler_;
    int open_ = 0;
    bool relistening_ = false;
    bool closing_ = false;
};

} // namespace hourglen
