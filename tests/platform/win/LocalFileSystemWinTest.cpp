// SPDX-License-Identifier: MIT
#include "Wine.h"
#include "core/Project.h"
#include "platform/LocalFileSystem.h"
#include "platform/win/WidePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hourglen {
namespace {

using WriteMode = FileSystem::WriteMode;

// The system's wording for an error, as the file layer shows it: without the
// full stop and line end.
std::string systemText(DWORD error) {
    wchar_t* buffer = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = buffer != nullptr ? buffer : L"";
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return narrow(text);
}

// Another program's handle on a file, opened with the wide call.
class OtherHandle {
public:
    OtherHandle(const std::string& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(widen(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherHandle() { close(); }
    OtherHandle(const OtherHandle&) = delete;
    OtherHandle& operator=(const OtherHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void close() {
        if (valid()) {
            ::CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE handle_;
};

class WindowsFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path() + name; }
    void make(const std::string& name, const std::string& bytes = "x") {
        ASSERT_TRUE(files.writeFile(path(name), bytes, WriteMode::Truncate).ok()) << name;
    }
    std::string content(const std::string& name) {
        std::string bytes;
        const Status status = files.readFile(path(name), bytes);
        EXPECT_TRUE(status.ok()) << status.reason();
        return bytes;
    }
    DWORD attributes(const std::string& name) const {
        return ::GetFileAttributesW(widen(path(name)).c_str());
    }
    void setAttribute(const std::string& name, DWORD attribute) const {
        ASSERT_TRUE(::SetFileAttributesW(widen(path(name)).c_str(), attribute)) << name;
    }
    std::vector<std::string> sortedListing() {
        std::vector<std::string> names = files.listOrdinaryFiles(dir.path());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    LocalFileSystem files;
};

TEST_F(WindowsFiles, ListingLeavesOutHiddenSystemFilesAndFolders) {
    for (const char* name : {"a.csv", "readonly.csv", "hidden.csv", "system.csv", ".dot.csv"}) {
        make(name);
    }
    setAttribute("readonly.csv", FILE_ATTRIBUTE_READONLY);
    setAttribute("hidden.csv", FILE_ATTRIBUTE_HIDDEN);
    setAttribute("system.csv", FILE_ATTRIBUTE_SYSTEM);
    ASSERT_TRUE(files.createDirectory(path("old.csv")).ok());
    make("old.csv\\inner.csv");

    // Windows gives a dot-file no attribute of its own; Wine marks it hidden
    // to mirror Unix, unless its ShowDotFiles setting says otherwise (the
    // tests' prefixes do). Either way it is listed exactly when it is not
    // hidden.
    const bool dotHidden = (attributes(".dot.csv") & FILE_ATTRIBUTE_HIDDEN) != 0;
    EXPECT_TRUE(!dotHidden || runsUnderWine());
    std::vector<std::string> expected = {"a.csv", "readonly.csv"};
    if (!dotHidden) {
        expected.insert(expected.begin(), ".dot.csv");
    }
    EXPECT_EQ(sortedListing(), expected);

    for (const char* name : {"a.csv", "readonly.csv"}) {
        EXPECT_TRUE(files.isOrdinaryFile(path(name))) << name;
    }
    EXPECT_EQ(files.isOrdinaryFile(path(".dot.csv")), !dotHidden);
    for (const char* name :
         {"hidden.csv", "system.csv", "old.csv", "old.csv\\", "a.csv\\", "missing.csv", ""}) {
        EXPECT_FALSE(files.isOrdinaryFile(path(name))) << name;
    }
    // Forward slashes and a missing trailing separator name the same folder.
    std::string bare = dir.path();
    bare.pop_back();
    EXPECT_EQ(files.listOrdinaryFiles(bare).size(), expected.size());
    EXPECT_EQ(files.listOrdinaryFiles(path("old.csv/")), std::vector<std::string>{"inner.csv"});
    EXPECT_TRUE(files.listOrdinaryFiles(path("missing\\")).empty());
    EXPECT_EQ(files.separator(), '\\');

    // A read-only file is read like any other, and refuses to change. Wine
    // keeps the attribute as the Unix permissions, which root writes past.
    EXPECT_EQ(content("readonly.csv"), "x");
    const Status append = files.writeFile(path("readonly.csv"), "y", WriteMode::Append);
    if (!runsUnderWine()) {
        EXPECT_EQ(append.reason(), "Could not write " + path("readonly.csv") + ": " +
                                       systemText(ERROR_ACCESS_DENIED));
    }
}

TEST_F(WindowsFiles, Utf8NamesAreUtf16OnDiskAndComeBackTheSame) {
    // The temporary folder's own name holds letters outside ASCII.
    EXPECT_TRUE(std::any_of(dir.path().begin(), dir.path().end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    struct Case {
        std::string utf8;
        std::wstring onDisk;
    };
    const Case cases[] = {
        {"Zeit f\xC3\xBCr \xC3\x84pfel.csv", L"Zeit f\u00FCr \u00C4pfel.csv"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.csv", L"\u65E5\u672C.csv"},
        {"\xF0\x9F\x98\x80 \xF0\x9D\x84\x9E.csv", L"\xD83D\xDE00 \xD834\xDD1E.csv"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        make(c.utf8, c.utf8);
        // The name on disk, as the wide call finds it.
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW(widen(path(c.utf8)).c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE) << c.utf8;
        ::FindClose(search);
        EXPECT_EQ(std::wstring(found.cFileName), c.onDisk) << c.utf8;
        EXPECT_EQ(content(c.utf8), c.utf8);
        expected.push_back(c.utf8);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedListing(), expected);
}

TEST_F(WindowsFiles, WritesAppendsReplacesAndReads) {
    // The append handle is opened for writing, so that its flush is one that
    // Windows documents; Wine flushes an append-only handle as well, so this
    // shows the path works rather than that the old one failed.
    ASSERT_TRUE(files.writeFile(path("f"), "hello", WriteMode::Append).ok());
    ASSERT_TRUE(files.writeFile(path("f"), " world", WriteMode::Append).ok());
    EXPECT_EQ(content("f"), "hello world");
    std::string tail;
    ASSERT_TRUE(files.readTail(path("f"), 3, tail).ok());
    EXPECT_EQ(tail, "rld");
    ASSERT_TRUE(files.readTail(path("f"), 64, tail).ok());
    EXPECT_EQ(tail, "hello world");

    ASSERT_TRUE(files.writeFile(path("f"), "new", WriteMode::Truncate).ok());
    EXPECT_EQ(content("f"), "new");
    ASSERT_TRUE(files.writeFile(path("f"), "+", WriteMode::Append).ok());
    EXPECT_EQ(content("f"), "new+");

    make("g", "other");
    ASSERT_TRUE(files.replaceFile(path("g"), path("f"), nullptr).ok());
    EXPECT_EQ(content("f"), "other");
    EXPECT_FALSE(files.isOrdinaryFile(path("g")));
    ASSERT_TRUE(files.removeFile(path("f")).ok());
    EXPECT_FALSE(files.isOrdinaryFile(path("f")));
}

// Other programs' handles: what they share decides what the layer may do.
TEST_F(WindowsFiles, OtherProgramsHandlesAndTheShareModes) {
    make("p.csv", "a");
    {
        // A program that reads and lets others read only: reading goes on,
        // an append waits for it to let go.
        OtherHandle reader(path("p.csv"), GENERIC_READ, FILE_SHARE_READ);
        ASSERT_TRUE(reader.valid());
        EXPECT_EQ(content("p.csv"), "a");
        EXPECT_EQ(files.writeFile(path("p.csv"), "b", WriteMode::Append).reason(),
                  "Could not write " + path("p.csv") + ": " + systemText(ERROR_SHARING_VIOLATION));
    }
    {
        // A second writer: the layer still reads, but never writes beside it.
        OtherHandle writer(path("p.csv"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(writer.valid());
        EXPECT_EQ(content("p.csv"), "a");
        EXPECT_FALSE(files.writeFile(path("p.csv"), "b", WriteMode::Append).ok());
    }
    {
        // A reader that shares everything stands in nobody's way.
        OtherHandle relaxed(path("p.csv"), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        ASSERT_TRUE(relaxed.valid());
        EXPECT_TRUE(files.writeFile(path("p.csv"), "b", WriteMode::Append).ok());
        EXPECT_EQ(content("p.csv"), "ab");
    }
    // While the layer reads, others may write, rename and delete: its read
    // handle shares all three.
    EXPECT_TRUE(files.writeFile(path("p.csv"), "c", WriteMode::Append).ok());
    EXPECT_EQ(content("p.csv"), "abc");
}

TEST_F(WindowsFiles, AReplaceWaitsForAReaderToLetGo) {
    make("p.csv", "old");
    make("p.csv.tmp", "new");
    OtherHandle reader(path("p.csv"), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.valid());
    // The reader lets go just after the replace has begun; the replace tries
    // again for some fifty times as long. Should this thread start late, the
    // replace finds the file free at once and the test still holds.
    std::thread release([&reader] {
        ::Sleep(20);
        reader.close();
    });
    const Status replaced = files.replaceFile(path("p.csv.tmp"), path("p.csv"), nullptr);
    release.join();
    EXPECT_TRUE(replaced.ok()) << replaced.reason();
    EXPECT_EQ(content("p.csv"), "new");
    EXPECT_FALSE(files.isOrdinaryFile(path("p.csv.tmp")));
}

TEST_F(WindowsFiles, AReaderThatHoldsOnFailsTheReplaceAndKeepsBothFiles) {
    make("p.csv", "old");
    make("p.csv.tmp", "new");
    OtherHandle reader(path("p.csv"), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.valid());
    const Status replaced = files.replaceFile(path("p.csv.tmp"), path("p.csv"), nullptr);
    // Windows reports the reader as a sharing violation, Wine as denied
    // access.
    EXPECT_TRUE(replaced.reason() == "Could not save " + path("p.csv") + ": " +
                                         systemText(ERROR_SHARING_VIOLATION) ||
                replaced.reason() ==
                    "Could not save " + path("p.csv") + ": " + systemText(ERROR_ACCESS_DENIED))
        << replaced.reason();
    reader.close();
    EXPECT_EQ(content("p.csv"), "old");
    EXPECT_EQ(content("p.csv.tmp"), "new");
}

// A name that Windows keeps for a device is, in a folder, only a file name:
// the layer reaches the file and never the device.
TEST_F(WindowsFiles, FilesNamedLikeDevicesAreFiles) {
    const char* const names[] = {"NUL.csv",  "CON.csv",  "AUX.csv", "PRN.csv",
                                 "COM1.csv", "LPT1.csv", "com9.csv"};
    for (const char* name : names) {
        const std::string record = std::string("#2024-01-02 10:00:00#,5\r\n") + name;
        ASSERT_TRUE(files.writeFile(path(name), record, WriteMode::Truncate).ok()) << name;
        ASSERT_TRUE(files.writeFile(path(name), "+", WriteMode::Append).ok()) << name;
        EXPECT_EQ(content(name), record + "+") << name;
        EXPECT_TRUE(files.isOrdinaryFile(path(name))) << name;
        make("swap.tmp", "swapped");
        ASSERT_TRUE(files.replaceFile(path("swap.tmp"), path(name), nullptr).ok()) << name;
        EXPECT_EQ(content(name), "swapped") << name;
    }
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedListing(), expected);
    for (const char* name : names) {
        EXPECT_TRUE(files.removeFile(path(name)).ok()) << name;
    }
    EXPECT_TRUE(sortedListing().empty());
}

// A relative path is resolved by the system, which turns a device name into
// the device: what opens as a device is refused, unread and unwritten.
TEST_F(WindowsFiles, ADeviceReachedThroughARelativePathIsRefused) {
    wchar_t previous[MAX_PATH * 4];
    ASSERT_GT(::GetCurrentDirectoryW(MAX_PATH * 4, previous), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(widen(dir.path()).c_str()));
    std::string bytes = "kept";
    const Status read = files.readFile("NUL.csv", bytes);
    const Status written = files.writeFile("NUL.csv", "x", WriteMode::Append);
    const Status truncated = files.writeFile("NUL.csv", "x", WriteMode::Truncate);
    const Status ordinaryFile = files.writeFile("plain.csv", "x", WriteMode::Truncate);
    ::SetCurrentDirectoryW(previous);
    EXPECT_EQ(read.reason(), "Could not read NUL.csv: It is a device, not a file");
    EXPECT_EQ(written.reason(), "Could not write NUL.csv: It is a device, not a file");
    EXPECT_EQ(truncated.reason(), "Could not write NUL.csv: It is a device, not a file");
    EXPECT_TRUE(ordinaryFile.ok());
    EXPECT_EQ(content("plain.csv"), "x");
}

// A title of some 215 characters in a folder as deep as a program's under
// Program Files: the full path is longer than MAX_PATH (260). Windows refuses
// such paths unless they take the `\\?\` form; Wine has no such limit, so there
// this shows only that long paths work (the form itself is tested beside).
TEST_F(WindowsFiles, ALongTitleInADeepFolderIsAProjectLikeAnyOther) {
    const std::string programDir = path("Program Files (x86)\\Hourglen Time Tracking\\");
    ASSERT_TRUE(files.createDirectory(path("Program Files (x86)")).ok());
    ASSERT_TRUE(files.createDirectory(programDir).ok());
    const std::string projects = programDir + "projects\\";
    ASSERT_TRUE(files.createDirectory(projects).ok());
    const std::string title = "A long title " + std::string(202, 'x');
    ASSERT_EQ(title.size(), 215u);
    ASSERT_GT((projects + title + ".csv").size(), 260u);

    Project project(files);
    ASSERT_TRUE(project.create(projects, title).ok());
    ASSERT_TRUE(project.addTime(5).ok());
    ASSERT_TRUE(project.addTime(7).ok());
    EXPECT_EQ(files.listOrdinaryFiles(projects), std::vector<std::string>{title + ".csv"});
    Project loaded(files);
    ASSERT_TRUE(loaded.load(projects, title + ".csv").ok());
    EXPECT_EQ(loaded.title(), title);
    EXPECT_EQ(loaded.totalMinutes(), 12);
    EXPECT_TRUE(project.remove().ok());
    EXPECT_TRUE(files.listOrdinaryFiles(projects).empty());
}

TEST_F(WindowsFiles, FailuresNameThePathAndTheSystemsReason) {
    ASSERT_TRUE(files.createDirectory(path("dir.csv")).ok());
    make("plain");
    std::string bytes;
    struct Case {
        Status status;
        std::string reason;
    };
    const Case cases[] = {
        {files.readFile(path("missing"), bytes),
         "Could not read " + path("missing") + ": " + systemText(ERROR_FILE_NOT_FOUND)},
        {files.readTail(path("missing"), 1, bytes),
         "Could not read " + path("missing") + ": " + systemText(ERROR_FILE_NOT_FOUND)},
        {files.readFile(path("dir.csv"), bytes),
         "Could not read " + path("dir.csv") + ": " + systemText(ERROR_ACCESS_DENIED)},
        {files.writeFile(path("nodir\\x.csv"), "x", WriteMode::Append),
         "Could not write " + path("nodir\\x.csv") + ": " + systemText(ERROR_PATH_NOT_FOUND)},
        {files.writeFile(path("dir.csv"), "x", WriteMode::Append),
         "Could not write " + path("dir.csv") + ": " + systemText(ERROR_ACCESS_DENIED)},
        {files.replaceFile(path("missing"), path("x.csv"), nullptr),
         "Could not save " + path("x.csv") + ": " + systemText(ERROR_FILE_NOT_FOUND)},
        {files.removeFile(path("missing")),
         "Could not delete " + path("missing") + ": " + systemText(ERROR_FILE_NOT_FOUND)},
        {files.createDirectory(path("plain")),
         "Could not create the folder " + path("plain") + ": " + systemText(ERROR_ALREADY_EXISTS)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status.ok());
        EXPECT_EQ(c.status.reason(), c.reason);
    }
    // The system's texts end with a full stop and a line end, which the
    // reason leaves out.
    EXPECT_FALSE(systemText(ERROR_FILE_NOT_FOUND).empty());
    EXPECT_EQ(systemText(ERROR_FILE_NOT_FOUND).find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(files.directoryExists(path("dir.csv")));
    EXPECT_TRUE(files.directoryExists(path("dir.csv\\")));
    EXPECT_TRUE(files.directoryExists(path("dir.csv/")));
    EXPECT_FALSE(files.directoryExists(path("plain")));
    EXPECT_FALSE(files.directoryExists(""));
}

// The owner of a file made by this user is this user: a start removes its own
// stale temporary files only.
TEST_F(WindowsFiles, AStampTellsThatThisUserOwnsTheFile) {
    make("mine");
    FileStamp stamp;
    ASSERT_TRUE(files.stampFile(path("mine"), stamp).ok());
    EXPECT_TRUE(stamp.ownedByUser);
}

// An append that comes while a replace takes its last look at the file waits
// until the replace is done, and then lands in the new file: the replace
// never takes away a record that was appended after its look.
TEST_F(WindowsFiles, AnAppendWaitsForAReplaceFromItsLastLookToItsRename) {
    make("p.csv", "old\r\n");
    make("p.csv.tmp", "new\r\n");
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
    EXPECT_EQ(content("p.csv"), "new\r\nadded\r\n");
}

} // namespace
} // namespace hourglen
