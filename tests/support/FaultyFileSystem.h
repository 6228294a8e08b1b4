// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// A file system for tests that passes every call on to a real one (`inner`) and
// can make chosen calls fail, or "crash" the program part-way through a write.
//
// Failing a call: failCall(primitive, nth, reason) makes the nth call of that
// primitive, counted from now, return Status::failure(reason). A failing write
// may first put some of its bytes on disk, as a full disk does to a file
// system that cannot take them back out.
//
// Crashing: crashAfterSteps(n) lets the next n steps happen and then stops the
// program dead. A write of k bytes takes 1 + k steps (opening the file, which
// creates or empties it, then one byte per step); every other primitive that
// changes or reads a file takes one step. Whatever the steps reached stays on
// disk, partial writes included. From the crash on every primitive fails with
// "Simulated crash" and changes nothing, as if the program had died; queries
// (stampFile, isOrdinaryFile, directoryExists, listOrdinaryFiles, separator)
// keep answering from the disk so a test can look at what was left. A planned
// failure of stampFile still happens, and its calls are counted.
//
// Calls may come from several threads at once, as the catalogue loads its
// files in parallel.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Primitive {
        ReadFile,
        ReadTail,
        WriteFile,
        ReplaceFile,
        RemoveFile,
        CreateDirectory,
        StampFile,
        // readOpen, and readChunks, which opens the file that way.
        ReadChunks,
        MoveFileNoReplace,
    };

    static constexpr const char* crashReason = "Simulated crash";

    explicit FaultyFileSystem(FileSystem& inner);

    // The nth call of `primitive` from now on (1 = the very next) fails with
    // `reason`. For WriteFile the first `bytesWritten` bytes (at most all but
    // one) reach the file before the failure, as the write's mode puts them;
    // with 0, and for the other primitives, nothing changes.
    void failCall(Primitive primitive, int nth, std::string reason, std::size_t bytesWritten = 0);
    // The nth call of `primitive` does its work in full and then reports the
    // failure anyway, as a sync that fails after the data or the rename went
    // through.
    void failCallAfterEffect(Primitive primitive, int nth, std::string reason);
    // Runs `action` just before the nth call of `primitive` from now on, as
    // another writer that acts at that moment.
    void beforeCall(Primitive primitive, int nth, std::function<void()> action);
    // Every call of `primitive` fails with `reason` until clearFaults().
    void failAlways(Primitive primitive, std::string reason);
    // Takes back every planned failure and crash and revives a crashed file
    // system. Call counts stay.
    void clearFaults();

    void crashAfterSteps(std::size_t steps);
    bool crashed() const { return crashed_; }

    // Calls of `primitive` so far, failed ones included.
    int calls(Primitive primitive) const;

    Status readFile(const std::string& path, std::string& content) override;
    Status readOpen(const std::string& path, const OpenFileWork& work) override;
    Status readTail(const std::string& path, std::size_t count, std::string& tail) override;
    Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) override;
    Status stampFile(const std::string& path, FileStamp& stamp) override;
    Status replaceFile(const std::string& from, const std::string& to,
                       const Condition& stillWanted) override;
    Status moveFileNoReplace(const std::string& from, const std::string& to) override;
    Status removeFile(const std::string& path) override;
    Status createDirectory(const std::string& path) override;
    bool directoryExists(const std::string& path) override;
    bool isOrdinaryFile(const std::string& path) override;
    std::vector<std::string> listOrdinaryFiles(const std::string& dir) override;
    char separator() const override;

private:
    struct PlannedFailure {
        Primitive primitive;
        int callNumber; // the call count of `primitive` at which it fails
        std::string reason;
        std::size_t bytesWritten;
        bool afterEffect = false;
    };

    static constexpr std::size_t noCrash = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t primitiveCount = 9;

    // Counts the call and tells whether it must fail, and with what.
    std::optional<PlannedFailure> countCall(Primitive primitive);
    // Takes one step toward a planned crash; false once the program has died.
    bool step();
    Status crashFailure();
    // The inner call's outcome, or the planned failure once it has run.
    static Status afterEffect(const std::optional<PlannedFailure>& failure, Status done);

    FileSystem* inner_;
    // Guards the counts, the plans and the crash; never held over a call of
    // the real file system.
    mutable std::mutex mutex_;
    std::array<int, primitiveCount> calls_{};
    std::vector<PlannedFailure> planned_;
    std::vector<PlannedFailure> always_;
    struct PlannedAction {
        Primitive primitive;
        int callNumber;
        std::function<void()> action;
    };
    std::vector<PlannedAction> actions_;
    std::size_t stepsLeft_ = noCrash;
    std::atomic<bool> crashed_{false};
};

} // namespace hourglen
