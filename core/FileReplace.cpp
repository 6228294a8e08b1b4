#include "FileReplace.h"

namespace hourglen {

Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content) {
    const std::string temporary = fileName + ".tmp";
    Status status = fileSystem.writeFile(temporary, content, FileSystem::WriteMode::Truncate);
    if (status.ok()) {
        status = fileSystem.replaceFile(temporary, fileName);
    }
    if (!status.ok()) {
        // Tidying up only; the failure that matters is the one returned.
        fileSystem.removeFile(temporary);
    }
    return status;
}

} // namespace hourglen
