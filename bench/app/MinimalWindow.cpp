// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window: the yardstick for
// the program's own start-up time, memory and wake-ups. With "--label" the
// window shows one line of text, so that it pays for setting up the fonts
// as every window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    // The main window's size at the classic small dialog font.
    window.setFixedSize(425, 345);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("Minimal Window"), &window);
        label->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
