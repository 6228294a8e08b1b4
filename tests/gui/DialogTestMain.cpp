#include <QApplication>

#include <gtest/gtest.h>

// The widget tests need one application object for the whole run, on the
// offscreen platform also when the build lists the tests.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
