#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "tracking/ProjectQueries.h"

#include <QApplication>

namespace {

void name() {
    QCoreApplication::setApplicationName(QStringLiteral("Hourglen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOURGLEN_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // A command needs no display: it prints, or hands over to the program.
    if (!hourglen::CommandLine::startsProgram(arguments)) {
        QCoreApplication app(argc, argv);
        name();
        return hourglen::runFromTerminal(
            arguments, hourglen::projectsFolderFor(QCoreApplication::applicationDirPath()));
    }

    QApplication app(argc, argv);
    name();
    QGuiApplication::setDesktopFileName(QStringLiteral(HOURGLEN_APP_ID));
    // The window only hides on close; the program ends through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programDir = QCoreApplication::applicationDirPath();
    hourglen::SingleInstance instance(hourglen::projectsFolderFor(programDir));
    // Another start runs already: it shows its window instead.
    if (const auto reply = instance.handOver(arguments)) {
        hourglen::printReply(*reply);
        return reply->exitCode;
    }
    hourglen::Application program(programDir);
    program.setStartHidden(hourglen::CommandLine::parse(arguments).hidden);
    return program.run(&instance);
}
