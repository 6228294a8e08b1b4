// The least a Qt Widgets program does to show a window: the yardstick for
// the program's own start-up time, memory and wake-ups.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    // The main window's client area: 6375 x 5175 twips.
    window.setFixedSize(425, 345);
    window.show();
    return QApplication::exec();
}
