#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hourglen"));
    // The window only hides on close; the program ends through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);
    hourglen::Application program(QCoreApplication::applicationDirPath());
    return program.run();
}
