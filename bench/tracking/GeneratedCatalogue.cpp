// SPDX-License-Identifier: MIT
#include "GeneratedCatalogue.h"

#include "core/Moment.h"
#include "platform/LocalFileSystem.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace hourglen {

GeneratedCatalogue::GeneratedCatalogue(int projects, int recordsPerProject, int recordsPerDay) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto root =
        std::filesystem::temp_directory_path() / ("hourglen-bench-" + std::to_string(stamp));
    root_ = root.string();
    dir_ = (root / "projects" / "").string();
    std::filesystem::create_directories(dir_);

    // From 2020-01-01 on, at times of day that vary between records and
    // projects, in time order within each day.
    const double firstDay = Moment::fromCivil({2020, 1, 1}).days();
    std::string content;
    for (int p = 0; p < projects; ++p) {
        content.clear();
        for (int r = 0; r < recordsPerProject; ++r) {
            const CivilTime day = Moment(firstDay + r / recordsPerDay).toCivil();
            const int slot = 86400 / recordsPerDay;
            const auto spread = (std::int64_t{p} * 7919 + std::int64_t{r} * 104729) % slot;
            const int second = (r % recordsPerDay) * slot + static_cast<int>(spread);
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
        const std::string path = dir_ + "Project " + std::to_string(p) + ".csv";
        std::ofstream(path, std::ios::binary) << content;
        bytes_ += static_cast<std::int64_t>(content.size());
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                                   std::chrono::hours(1));
    }
}

GeneratedCatalogue::~GeneratedCatalogue() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

std::int64_t GeneratedCatalogue::readPlainly() const {
    LocalFileSystem fileSystem;
    std::vector<char> buffer(1 << 16);
    std::int64_t total = 0;
    for (const std::string& name : fileSystem.listOrdinaryFiles(dir_)) {
        std::FILE* file = std::fopen((dir_ + name).c_str(), "rb");
        if (file == nullptr) {
            continue;
        }
        std::size_t got;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
            total += static_cast<std::int64_t>(got);
        }
        std::fclose(file);
    }
    return total;
}

} // namespace hourglen
