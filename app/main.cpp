// SPDX-License-Identifier: MIT
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/SingleInstance.h"
#include "language/Languages.h"
#include "platform/Console.h"
#include "settings/LanguageSetting.h"
#include "settings/UserSettingsStore.h"
#include "tracking/ProjectsFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

void name() {
    QCoreApplication::setApplicationName(QStringLiteral("Hourglen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOURGLEN_VERSION));
}

// --language, else the language chosen in Settings, else the user's own.
void showLanguage(const QStringList& arguments) {
    QString chosen = hourglen::CommandLine::languageOption(arguments);
    if (chosen.isEmpty()) {
        hourglen::UserSettingsStore store;
        chosen = hourglen::LanguageSetting::load(store);
    }
    hourglen::Languages::use(hourglen::Languages::choose(chosen, QLocale::system().uiLanguages()));
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // A command needs no display: it prints, or hands over to the program.
    if (!hourglen::CommandLine::startsProgram(arguments)) {
        hourglen::Console::useParentConsole();
        QCoreApplication app(argc, argv);
        name();
        showLanguage(arguments);
        return hourglen::runFromTerminal(
            arguments, hourglen::projectsFolderFor(QCoreApplication::applicationDirPath()));
    }

    // The window is small and repaints a clock every second. Through shared
    // memory every repaint brings back a completion event from the X server,
    // which wakes the program again and which Qt waits for before it paints
    // into the image again; sending the few pixels over the connection wakes
    // it once. Only this program's own connection is meant, so the setting
    // goes again once the connection is made, before any child could see it.
    const bool ownShmSetting = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (ownShmSetting) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    if (ownShmSetting) {
        qunsetenv("QT_XCB_NO_MITSHM");
    }
    name();
    showLanguage(arguments);
    QGuiApplication::setDesktopFileName(QStringLiteral(HOURGLEN_APP_ID));
    // The window only hides on close; the program ends through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programDir = QCoreApplication::applicationDirPath();
    hourglen::SingleInstance instance(hourglen::projectsFolderFor(programDir));
    if (!instance.problem().isEmpty()) {
        // Started from a menu, the program has no terminal to say it in.
        std::fprintf(stderr, "hourglen: %s\n", instance.problem().toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Hourglen"), instance.problem(),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return static_cast<int>(hourglen::ExitCode::Refused);
    }
    // Another start runs already: it shows its window instead.
    if (const auto reply = instance.handOver(arguments)) {
        hourglen::printReply(*reply);
        return static_cast<int>(reply->exitCode);
    }
    hourglen::Application program(programDir);
    program.setStartHidden(hourglen::CommandLine::parse(arguments).hidden);
    return program.run(&instance);
}
