// SPDX-License-Identifier: MIT
// The records dialog on one project file of a million records: opening it
// (reading, parsing, the table's first paint) against reading the file once,
// and saving one change against writing the file once.
// Time is the wall clock, CPU the processor time of every thread of the
// process. With HOURGLEN_BENCH_MEMORY=1 the run also tells memory, against
// the file's size: "held/file" is the heap that the open dialog holds (or
// that the saves leave held), "peak/file" the most the process's resident
// memory grew while it opened (or saved), as /proc tells it. For that the
// allocator gives every large block back to the system when it is freed,
// which costs time: that run's times are not the figures.

#include "app/RecordsDialog.h"
#include "core/Project.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace hourglen;

constexpr int recordCount = 1000000;

std::string fileName;
double fileBytes = 0;
bool memoryTold = false;

// Bytes of the heap in use, large blocks of their own included.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A field of /proc/self/status, in bytes.
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// How far the resident memory grows above what it is now while `work` runs:
// the kernel's high-water mark is set back to the present first.
template <typename Work> double peakGrowth(Work work) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusBytes("VmRSS");
    work();
    return statusBytes("VmHWM") - before;
}

// A few periods a day over a working life, in time order.
std::string makeRecords() {
    std::string content;
    content.reserve(static_cast<std::size_t>(recordCount) * 27);
    double day = 36526.0;
    std::uint32_t state = 12345;
    for (int i = 0; i < recordCount; ++i) {
        state = state * 1103515245u + 12345u;
        const int second = static_cast<int>(state >> 8) % 86400;
        const int minutes = static_cast<int>(state >> 4) % 600;
        RecordWriter::append(content, Moment(day + second / 86400.0), minutes);
        if (i % 4 == 3) {
            day += 1.0;
        }
    }
    return content;
}

void readFileOnce(benchmark::State& state) {
    LocalFileSystem files;
    for (auto _ : state) {
        std::string content;
        if (!files.readFile(fileName, content).ok()) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(content.data());
    }
}

void loadProject(benchmark::State& state) {
    LocalFileSystem files;
    const std::filesystem::path path(fileName);
    const std::string dir = (path.parent_path() / "").string();
    for (auto _ : state) {
        Project project(files);
        benchmark::DoNotOptimize(project.load(dir, path.filename().string()));
        benchmark::DoNotOptimize(project.totalMinutes());
    }
}

void parseRecords(benchmark::State& state) {
    LocalFileSystem files;
    for (auto _ : state) {
        RecordEditor editor(files);
        if (!editor.open(fileName).ok()) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(editor.lineCount());
    }
}

void openDialog(benchmark::State& state) {
    LocalFileSystem files;
    for (auto _ : state) {
        RecordEditor editor(files);
        if (!editor.open(fileName).ok()) {
            state.SkipWithError("open failed");
            break;
        }
        RecordsDialog dialog(editor, QStringLiteral("Bench"), Separators{});
        dialog.show();
        // Until the table has painted its first rows.
        dialog.table()->viewport()->repaint();
        benchmark::DoNotOptimize(dialog.table()->model()->rowCount());
    }
    state.counters["records"] = recordCount;
    if (!memoryTold) {
        return;
    }
    // Once more, outside the timing, for the memory it takes.
    double held = 0;
    const double peak = peakGrowth([&] {
        const double before = heapBytes();
        RecordEditor editor(files);
        if (!editor.open(fileName).ok()) {
            return;
        }
        RecordsDialog dialog(editor, QStringLiteral("Bench"), Separators{});
        dialog.show();
        dialog.table()->viewport()->repaint();
        held = heapBytes() - before;
    });
    state.counters["held/file"] = held / fileBytes;
    state.counters["peak/file"] = peak / fileBytes;
}

