// SPDX-License-Identifier: MIT
#include "FileReplace.h"

#include <cstdint>
#include <random>

namespace hourglen {

std::string temporaryNameBeside(const std::string& fileName, char separator) {
    static std::random_device device;
    static std::uint64_t count = 0;
    const std::uint64_t value =
        (static_cast<std::uint64_t>(device()) << 32 ^ device()) + 0x9E3779B97F4A7C15ULL * ++count;
    char hex[17];
    for (int i = 0; i < 16; ++i) {
        hex[i] = "0123456789abcdef"[value >> (60 - 4 * i) & 0xF];
    }
    hex[16] = '\0';
    const std::size_t slash = fileName.find_last_of(separator);
    const std::string dir = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    return dir + ".hourglen-" + hex + ".tmp";
}

Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content) {
    const std::string temporary = temporaryNameBeside(fileName, fileSystem.separator());
    Status status = fileSystem.writeFile(temporary, content, FileSystem::WriteMode::CreateNew);
    if (status.ok()) {
        status = fileSystem.replaceFile(temporary, fileName, nullptr);
    }
    if (!status.ok()) {
        // Tidying up only; the failure that matters is the one returned.
        ignoreFailure(fileSystem.removeFile(temporary));
    }
    return status;
}

} // namespace hourglen
