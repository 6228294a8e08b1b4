// SPDX-License-Identifier: MIT
#include "app/Launcher.h"

#include "app/Autostart.h"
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

int exitStatus(const CommandReply& reply) {
    printReply(reply);
    return static_cast<int>(reply.exitCode);
}

int onFiles(const CommandLine& parsed, const QString& projectsDir) {
    LocalFileSystem fileSystem;
    CommandContext context{nullptr, &fileSystem, projectsDir.toStdString(), regionalSeparators()};
    return exitStatus(runCommand(parsed, context));
}

} // namespace

void printReply(const CommandReply& reply) {
    std::fputs(reply.out.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    std::fputs(reply.err.toLocal8Bit().constData(), stderr);
}

int runFromTerminal(const QStringList& arguments, const QString& projectsDir) {
    const CommandLine parsed = CommandLine::parse(arguments);
    if (!parsed.error.isEmpty()) {
        return exitStatus(
            {ExitCode::Usage,
             {},
             QStringLiteral("hourglen: %1\n").arg(parsed.error) +
                 QCoreApplication::translate("Launcher", "Try \"hourglen --help\" for more.") +
                 QLatin1Char('\n')});
    }
    if (parsed.help) {
        return exitStatus({ExitCode::Done, parsed.helpText, {}});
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
        // No program runs; none needs to wait while the files are read.
        instance.unlock();
        return onFiles(parsed, projectsDir);
    }
    // No program runs: start one, free of this terminal, and hand it the
    // command once it answers.
    instance.unlock();
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    if (!program.startDetached()) {
        return exitStatus(
            {ExitCode::Refused,
             {},
             QCoreApplication::translate("Launcher", "Hourglen could not be started.") +
                 QLatin1Char('\n')});
    }
    return exitStatus(*instance.handOver(arguments, false));
}

} // namespace hourglen
