// SPDX-License-Identifier: MIT
// Writes what the build makes from the table of commands: the manual page,
// the shell completions and the README's table of commands.
#include "app/CommandHelp.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

// Has the CommandHelp function for the requested form build the whole text in memory, then writes
// it to OUTPUT as UTF-8. The exit status is 2 for wrong arguments, 1 when the file cannot be
// written, and 0 otherwise.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s man|bash|zsh|fish|readme OUTPUT\n", argv[0]);
        return 2;
    }
    const QString& form = arguments[1];
    QString text;
    if (form == QLatin1String("man")) {
        text = hourglen::manualPage();
    } else if (form == QLatin1String("bash")) {
        text = hourglen::bashCompletion();
    } else if (form == QLatin1String("zsh")) {
        text = hourglen::zshCompletion();
    } else if (form == QLatin1String("fish")) {
        text = hourglen::fishCompletion();
    } else if (form == QLatin1String("readme")) {
        text = hourglen::readmeCommands();
    } else {
        std::fprintf(stderr, "%s: no such form\n", argv[1]);
        return 2;
    }
    // The text goes to a temporary file that takes OUTPUT's place only in commit, so a failed
    // write leaves an earlier file as it was.
    QSaveFile out(arguments[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
