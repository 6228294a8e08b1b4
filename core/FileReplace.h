// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hourglen {

// A save that did not finish (a crash, a loss of power) leaves its temporary
// file beside the project files. One that has not been written for this long
// belongs to no save still going on, also of another copy of the program.
constexpr std::int64_t staleTemporaryNs = std::int64_t{10} * 60 * 1000000000;

// A name in the folder of `fileName` for a file written there before it takes
// that name: one that no other writer holds (it is to be created
// exclusively), and as short for a long name as for any, so that it fits
// wherever the file's own name fits.
std::string temporaryNameBeside(const std::string& fileName, char separator);

// True for a name that temporaryNameBeside makes.
bool isTemporaryName(std::string_view name);

// Removes from `dir` (which ends with the separator) the temporary files of
// saves that did not finish: names that temporaryNameBeside makes, files of
// this user's that were last written staleTemporaryNs or more before
// `nowNs` (nanoseconds since 1970, UTC). Returns how many went.
std::size_t removeStaleTemporaries(FileSystem& fileSystem, const std::string& dir,
                                   std::int64_t nowNs);

// Puts `content` in place of the whole file: a synced file beside the real one
// is renamed over it, so a crash at any point leaves either the old file or
// the new one, whole. Nothing is left beside the file, also on failure.
// `stillWanted`, when given, is asked as FileSystem::replaceFile asks it: while
// no append can change the file, until it is replaced.
Status replaceFileContent(FileSystem& fileSystem, const std::string& fileName,
                          std::string_view content,
                          const FileSystem::Condition& stillWanted = nullptr);

} // namespace hourglen
