// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Status.h"

#include <string>
#include <string_view>

namespace hourglen {

// A name in the folder of `fileName` for a file written there before it takes
// that name: one that no other writer holds (it is to be created
// exclusively), and as short for a long name as for any, so that it fits
// wherever the file's own name fits.
std::string temporaryNameBeside(const std::string& fileName, char separator);

// Puts `content` in place of the whole file: a synced file beside the real one
// is renamed over it, so a crash at any point leaves either the old file or
// the new one, whole. Nothing is left beside the file, also on failure.
// `stillWanted`, when given, is asked as FileSystem::replaceFile asks it: while
// no append can change the file, until it is replaced.
Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content,
                          const FileSystem::Condition& stillWanted = nullptr);

} // namespace hourglen
