// SPDX-License-Identifier: MIT
#pragma once

#include "Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace hourglen {

// What a project's name may be, and how it makes the name of its file. Names
// are UTF-8.

// The ending that makes a file in the projects folder a project's file.
inline constexpr std::string_view projectFileEnding = ".csv";

// True for a file name that the catalogue takes for a project: one that ends
// in ".csv" in any mix of letter case.
bool isProjectFileName(std::string_view fileName);
// The project's title: its file's name less the ending.
std::string projectTitleOf(std::string_view fileName);
// The name of the file that a new project of this title is given.
std::string projectFileNameFor(std::string_view title);

// Why `name` cannot be a new project's name, in words that follow "cannot
// be created: ", or none when it can. The file must be possible on every
// platform the projects folder may be carried to: no character that a file
// name cannot hold, no control character, and no name that Windows keeps
// for a device.
std::optional<Text> projectNameProblem(std::string_view name);

} // namespace hourglen
