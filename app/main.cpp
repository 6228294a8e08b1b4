#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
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
    QApplication::setApplicationName(QStringLiteral("Hourglen"));
    // The window only hides on close; the program ends through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);
    hourglen::Application program(QCoreApplication::applicationDirPath());
    return program.run();
}
