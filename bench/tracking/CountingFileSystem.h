// SPDX-License-Identifier: MIT
#pragma once

#include "platform/LocalFileSystem.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

// The machine's own file system, counting the reads and the looks at files
// that the program asks of it.
class CountingFileSystem final : public FileSystem {
public:
    Status readFile(const std::string& path, std::string& content) override {
        ++reads;
        return local.readFile(path, content);
    }
    Status readOpen(const std::string& path, const OpenFileWork& work) override {
        ++reads;
        return local.readOpen(path, work);
    }
    Status readTail(const std::string& path, std::size_t count, std::string& tail) override {
        ++reads;
        return local.readTail(path, count, tail);
    }
    Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) override {
        return local.writeFile(path, bytes, mode);
    }
    Status replaceFile(const std::string& from, const std::string& to,
                       const Condition& stillWanted) override {
        return local.replaceFile(from, to, stillWanted);
    }
    Status moveFileNoReplace(const std::string& from, const std::string& to) override {
        return local.moveFileNoReplace(from, to);
    }
    Status stampFile(const std::string& path, FileStamp& stamp) override {
        ++stamps;
        return local.stampFile(path, stamp);
    }
    Status removeFile(const std::string& path) override { return local.removeFile(path); }
    Status createDirectory(const std::string& path) override { return local.createDirectory(path); }
    bool directoryExists(const std::string& path) override { return local.directoryExists(path); }
    bool isOrdinaryFile(const std::string& path) override { return local.isOrdinaryFile(path); }
    std::vector<std::string> listOrdinaryFiles(const std::string& dir) override {
        return local.listOrdinaryFiles(dir);
    }
    char separator() const override { return local.separator(); }

    LocalFileSystem local;
    std::atomic<std::int64_t> reads{0};
    std::atomic<std::int64_t> stamps{0};
};

} // namespace hourglen
