// SPDX-License-Identifier: MIT
#pragma once

#include "Moment.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hourglen {

// Writes the records of a project file: #yyyy-mm-dd hh:mm:ss#,minutes and
// CR LF, with the time left out at midnight and the date left out on the day
// 1899-12-30.
class RecordWriter {
public:
    // The record a new project's file starts with: the zero moment and 0
    // minutes. The zero moment lies on 1899-12-30, so like every moment of that
    // day it is written as its time alone.
    static constexpr std::string_view creationRecord = "#00:00:00#,0\r\n";

    // Appends one record with its line end. False, with nothing appended, when
    // the moment lies outside the years 100 to 9999 that the format holds.
    static bool append(std::string& out, Moment moment, std::int32_t minutes);
};

} // namespace hourglen
