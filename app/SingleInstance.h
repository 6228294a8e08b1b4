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

namespace hourglen {

// One running program per user and projects folder. The lock file settles
// which start runs the program; a later start hands its command line to it
// over a local socket and prints the answer.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<CommandReply(const QStringList& arguments)>;

    explicit SingleInstance(const QString& projectsDir, QObject* parent = nullptr);
    ~SingleInstance() override;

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
    // Answers later starts through `handler`, on the event loop. Needs the lock.
    bool listen(Handler handler);

private:
    std::optional<CommandReply> ask(const QStringList& arguments);
    void answer();

    QString socketName_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
    Handler handler_;
};

} // namespace hourglen
