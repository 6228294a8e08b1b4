// SPDX-License-Identifier: MIT
#include "FileReplace.h"

#include <cstdint>
#include <random>

namespace hourglen {

namespace {

constexpr std::string_view temporaryPrefix = ".hourglen-";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::size_t temporaryDigits = 16;

} // namespace

std::string temporaryNameBeside(const std::string& fileName, char separator) {
    static std::random_device device;
    static std::uint64_t count = 0;
    const std::uint64_t value =
        (static_cast<std::uint64_t>(device()) << 32 ^ device()) + 0x9E3779B97F4A7C15ULL * ++count;
    char hex[temporaryDigits + 1];
    for (std::size_t i = 0; i < temporaryDigits; ++i) {
        hex[i] = "0123456789abcdef"[value >> (60 - 4 * i) & 0xF];
    }
    hex[temporaryDigits] = '\0';
    const std::size_t slash = fileName.find_last_of(separator);
    const std::string dir = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    return dir + std::string(temporaryPrefix) + hex + std::string(temporarySuffix);
}

bool isTemporaryName(std::string_view name) {
    if (name.size() != temporaryPrefix.size() + temporaryDigits + temporarySuffix.size() ||
        name.substr(0, temporaryPrefix.size()) != temporaryPrefix ||
        name.substr(name.size() - temporarySuffix.size()) != temporarySuffix) {
        return false;
    }
    const std::string_view digits = name.substr(temporaryPrefix.size(), temporaryDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::size_t removeStaleTemporaries(FileSystem& fileSystem, const std::string& dir,
                                   std::int64_t nowNs) {
    std::size_t removed = 0;
    for (const std::string& name : fileSystem.listOrdinaryFiles(dir)) {
        if (!isTemporaryName(name)) {
            continue;
        }
        FileStamp stamp;
        const std::string path = dir + name;
        if (fileSystem.stampFile(path, stamp).ok() && stamp.ownedByUser &&
            nowNs - stamp.modifiedNs >= staleTemporaryNs && fileSystem.removeFile(path).ok()) {
            ++removed;
        }
    }
    return removed;
}

Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content, const FileSystem::Condition& stillWanted) {
    const std::string temporary = temporaryNameBeside(fileName, fileSystem.separator());
    Status status = fileSystem.writeFile(temporary, content, FileSystem::WriteMode::CreateNew);
    if (status.ok()) {
        status = fileSystem.replaceFile(temporary, fileName, stillWanted);
    }
    if (!status.ok()) {
        // Tidying up only; the failure that matters is the one returned.
        ignoreFailure(fileSystem.removeFile(temporary));
    }
    return status;
}

} // namespace hourglen
