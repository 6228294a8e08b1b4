// SPDX-License-Identifier: MIT
#include "ReportCsv.h"

namespace hourglen {

namespace {

std::string figure(std::int64_t minutes, FigureUnit unit) {
    return unit == FigureUnit::Minutes ? std::to_string(minutes) : formatDecimalHours(minutes);
}

} // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string reportCsv(const Report& report, const std::vector<std::string>& titles,
                      FigureUnit unit) {
    std::string csv = "From,To";
    for (const std::string& title : titles) {
        csv += ',';
        csv += csvField(title);
    }
    csv += ",Total\r\n";
    for (std::size_t period = 0; period < report.periodCount(); ++period) {
        csv += isoDate(report.period(period).first);
        csv += ',';
        csv += isoDate(report.period(period).last);
        for (std::size_t project = 0; project < report.projectCount(); ++project) {
            csv += ',';
            csv += figure(report.minutes(period, project), unit);
        }
        csv += ',';
        csv += figure(report.periodTotal(period), unit);
        csv += "\r\n";
    }
    csv += "Total,";
    for (std::size_t project = 0; project < report.projectCount(); ++project) {
        csv += ',';
        csv += figure(report.projectTotal(project), unit);
    }
    csv += ',';
    csv += figure(report.total(), unit);
    csv += "\r\n";
    return csv;
}

} // namespace hourglen
