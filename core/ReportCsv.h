// SPDX-License-Identifier: MIT
#pragma once

#include "Report.h"

#include <string>
#include <string_view>
#include <vector>

namespace hourglen {

enum class FigureUnit { Minutes, DecimalHours };

// One field of a CSV file (RFC 4180): quoted, with its quotes doubled, when it
// holds a comma, a quote or a line break; as it stands otherwise.
std::string csvField(std::string_view text);

// The report's table as CSV (RFC 4180, UTF-8, CR LF after every line): a
// header "From,To,<one column per project>,Total", one line per period with
// its first and last day as yyyy-mm-dd, and a last line "Total". Figures are
// whole minutes, or hours with two decimals and a "." point.
std::string reportCsv(const Report& report, const std::vector<std::string>& titles,
                      FigureUnit unit);

} // namespace hourglen
