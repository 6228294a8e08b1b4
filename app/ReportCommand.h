// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandReply.h"
#include "core/FileSystem.h"
#include "core/Report.h"

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace hourglen {

// The report's table from the project files, without a running program.
struct ReportRequest {
    enum class Format { Text, Csv, Json };

    // Days; a missing end of the range is the first or the last day that
    // holds a record.
    std::optional<std::int32_t> from;
    std::optional<std::int32_t> to;
    Grouping grouping = Grouping::Month;
    Format format = Format::Text;
    // The projects to report; none reports all.
    QStringList titles;
    // What was wrong with the words, one line each; the report then runs not.
    QString usage;
};

// Reads the words after "report" by the options of the command's table. `json`: --json was given
// for the whole command line, which asks for the JSON format unless --format says another.
ReportRequest parseReport(const QStringList& words, bool json);

// Runs the report on the files of `projectsDir`, read as the catalogue reads
// them. Weeks begin on `firstDayOfWeek` (1 Monday to 7 Sunday). Refused: a
// project that does not exist, or a file that could not be read or was left
// out, whose time is then not counted.
CommandReply runReport(const ReportRequest& request, FileSystem& fileSystem,
                       const std::string& projectsDir, int firstDayOfWeek);

} // namespace hourglen
