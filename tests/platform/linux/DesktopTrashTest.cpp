// SPDX-License-Identifier: MIT
#include "platform/DesktopTrash.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace hourglen {
namespace {

// The freedesktop trash in a data folder of the test's own, on the device
// of the file it takes.
class DesktopTrashTest : public ::testing::Test {
protected:
    DesktopTrashTest() : before_(qgetenv("XDG_DATA_HOME")) {
        std::ofstream(nativePath(file())) << "#2026-03-01 09:00:00#,5\r\n";
    }
    ~DesktopTrashTest() override { qputenv("XDG_DATA_HOME", before_); }
    DesktopTrashTest(const DesktopTrashTest&) = delete;
    DesktopTrashTest& operator=(const DesktopTrashTest&) = delete;

    std::string file() const { return folder.path() + "Alpha.csv"; }
    void dataHome(const std::string& path) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path));
    }

    TempDir folder;
    TempDir data;
    DesktopTrash trash;

private:
    QByteArray before_;
};

TEST_F(DesktopTrashTest, TakesTheFileWhereTheTrashCanBeMade) {
    dataHome(data.path());
    EXPECT_TRUE(trash.takes(file()));
    bool kept = false;
    ASSERT_TRUE(trash.moveToTrash(file(), kept).ok());
    EXPECT_TRUE(kept);
    EXPECT_FALSE(std::filesystem::exists(nativePath(file())));
    std::ifstream inTrash(nativePath(data.path() + "Trash/files/Alpha.csv"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(inTrash), {}),
              "#2026-03-01 09:00:00#,5\r\n");
    // The trash says where the file came from, for the desktop to restore it.
    QFile info(QString::fromStdString(data.path() + "Trash/info/Alpha.csv.trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().contains("Path="));
}

TEST_F(DesktopTrashTest, NoTrashWhereItsFolderCannotBeMade) {
    // A data folder inside a file: no trash can be made there.
    const std::string blocker = data.path() + "file";
    std::ofstream(nativePath(blocker)) << "x";
    for (const std::string& home : {blocker + "/data", blocker}) {
        dataHome(home);
        EXPECT_FALSE(trash.takes(file())) << home;
    }
    bool kept = true;
    EXPECT_FALSE(trash.moveToTrash(file(), kept).ok());
    EXPECT_TRUE(std::filesystem::exists(nativePath(file())));
}

} // namespace
} // namespace hourglen
