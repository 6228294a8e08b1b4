// SPDX-License-Identifier: MIT
#include "tracking/SinceTotals.h"

#include "platform/LocalFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace hourglen {
namespace {

// The window's reading in the background and a command in the window's
// thread may ask at the same time, while projects are deleted: each answer
// is that of the files, and the kept minutes stay whole.
TEST(SinceTotalsTest, AskersAtOnceEachGetTheFilesAnswer) {
    TempDir dir;
    LocalFileSystem disk;
    std::vector<Project> projects;
    for (int i = 0; i < 64; ++i) {
        const std::string name = std::string("P").append(std::to_string(i)).append(".csv");
        std::ofstream(nativePath(dir.path() + name), std::ios::binary)
            << "#2026-02-01 09:00:00#," << i << "\r\n#2026-03-01 09:00:00#," << 10 * i << "\r\n";
        // Written long before, so that its reading is kept.
        std::filesystem::last_write_time(nativePath(dir.path() + name),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(1));
        Project project(disk);
        ASSERT_TRUE(project.load(dir.path(), name).ok());
        projects.push_back(project);
    }
    std::vector<const Project*> asked;
    for (const Project& project : projects) {
        asked.push_back(&project);
    }
    SinceTotals totals(disk);
    const Moment from = Moment::fromCivil({2026, 2, 15});
    const auto ask = [&] {
        for (int round = 0; round < 200; ++round) {
            const std::vector<SinceTotals::Minutes> minutes = totals.since(asked, from);
            for (std::size_t i = 0; i < minutes.size(); ++i) {
                ASSERT_TRUE(minutes[i].read.ok());
                ASSERT_EQ(minutes[i].sum, 10 * static_cast<int>(i));
            }
        }
    };
    // A third forgets every file again and again, so that the others put
    // them back at once.
    std::thread other(ask);
    std::thread forgetting([&] {
        for (int round = 0; round < 200; ++round) {
            for (const Project& project : projects) {
                totals.forget(project.fileName());
            }
        }
    });
    ask();
    other.join();
    forgetting.join();
}

} // namespace
} // namespace hourglen
