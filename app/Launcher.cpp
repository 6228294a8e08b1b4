// SPDX-License-Identifier: MIT
#include "app/Launcher.h"

#include "app/Autostart.h"
#include "app/CommandHelp.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Regional.h"
#include "app/SingleInstance.h"
#include "platform/LocalFileSystem.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <optional>

namespace hourglen {

namespace {

// Turns one command line into printed output and an exit status. runFromTerminal answers parse
// errors, help, version and autostart by itself, before it makes a SingleInstance; a remaining
// command works on the files alone or is handed to a running program. Each of its paths ends in
// exitStatus, which prints the reply and returns its code. The order of the checks matters, since
// the later ones use parsed.command without testing it for null.
int exitStatus(const CommandReply& reply) {
    printReply(reply);
    return static_cast<int>(reply.exitCode);
}

// The null tracker tells runCommand that no program runs. The context points at a file system on
// this stack frame, which lives until the reply is printed.
int onFiles(const CommandLine& parsed, const QString& projectsDir) {
    LocalFileSystem fileSystem;
    CommandContext context{nullptr, &fileSystem, projectsDir.toStdString(), regionalSeparators()};
    return exitStatus(runCommand(parsed, context));
}

} // namespace

void printReply(const CommandReply& reply) {
    std::fputs(reply.out.toLocal8Bit().constData(), stdout);
    // Flushed before the errors are written, so that the answer comes first when both streams go
    // to the same place.
    std::fflush(stdout);
    // Every message names the program that gives it.
    QString err;
    // Skipping empty parts drops the piece after a final line break: "a\nb\n" gives two prefixed
    // lines, and an empty err prints nothing.
    for (const QString& message : reply.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        err += QStringLiteral("hourglen: ") + message + QLatin1Char('\n');
    }
    std::fputs(err.toLocal8Bit().constData(), stderr);
}

int runFromTerminal(const QStringList& arguments, const QString& projectsDir) {
    const CommandLine parsed = CommandLine::parse(arguments);
    if (!parsed.error.isEmpty()) {
        return exitStatus(
            {ExitCode::Usage,
             {},
             parsed.error + QLatin1Char('\n') +
                 QCoreApplication::translate("Launcher", "Try \"hourglen --help\" for more.") +
                 QLatin1Char('\n')});
    }
    // The autostart test asks whether a value was given, not which, so turning autostart off is
    // not mistaken for a bare call.
    if (parsed.help || (parsed.command == nullptr && !parsed.version && !parsed.autostart)) {
        return exitStatus({ExitCode::Done, programHelp(), {}});
    }
    if (parsed.command != nullptr && parsed.request.help) {
        return exitStatus({ExitCode::Done, commandHelp(*parsed.command), {}});
    }
    if (parsed.version) {
        return exitStatus(
            {ExitCode::Done,
             QStringLiteral("Hourglen " HOURGLEN_VERSION "\n") +
                 QCoreApplication::translate("Launcher", "Projects folder: %1").arg(projectsDir) +
                 QLatin1Char('\n'),
             {}});
    }
    if (parsed.autostart) {
        return exitStatus(setAutostart(*parsed.autostart));
    }
    if (parsed.command->runs == Runs::OnFiles) {
        return onFiles(parsed, projectsDir);
    }
    SingleInstance instance(projectsDir);
    if (const std::optional<CommandReply> reply = instance.handOver(arguments)) {
        return exitStatus(*reply);
    }
    if (parsed.command->runs == Runs::InProgramOrOnFiles) {
        // No program runs. A program that starts meanwhile waits for a
        // change of the files to end; none need wait while they are read.
        if (!parsed.command->writes) {
            instance.unlock();
        }
        // For a command that writes, the lock has not been given up; instance lives until this
        // function returns, after the files are changed.
        return onFiles(parsed, projectsDir);
    }
    // No program runs: start one, free of this terminal, and hand it the
    // command once it answers.
    instance.unlock();
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    // The program outlives this process and must not write to its terminal or keep a script's pipe
    // open.
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    if (!program.startDetached()) {
        return exitStatus(
            {ExitCode::Refused,
             {},
             QCoreApplication::translate("Launcher", "Hourglen could not be started.") +
                 QLatin1Char('\n')});
    }
    // The result is dereferenced untested, so handOver has to give a reply whenever its second
    // argument is false.
    CommandReply reply = *instance.handOver(arguments, false);
    // Said first, and apart from the answer, which a script may read; only
    // a program that answered has started.
    const bool answered = !reply.err.startsWith(SingleInstance::notStarted()) &&
                          !reply.err.startsWith(SingleInstance::notAnswering());
    if (answered) {
        // Put in err, so that standard output holds the command's answer alone.
        reply.err.prepend(QCoreApplication::translate(
                              "Launcher", "Hourglen was not running; it has been started.") +
                          QLatin1Char('\n'));
    }
    return exitStatus(reply);
}

} // namespace hourglen
