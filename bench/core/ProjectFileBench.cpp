// SPDX-License-Identifier: MIT
// Reads one project file of a million records: a plain read of its bytes (the
// floor any reader stands on), a project's load, minutesSince, and the index
// that a since-date total keeps of an unchanged file.
// Time is the wall clock, CPU the processor time of every thread of the
// process.

#include "core/Project.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

// The floor: open, read and close the file with the C library into one
// reused buffer, nothing else.
void plainRead(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen((projectsDir + fileName).c_str(), "rb");
        if (file == nullptr) {
            state.SkipWithError("read failed");
            break;
        }
        bytes = 0;
        std::size_t got;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
            bytes += static_cast<std::int64_t>(got);
        }
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void load(benchmark::State& state) {
    LocalFileSystem files;
    std::int32_t total = 0;
    for (auto _ : state) {
        Project project(files);
        benchmark::DoNotOptimize(project.load(projectsDir, fileName));
        total = project.totalMinutes();
        benchmark::DoNotOptimize(total);
    }
    state.counters["records"] = recordCount;
}

void minutesSince(benchmark::State& state) {
    LocalFileSystem files;
    Project project(files);
    benchmark::DoNotOptimize(project.load(projectsDir, fileName));
    // Half of the records lie after this day.
    const Moment from(36526.0 + recordCount / 8.0);
    for (auto _ : state) {
        std::int32_t sum = 0;
        if (!project.minutesSince(from, sum).ok()) {
            state.SkipWithError("minutesSince failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = recordCount;
}

BENCHMARK(plainRead)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(load)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(minutesSince)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// What a since-date total keeps of an unchanged file: built once per change
// of the file, asked at every figure.
void indexRecords(benchmark::State& state) {
    LocalFileSystem files;
    Project project(files);
    benchmark::DoNotOptimize(project.load(projectsDir, fileName));
    for (auto _ : state) {
        SinceIndex index;
        std::size_t badLines = 0;
        if (!project.indexRecords(index, badLines).ok()) {
            state.SkipWithError("indexRecords failed");
            break;
        }
        benchmark::DoNotOptimize(index.size());
    }
    state.counters["records"] = recordCount;
}

void sinceFromIndex(benchmark::State& state) {
    LocalFileSystem files;
    Project project(files);
    benchmark::DoNotOptimize(project.load(projectsDir, fileName));
    SinceIndex index;
    std::size_t badLines = 0;
    benchmark::DoNotOptimize(project.indexRecords(index, badLines));
    const Moment from(36526.0 + recordCount / 8.0);
    for (auto _ : state) {
        std::int32_t sum = 0;
        benchmark::DoNotOptimize(index.since(from, sum));
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = recordCount;
}

BENCHMARK(indexRecords)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sinceFromIndex)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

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
