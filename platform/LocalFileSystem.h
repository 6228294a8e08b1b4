// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"

namespace hourglen {

// The machine's own file system. Paths are UTF-8 text. Every primitive opens,
// works and closes before it returns, and a write's bytes are flushed to the
// disk before it reports success.
class LocalFileSystem final : public FileSystem {
public:
    Status readFile(const std::string& path, std::string& content) override;
    Status readOpen(const std::string& path, const OpenFileWork& work) override;
    Status readTail(const std::string& path, std::size_t count, std::string& tail) override;
    Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) override;
    Status stampFile(const std::string& path, FileStamp& stamp) override;
    Status replaceFile(const std::string& from, const std::string& to,
                       const Condition& stillWanted) override;
    Status moveFileNoReplace(const std::string& from, const std::string& to) override;
    Status removeFile(const std::string& path) override;
    // An existing directory counts as created.
    Status createDirectory(const std::string& path) override;
    bool directoryExists(const std::string& path) override;
    bool isOrdinaryFile(const std::string& path) override;
    std::vector<std::string> listOrdinaryFiles(const std::string& dir) override;
    char separator() const override;
};

} // namespace hourglen
