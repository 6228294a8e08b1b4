#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The window is small and repaints a clock every second: sending its
    // pixels over the X11 connection costs fewer wake-ups than the shared
    // memory round trip, which waits on the server's answer before each reuse
    // of the image. Only this program's own connection is meant, so the
    // setting goes again once the connection is made.
    const bool ownShmSetting = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (ownShmSetting) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    if (ownShmSetting) {
        qunsetenv("QT_XCB_NO_MITSHM");
    }
    QApplication::setApplicationName(QStringLiteral("Hourglen"));
    // The window only hides on close; the program ends through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);
    hourglen::Application program(QCoreApplication::applicationDirPath());
    return program.run();
}