void writeFileOnce(benchmark::State& state) {
    LocalFileSystem files;
    std::string content;
    if (!files.readFile(fileName, content).ok()) {
        state.SkipWithError("read failed");
        return;
    }
    const std::string copy = fileName + ".copy";
    for (auto _ : state) {
        if (!files.writeFile(copy, content, FileSystem::WriteMode::Truncate).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    // A copy left behind in the benchmark's own folder does no harm.
    ignoreFailure(files.removeFile(copy));
}

// Each save but the first follows the editor's own write, which a stamp
// cannot vouch for: the file is compared byte by byte under the appends'
// lock, the slower way.
void saveOneChange(benchmark::State& state) {
    LocalFileSystem files;
    RecordEditor editor(files);
    if (!editor.open(fileName).ok()) {
        state.SkipWithError("open failed");
        return;
    }
    const double before = heapBytes();
    const std::size_t middle = editor.lineCount() / 2;
    const Record record = editor.line(middle).record;
    std::int32_t minutes = record.minutes;
    double peak = 0;
    for (auto _ : state) {
        minutes = minutes == record.minutes ? record.minutes + 1 : record.minutes;
        const bool first = peak == 0;
        if (first) {
            state.PauseTiming();
            std::ofstream("/proc/self/clear_refs") << "5";
            state.ResumeTiming();
        }
        const double rss = first ? statusBytes("VmRSS") : 0;
        if (!editor.changeRecord(middle, record.moment(), minutes).ok()) {
            state.SkipWithError("change failed");
            break;
        }
        if (first) {
            peak = std::max(1.0, statusBytes("VmHWM") - rss);
        }
    }
    state.counters["records"] = recordCount;
    if (memoryTold) {
        state.counters["held/file"] = (heapBytes() - before) / fileBytes;
        state.counters["peak/file"] = peak / fileBytes;
    }
}

// The first save after opening a file that had lain unwritten for a while:
// its stamp vouches for it under the appends' lock, and it is not read again.
void saveSettledFile(benchmark::State& state) {
    LocalFileSystem files;
    std::int32_t minutes = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::last_write_time(fileName, std::filesystem::file_time_type::clock::now() -
                                                       std::chrono::hours(1));
        auto editor = std::make_unique<RecordEditor>(files);
        if (!editor->open(fileName).ok()) {
            state.SkipWithError("open failed");
            break;
        }
        const std::size_t middle = editor->lineCount() / 2;
        const Record record = editor->line(middle).record;
        minutes = minutes == record.minutes ? record.minutes + 1 : record.minutes;
        const bool first = peak == 0;
        if (first) {
            std::ofstream("/proc/self/clear_refs") << "5";
        }
        const double rss = first ? statusBytes("VmRSS") : 0;
        state.ResumeTiming();
        if (!editor->changeRecord(middle, record.moment(), minutes).ok()) {
            state.SkipWithError("change failed");
            break;
        }
        state.PauseTiming();
        if (first) {
            peak = std::max(1.0, statusBytes("VmHWM") - rss);
        }
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = recordCount;
    if (memoryTold) {
        state.counters["peak/file"] = peak / fileBytes;
    }
}

BENCHMARK(readFileOnce)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadProject)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(parseRecords)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openDialog)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(writeFileOnce)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(saveOneChange)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(saveSettledFile)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    memoryTold = qEnvironmentVariableIntValue("HOURGLEN_BENCH_MEMORY") == 1;
    if (memoryTold) {
        // Every large block straight from the system and back to it when
        // freed, rather than kept by the allocator for reuse, so that the
        // resident memory's high-water mark tells what each step takes.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hourglen-bench-" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    fileName = (dir / "Bench.csv").string();

    {
        LocalFileSystem files;
        const std::string content = makeRecords();
        if (!files.writeFile(fileName, content, FileSystem::WriteMode::Truncate).ok()) {
            std::cerr << "Could not write the project file\n";
            return 1;
        }
        fileBytes = static_cast<double>(content.size());
        std::cout << "Project file: " << recordCount << " records, " << content.size()
                  << " bytes\n";
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
