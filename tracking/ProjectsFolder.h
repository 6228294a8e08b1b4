// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// The folder that holds the project files, ending with the separator: the
// `projects` folder beside the program when that exists or the program's
// folder can be written, otherwise the one in the user's data folder.
QString projectsFolderFor(const QString& programDir);

} // namespace hourglen
