// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"
#include "core/Moment.h"
#include "core/Project.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hourglen {

// The projects of `dir` in the catalogue's order, read as the start-up reads
// them but without a window: `problems` gets the warning the window would show
// for each file that could not be read.
std::vector<Project> readProjects(FileSystem& fileSystem, const std::string& dir,
                                  std::vector<std::string>& problems);

// The minutes of `projects`, over all records or those after `since` as the
// selection total counts them. Projects whose file cannot be read for the
// date add nothing and are named in `unreadable`.
std::int64_t totalMinutes(const std::vector<const Project*>& projects,
                          const std::optional<Moment>& since, std::vector<QString>& unreadable);

// Which of `count` titles (the project's, `titleAt(i)`) a command line's
// `wanted` names: the one that is the same text byte for byte, else the one
// that reads as `wanted`, as a file name that is not valid UTF-8 reads on
// screen and in a listing, when only one reads so. None otherwise.
std::optional<std::size_t> titleNamed(std::size_t count,
                                      const std::function<const std::string&(std::size_t)>& titleAt,
                                      const QString& wanted);

// The folder that holds the project files, ending with the separator: the
// `projects` folder beside the program when that exists or the program's
// folder can be written, otherwise the one in the user's data folder.
QString projectsFolderFor(const QString& programDir);

} // namespace hourglen
