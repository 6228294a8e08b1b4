// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"

#include <QStringList>
#include <QTextStream>
#include <string>

namespace hourglen {

// hourglen report [--from DATE] [--to DATE] [--by day|week|month]
//                 [--format text|csv|json] [TITLE...]
//
// Prints the report's table from the project files, without a running
// program. `arguments` are those after "report". Dates are yyyy-mm-dd; a
// missing end of the range is the first or the last day that holds a record.
// Weeks begin on `firstDayOfWeek` (1 Monday to 7 Sunday). Exit codes: 0 done;
// 1 refused (a project that does not exist, a file that cannot be read, whose
// time is then left out); 2 bad usage. Messages go to `err`.
int runReportCommand(const QStringList& arguments, FileSystem& fileSystem,
                     const std::string& projectsDir, int firstDayOfWeek, QTextStream& out,
                     QTextStream& err);

} // namespace hourglen
