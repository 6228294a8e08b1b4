// Reads one project file of a million records three ways: only the bytes and
// their line ends (the floor any reader stands on), a project's load, and
// getTimeSince.

#include "core/Project.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace hourglen;

constexpr int recordCount = 1000000;

std::string projectsDir;
const std::string fileName = "Bench.csv";

// Periods of a working life: a few a day, some begun at midnight, in time
// order, with minute counts of one to three digits.
std::string makeRecords() {
    std::string content;
    content.reserve(static_cast<std::size_t>(recordCount) * 27);
    double day = 36526.0;
    std::uint32_t state = 12345;
    for (int i = 0; i < recordCount; ++i) {
        state = state * 1103515245u + 12345u;
        const int second = static_cast<int>(state >> 8) % 86400;
        const int minutes = static_cast<int>(state >> 4) % 600;
        const double moment = i % 50 == 0 ? day : day + second / 86400.0;
        RecordWriter::append(content, Moment(moment), minutes);
        if (i % 4 == 3) {
            day += 1.0;
        }
    }
    return content;
}

void readAndCountLineEnds(benchmark::State& state) {
    LocalFileSystem files;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // A fresh string each time, as load and getTimeSince read into: one
        // kept from run to run would spare this side the allocation and the
        // first touch of its pages that the other side pays.
        std::string content;
        if (!files.readFile(projectsDir + fileName, content).ok()) {
            state.SkipWithError("read failed");
            break;
        }
        const auto lines = std::count(content.begin(), content.end(), '\n');
        benchmark::DoNotOptimize(lines);
        bytes = static_cast<std::int64_t>(content.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void load(benchmark::State& state) {
    LocalFileSystem files;
    std::int32_t total = 0;
    for (auto _ : state) {
        Project project(files);
        benchmark::DoNotOptimize(project.load(projectsDir, fileName));
        total = project.getTime();
        benchmark::DoNotOptimize(total);
    }
    state.counters["records"] = recordCount;
}

void getTimeSince(benchmark::State& state) {
    LocalFileSystem files;
    Project project(files);
    benchmark::DoNotOptimize(project.load(projectsDir, fileName));
    // Half of the records lie after this day.
    const Moment from(36526.0 + recordCount / 8.0);
    for (auto _ : state) {
        std::int32_t sum = 0;
        if (!project.getTimeSince(from, sum).ok()) {
            state.SkipWithError("getTimeSince failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = recordCount;
}

BENCHMARK(readAndCountLineEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Unit(benchmark::kMillisecond);
BENCHMARK(getTimeSince)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hourglen-bench-" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    projectsDir = (dir / "").string();

    LocalFileSystem files;
    const std::string content = makeRecords();
    if (!files.writeFile(projectsDir + fileName, content, FileSystem::WriteMode::Truncate).ok()) {
        std::cerr << "Could not write the project file\n";
        return 1;
    }
    std::cout << "Project file: " << recordCount << " records, " << content.size() << " bytes\n";

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
