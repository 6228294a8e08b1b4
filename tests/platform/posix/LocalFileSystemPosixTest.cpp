#include "core/Project.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hourglen {
namespace {

class LocalFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path() + name; }
    void touch(const std::string& name, const std::string& bytes = "x") const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    TempDir dir;
    LocalFileSystem files;
};

TEST_F(LocalFiles, ListingGivesOrdinaryFilesOnlyDotNamesIncluded) {
    touch("a.csv");
    touch(".hidden.csv");
    touch(".csv");
    touch("notes.txt");
    std::filesystem::create_directory(path("old.csv"));
    std::filesystem::create_directory(path("sub"));
    touch("sub/inner.csv");
    std::filesystem::create_symlink(path("a.csv"), path("link.csv"));
    std::filesystem::create_directory_symlink(path("sub"), path("dirlink.csv"));
    std::filesystem::create_symlink(path("gone"), path("dangling.csv"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);

    EXPECT_EQ(files.listOrdinaryFiles(dir.path()),
              (std::vector<std::string>{".csv", ".hidden.csv", "a.csv", "link.csv", "notes.txt"}));

    // The same without the trailing separator.
    std::string bare = dir.path();
    bare.pop_back();
    EXPECT_EQ(files.listOrdinaryFiles(bare).size(), 5u);
    EXPECT_FALSE(fileExists(files, path("pipe.csv")));
    EXPECT_TRUE(files.listOrdinaryFiles(path("missing/")).empty());
}

TEST_F(LocalFiles, FileExistsOnlyForOrdinaryFiles) {
    touch("a.csv");
    touch(".hidden.csv");
    std::filesystem::create_directory(path("old.csv"));
    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {"", false},
        {dir.path(), false},
        {path("old.csv"), false},
        {path("old.csv/"), false},
        {path("a.csv/"), false},
        {path("missing.csv"), false},
        {path("a.csv"), true},
        {path(".hidden.csv"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(files, c.path), c.exists) << c.path;
    }
    EXPECT_EQ(files.separator(), '/');
}

TEST_F(LocalFiles, WritesAppendsReplacesAndReads) {
    ASSERT_TRUE(files.writeFile(path("f"), "hello", FileSystem::WriteMode::Append).ok());
    ASSERT_TRUE(files.writeFile(path("f"), " world", FileSystem::WriteMode::Append).ok());
    std::string content;
    ASSERT_TRUE(files.readFile(path("f"), content).ok());
    EXPECT_EQ(content, "hello world");

    std::string tail;
    ASSERT_TRUE(files.readTail(path("f"), 3, tail).ok());
    EXPECT_EQ(tail, "rld");
    ASSERT_TRUE(files.readTail(path("f"), 64, tail).ok());
    EXPECT_EQ(tail, "hello world");
    ASSERT_TRUE(files.readTail(path("f"), 0, tail).ok());
    EXPECT_EQ(tail, "");

    ASSERT_TRUE(files.writeFile(path("f"), "new", FileSystem::WriteMode::Truncate).ok());
    ASSERT_TRUE(files.readFile(path("f"), content).ok());
    EXPECT_EQ(content, "new");

    ASSERT_TRUE(files.writeFile(path("g"), "other", FileSystem::WriteMode::Truncate).ok());
    ASSERT_TRUE(files.replaceFile(path("g"), path("f")).ok());
    ASSERT_TRUE(files.readFile(path("f"), content).ok());
    EXPECT_EQ(content, "other");
    EXPECT_FALSE(files.isOrdinaryFile(path("g")));

    ASSERT_TRUE(files.removeFile(path("f")).ok());
    EXPECT_FALSE(files.isOrdinaryFile(path("f")));
}

TEST_F(LocalFiles, ReadsALargeFileWhole) {
    std::string big(3 * 1024 * 1024 + 17, 'a');
    for (std::size_t i = 0; i < big.size(); i += 4099) {
        big[i] = static_cast<char>('0' + i % 10);
    }
    ASSERT_TRUE(files.writeFile(path("big"), big, FileSystem::WriteMode::Truncate).ok());
    std::string content;
    ASSERT_TRUE(files.readFile(path("big"), content).ok());
    EXPECT_EQ(content, big);
}

TEST_F(LocalFiles, CreatesDirectoriesOnceAndOver) {
    ASSERT_TRUE(files.createDirectory(path("projects")).ok());
    EXPECT_TRUE(files.directoryExists(path("projects")));
    EXPECT_TRUE(files.directoryExists(path("projects/")));
    EXPECT_TRUE(files.createDirectory(path("projects")).ok());
    touch("plain");
    EXPECT_FALSE(files.directoryExists(path("plain")));
    const Status onFile = files.createDirectory(path("plain"));
    EXPECT_FALSE(onFile.ok());
    EXPECT_EQ(onFile.reason(), "Could not create the folder " + path("plain") + ": File exists");
}

TEST_F(LocalFiles, ANamedPipeInPlaceOfAFileNeverBlocks) {
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    std::string content;
    const Status read = files.readFile(path("pipe.csv"), content);
    EXPECT_EQ(read.reason(), "Could not read " + path("pipe.csv") + ": Illegal seek");
    const Status write = files.writeFile(path("pipe.csv"), "x", FileSystem::WriteMode::Append);
    EXPECT_EQ(write.reason(),
              "Could not write " + path("pipe.csv") + ": No such device or address");
}

// A stamp changes with every write that a since-date total must see, and
// stays while nothing is written.
TEST_F(LocalFiles, AStampTellsFilesAndTheirStatesApart) {
    touch("a.csv", "one");
    touch("b.csv", "one");
    FileStamp a;
    FileStamp again;
    FileStamp b;
    ASSERT_TRUE(files.stampFile(path("a.csv"), a).ok());
    ASSERT_TRUE(files.stampFile(path("a.csv"), again).ok());
    ASSERT_TRUE(files.stampFile(path("b.csv"), b).ok());
    EXPECT_EQ(a, again);
    EXPECT_EQ(a.size, 3u);
    EXPECT_NE(a.file, b.file);

    struct stat info {};
    ASSERT_EQ(::stat(path("a.csv").c_str(), &info), 0);
    EXPECT_EQ(a.modifiedNs, std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec);

    ASSERT_TRUE(files.writeFile(path("a.csv"), "two", FileSystem::WriteMode::Append).ok());
    ASSERT_TRUE(files.stampFile(path("a.csv"), again).ok());
    EXPECT_EQ(again.size, 6u);
    EXPECT_EQ(again.file, a.file);

    // Put in place by a rename: another file under the same name.
    touch("new.csv", "one");
    ASSERT_TRUE(files.replaceFile(path("new.csv"), path("a.csv")).ok());
    ASSERT_TRUE(files.stampFile(path("a.csv"), again).ok());
    EXPECT_NE(again.file, a.file);

    EXPECT_EQ(files.stampFile(path("missing"), again).reason(),
              "Could not look at " + path("missing") + ": No such file or directory");
}

TEST_F(LocalFiles, FailuresNameThePathAndTheCause) {
    std::string content;
    std::filesystem::create_directory(path("dir.csv"));
    struct Case {
        Status status;
        std::string reason;
    };
    const Case cases[] = {
        {files.readFile(path("missing"), content),
         "Could not read " + path("missing") + ": No such file or directory"},
        {files.readFile(path("dir.csv"), content),
         "Could not read " + path("dir.csv") + ": Is a directory"},
        {files.readTail(path("missing"), 1, content),
         "Could not read " + path("missing") + ": No such file or directory"},
        {files.writeFile(path("nodir/x.csv"), "x", FileSystem::WriteMode::Append),
         "Could not write " + path("nodir/x.csv") + ": No such file or directory"},
        {files.writeFile(path("dir.csv"), "x", FileSystem::WriteMode::Append),
         "Could not write " + path("dir.csv") + ": Is a directory"},
        {files.replaceFile(path("missing"), path("x.csv")),
         "Could not save " + path("x.csv") + ": No such file or directory"},
        // A disk that is full.
        {files.writeFile("/dev/full", "x", FileSystem::WriteMode::Append),
         "Could not write /dev/full: No space left on device"},
        {files.removeFile(path("missing")),
         "Could not delete " + path("missing") + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status.ok());
        EXPECT_EQ(c.status.reason(), c.reason);
    }
}

} // namespace
} // namespace hourglen
