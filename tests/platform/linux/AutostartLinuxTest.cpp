// SPDX-License-Identifier: MIT
#include "platform/Autostart.h"
#include "platform/linux/DesktopEntry.h"

#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace hourglen {
namespace {

// Each quoting backslash of a quoted Exec argument is written twice, since
// the entry's value loses one level of backslashes first.
TEST(DesktopExecArgument, QuotesWhatAnExecLineReserves) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"/usr/bin/hourglen", R"("/usr/bin/hourglen")"},
        {"/home/a b/hourglen", R"("/home/a b/hourglen")"},
        {R"(/x"y)", R"("/x\\"y")"},
        {"/x$y", R"("/x\\$y")"},
        {"/x`y", R"("/x\\`y")"},
        {R"(/x\y)", R"("/x\\\\y")"},
        {"/100%/hourglen", R"("/100%%/hourglen")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopExecArgument(QString::fromUtf8(c.text)), QString::fromUtf8(c.written))
            << c.text;
    }
}

// The entry goes into the autostart folder of the user's configuration folder,
// starts the program hidden by its full path, and goes again.
class AutostartEntry : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old != nullptr) {
            oldConfig_ = old;
        }
        hadConfig_ = old != nullptr;
        ::setenv("XDG_CONFIG_HOME", (dir_.path() + "config").c_str(), 1);
    }
    void TearDown() override {
        if (hadConfig_) {
            ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    QString entryPath() const {
        return QString::fromStdString(dir_.path() + "config/autostart/" HOURGLEN_APP_ID ".desktop");
    }

    TempDir dir_;

private:
    std::string oldConfig_;
    bool hadConfig_ = false;
};

TEST_F(AutostartEntry, OnWritesTheEntryAndOffRemovesIt) {
    const Autostart::Change on = Autostart::enable(QStringLiteral("/opt/a b/hourglen"));
    EXPECT_EQ(on.error, QString());
    EXPECT_EQ(on.place, entryPath());
    QFile entry(entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/a b/hourglen\" --hidden\n")))
        << text.toStdString();
    entry.close();

    EXPECT_EQ(Autostart::disable().error, QString());
    EXPECT_FALSE(QFile::exists(entryPath()));
    // Off without an entry is done as well.
    EXPECT_EQ(Autostart::disable().error, QString());
}

// A file where the autostart folder should be: the entry cannot be written,
// and the answer says so instead of telling success.
TEST_F(AutostartEntry, AFolderThatCannotBeMadeIsTold) {
    std::ofstream(dir_.path() + "config") << "not a folder";
    const Autostart::Change on = Autostart::enable(QStringLiteral("/usr/bin/hourglen"));
    EXPECT_TRUE(on.error.startsWith(entryPath() + QStringLiteral(" could not be written")))
        << on.error.toStdString();
}

} // namespace
} // namespace hourglen
