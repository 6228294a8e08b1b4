#include "GeneratedCatalogue.h"

#include "core/Moment.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace hourglen {

GeneratedCatalogue::GeneratedCatalogue(int projects, int recordsPerProject) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto root =
        std::filesystem::temp_directory_path() / ("hourglen-bench-" + std::to_string(stamp));
    root_ = root.string();
    dir_ = (root / "projects" / "").string();
    std::filesystem::create_directories(dir_);

    // One record a day from 2020-01-01 on, at times of day that vary between
    // records and projects.
    const double firstDay = Moment::fromCivil({2020, 1, 1}).days();
    std::string content;
    for (int p = 0; p < projects; ++p) {
        content.clear();
        for (int r = 0; r < recordsPerProject; ++r) {
            const CivilTime day = Moment(firstDay + r).toCivil();
            const int second = (p * 7919 + r * 104729) % 86400;
            const int minutes = (p + r) % 240;
            char line[64];
            // Midnight is written as the date alone, as the program writes it.
            if (second == 0) {
                std::snprintf(line, sizeof line, "#%04d-%02d-%02d#,%d\r\n", day.year, day.month,
                              day.day, minutes);
            } else {
                std::snprintf(line, sizeof line, "#%04d-%02d-%02d %02d:%02d:%02d#,%d\r\n", day.year,
                              day.month, day.day, second / 3600, second / 60 % 60, second % 60,
                              minutes);
            }
            content += line;
        }
        std::ofstream(dir_ + "Project " + std::to_string(p) + ".csv", std::ios::binary) << content;
        bytes_ += static_cast<std::int64_t>(content.size());
    }
}

GeneratedCatalogue::~GeneratedCatalogue() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

} // namespace hourglen
