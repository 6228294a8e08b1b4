// SPDX-License-Identifier: MIT
#include "core/Project.h"
#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hourglen {
namespace {

class LocalFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path() + name; }
    void touch(const std::string& name, const std::string& bytes = "x") const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::string bytes;
        const Status status = files.readFile(path(name), bytes);
        EXPECT_TRUE(status.ok()) << status.reason();
        return bytes;
    }

    TempDir dir;
    LocalFileSystem files;
};

TEST_F(LocalFiles, ListingGivesOrdinaryFilesAndLinksDotNamesIncluded) {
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

    // Links are listed, not followed, so that the reader can say why it does
    // not read them.
    EXPECT_EQ(files.listOrdinaryFiles(dir.path()),
              (std::vector<std::string>{".csv", ".hidden.csv", "a.csv", "dangling.csv",
                                        "dirlink.csv", "link.csv", "notes.txt"}));

    // The same without the trailing separator.
    std::string bare = dir.path();
    bare.pop_back();
    EXPECT_EQ(files.listOrdinaryFiles(bare).size(), 7u);
    EXPECT_FALSE(fileExists(files, path("pipe.csv")));
    EXPECT_FALSE(fileExists(files, path("link.csv")));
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
    ASSERT_TRUE(files.replaceFile(path("g"), path("f"), nullptr).ok());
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
    // A new folder is the user's alone, whatever the mask allows.
    const mode_t mask = ::umask(0);
    const Status made = files.createDirectory(path("projects"));
    ::umask(mask);
    ASSERT_TRUE(made.ok()) << made.reason();
    struct stat info {};
    ASSERT_EQ(::stat(path("projects").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // An existing one is left as it is.
    ASSERT_EQ(::mkdir(path("shared").c_str(), 0700), 0);
    ASSERT_EQ(::chmod(path("shared").c_str(), 0755), 0);
    ASSERT_TRUE(files.createDirectory(path("shared")).ok());
    ASSERT_EQ(::stat(path("shared").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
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
    EXPECT_EQ(read.reason(), "Could not read " + path("pipe.csv") + ": it is not an ordinary file");
    const Status chunks = files.readChunks(path("pipe.csv"), [](std::string_view) { return true; });
    EXPECT_EQ(chunks.reason(), read.reason());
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
    ASSERT_TRUE(files.replaceFile(path("new.csv"), path("a.csv"), nullptr).ok());
    ASSERT_TRUE(files.stampFile(path("a.csv"), again).ok());
    EXPECT_NE(again.file, a.file);

    EXPECT_EQ(files.stampFile(path("missing"), again).reason(),
              "Could not look at " + path("missing") + ": No such file or directory");
}

// A stamp tells a file of this user's from another's, as a start tells its own
// stale temporary files from those it must leave alone.
TEST_F(LocalFiles, AStampTellsWhetherThisUserOwnsTheFile) {
    touch("mine");
    FileStamp stamp;
    ASSERT_TRUE(files.stampFile(path("mine"), stamp).ok());
    EXPECT_TRUE(stamp.ownedByUser);
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    ASSERT_EQ(::chown(path("mine").c_str(), 65534, 65534), 0);
    ASSERT_TRUE(files.stampFile(path("mine"), stamp).ok());
    EXPECT_FALSE(stamp.ownedByUser);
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
        {files.replaceFile(path("missing"), path("x.csv"), nullptr),
         "Could not save " + path("x.csv") + ": No such file or directory"},
        // A device is no file to append a record to.
        {files.writeFile("/dev/full", "x", FileSystem::WriteMode::Append),
         "Could not write /dev/full: it is not an ordinary file"},
        {files.writeFile(path("dir.csv"), "x", FileSystem::WriteMode::CreateNew),
         "Could not write " + path("dir.csv") + ": File exists"},
        {files.removeFile(path("missing")),
         "Could not delete " + path("missing") + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status.ok());
        EXPECT_EQ(c.status.reason(), c.reason);
    }
}

// Mend: a disk that fills up part-way through an append leaves the file as it
// was, never with a torn line. A file size limit makes the same short write
// followed by an error as a full disk does.
TEST_F(LocalFiles, AnAppendThatRunsOutOfSpaceLeavesTheFileAsItWas) {
    touch("a.csv", "#2008-08-13#,5\r\n");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status appended = files.writeFile(path("a.csv"), "#2026-12-25 10:00:00#,7\r\n",
                                            FileSystem::WriteMode::Append);
    // A new file that cannot be written whole is not left behind either.
    const Status created =
        files.writeFile(path("b.csv"), std::string(30, 'x'), FileSystem::WriteMode::Append);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(appended.reason(), "Could not write " + path("a.csv") + ": File too large");
    std::string content;
    ASSERT_TRUE(files.readFile(path("a.csv"), content).ok());
    EXPECT_EQ(content, "#2008-08-13#,5\r\n");
    EXPECT_FALSE(created.ok());
    EXPECT_FALSE(std::filesystem::exists(path("b.csv")));
}

// Mend: a link is never read, appended to or written through.
TEST_F(LocalFiles, LinksAreNeverFollowed) {
    touch("target", "keep");
    std::filesystem::create_symlink(path("target"), path("link.csv"));
    const std::string because = ": it is a symbolic link, and links are not followed";
    std::string content;
    EXPECT_EQ(files.readTail(path("link.csv"), 64, content).reason(),
              "Could not read " + path("link.csv") + because);
    EXPECT_EQ(files.readChunks(path("link.csv"), [](std::string_view) { return true; }).reason(),
              "Could not read " + path("link.csv") + because);
    EXPECT_EQ(files.writeFile(path("link.csv"), "x", FileSystem::WriteMode::Append).reason(),
              "Could not write " + path("link.csv") + because);
    EXPECT_FALSE(files.writeFile(path("link.csv"), "x", FileSystem::WriteMode::CreateNew).ok());
    EXPECT_EQ(files.writeFile(path("link.csv"), "x", FileSystem::WriteMode::Truncate).reason(),
              "Could not write " + path("link.csv") + because);
    ASSERT_TRUE(files.readFile(path("target"), content).ok());
    EXPECT_EQ(content, "keep");
}

// Mend: a file put in place without replacing takes only a free name; a file,
// a link or a pipe that holds the name stays as it was.
TEST_F(LocalFiles, MovingWithoutReplacingTakesOnlyAFreeName) {
    touch("taken.csv", "old");
    std::filesystem::create_symlink(path("taken.csv"), path("link.csv"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    for (const char* name : {"taken.csv", "link.csv", "pipe.csv"}) {
        touch("new", "new");
        const Status moved = files.moveFileNoReplace(path("new"), path(name));
        EXPECT_EQ(moved.reason(), "Could not save " + path(name) + ": File exists");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.csv")));
    EXPECT_TRUE(std::filesystem::is_fifo(path("pipe.csv")));
    std::string content;
    ASSERT_TRUE(files.readFile(path("taken.csv"), content).ok());
    EXPECT_EQ(content, "old");

    ASSERT_TRUE(files.moveFileNoReplace(path("new"), path("free.csv")).ok());
    ASSERT_TRUE(files.readFile(path("free.csv"), content).ok());
    EXPECT_EQ(content, "new");
    EXPECT_FALSE(std::filesystem::exists(path("new")));
}

TEST_F(LocalFiles, ReadsInPiecesUntilTheEndOrUntilTold) {
    std::string big(300 * 1024 + 5, 'a');
    for (std::size_t i = 0; i < big.size(); i += 4099) {
        big[i] = static_cast<char>('0' + i % 10);
    }
    touch("big", big);
    std::string joined;
    std::size_t pieces = 0;
    ASSERT_TRUE(files
                    .readChunks(path("big"),
                                [&](std::string_view chunk) {
                                    joined.append(chunk);
                                    ++pieces;
                                    return true;
                                })
                    .ok());
    EXPECT_EQ(joined, big);
    EXPECT_GT(pieces, 1u);
    pieces = 0;
    ASSERT_TRUE(files
                    .readChunks(path("big"),
                                [&](std::string_view) {
                                    ++pieces;
                                    return false;
                                })
                    .ok());
    EXPECT_EQ(pieces, 1u);
}

TEST_F(LocalFiles, AnOpenFileReadsFromAnyOffsetAlsoWhatWasAddedSinceItOpened) {
    touch("grows", "short\n");
    std::string fromStart;
    std::string fromThree;
    const Status read = files.readOpen(path("grows"), [&](const FileSystem::OpenFile& file) {
        EXPECT_EQ(file.size(), 6u);
        // Another writer appends far more than the buffer sized for the
        // file as it was.
        EXPECT_TRUE(
            files.writeFile(path("grows"), std::string(10000, 'b'), FileSystem::WriteMode::Append)
                .ok());
        const Status first = file.readFrom(0, [&](std::string_view piece) {
            fromStart.append(piece);
            return true;
        });
        EXPECT_TRUE(first.ok());
        return file.readFrom(3, [&](std::string_view piece) {
            fromThree.append(piece);
            return true;
        });
    });
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(fromStart, "short\n" + std::string(10000, 'b'));
    EXPECT_EQ(fromThree, fromStart.substr(3));
}

class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilTime time) : time_(time) {}
    CivilTime localNow() const override { return time_; }

private:
    CivilTime time_;
};

// Mend: two programs that stop the same new project at the same moment both
// keep their records, whichever of them starts the file afresh. Many rounds,
// each with both writers let go at once.
TEST_F(LocalFiles, TwoWritersOfOneNewProjectBothKeepTheirRecords) {
    int lostOrDoubled = 0;
    for (int round = 0; round < 300; ++round) {
        std::filesystem::remove(path("A.csv"));
        {
            Project project(files);
            ASSERT_TRUE(project.create(dir.path(), "A").ok());
        }
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t writers[2];
        for (int k = 0; k < 2; ++k) {
            writers[k] = ::fork();
            ASSERT_GE(writers[k], 0);
            if (writers[k] == 0) {
                LocalFileSystem own;
                Project project(own);
                // The file's records are read whole; its warning plays no part here.
                ignoreFailure(project.load(dir.path(), "A.csv"));
                project.markActive(FixedClock({2026, 12, 25, 10 + k, 0, 0}));
                ::close(go[1]);
                char nothing;
                const bool released = ::read(go[0], &nothing, 1) == 0;
                ::_exit(released && project.addTime(5).ok() ? 0 : 1);
            }
        }
        ::close(go[0]);
        // Closing the pipe lets both go at once.
        ::close(go[1]);
        int recorded = 0;
        for (const pid_t writer : writers) {
            int status = 0;
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
            recorded += WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        std::string content;
        ASSERT_TRUE(files.readFile(path("A.csv"), content).ok());
        const bool both = content == "#2026-12-25 10:00:00#,5\r\n#2026-12-25 11:00:00#,5\r\n" ||
                          content == "#2026-12-25 11:00:00#,5\r\n#2026-12-25 10:00:00#,5\r\n";
        EXPECT_EQ(recorded, 2) << content;
        lostOrDoubled += both ? 0 : 1;
    }
    EXPECT_EQ(lostOrDoubled, 0);
}

// An append that comes while a replace takes its last look at the file waits
// until the replace is done, and then lands in the new file: the replace
// never takes away a record that was appended after its look.
TEST_F(LocalFiles, AnAppendWaitsForAReplaceFromItsLastLookToItsRename) {
    touch("p.csv", "old\r\n");
    touch("p.csv.tmp", "new\r\n");
    std::mutex mutex;
    std::condition_variable changed;
    bool appended = false;
    Status appendStatus = Status::success();
    std::thread other;
    const Status replaced = files.replaceFile(path("p.csv.tmp"), path("p.csv"), [&] {
        other = std::thread([&] {
            LocalFileSystem own;
            const Status status =
                own.writeFile(path("p.csv"), "added\r\n", FileSystem::WriteMode::Append);
            const std::lock_guard lock(mutex);
            appendStatus = status;
            appended = true;
            changed.notify_all();
        });
        // Without the lock the append would be done well within this time.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return appended; });
        return !appended;
    });
    other.join();
    EXPECT_TRUE(replaced.ok()) << replaced.reason();
    EXPECT_TRUE(appendStatus.ok()) << appendStatus.reason();
    EXPECT_EQ(read("p.csv"), "new\r\nadded\r\n");
}

} // namespace
} // namespace hourglen
