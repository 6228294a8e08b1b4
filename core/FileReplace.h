#pragma once

#include "FileSystem.h"
#include "Status.h"

#include <string>
#include <string_view>

namespace hourglen {

// Puts `content` in place of the whole file: a synced file beside the real one
// is renamed over it, so a crash at any point leaves either the old file or
// the new one, whole. Nothing is left beside the file, also on failure.
Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content);

} // namespace hourglen
