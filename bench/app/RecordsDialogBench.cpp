// SPDX-License-Identifier: MIT
// The records dialog on one project file of a million records: opening it
// (reading, parsing, the table's first paint) against reading the file once,
// and saving one change against writing the file once.

#include "app/RecordsDialog.h"
#include "core/Project.h"
#include "core/RecordWriter.h"
#include "platform/LocalFileSystem.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace hourglen;

constexpr int recordCount = 1000000;

std::string fileName;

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

void saveOneChange(benchmark::State& state) {
    LocalFileSystem files;
    RecordEditor editor(files);
    if (!editor.open(fileName).ok()) {
        state.SkipWithError("open failed");
        return;
    }
    const std::size_t middle = editor.lineCount() / 2;
    const Record record = editor.line(middle).record;
    std::int32_t minutes = record.minutes;
    for (auto _ : state) {
        minutes = minutes == record.minutes ? record.minutes + 1 : record.minutes;
        if (!editor.changeRecord(middle, record.moment(), minutes).ok()) {
            state.SkipWithError("change failed");
            break;
        }
    }
    state.counters["records"] = recordCount;
}

BENCHMARK(readFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(loadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(parseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(openDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(writeFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(saveOneChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

    LocalFileSystem files;
    const std::string content = makeRecords();
    if (!files.writeFile(fileName, content, FileSystem::WriteMode::Truncate).ok()) {
        std::cerr << "Could not write the project file\n";
        return 1;
    }
    std::cout << "Project file: " << recordCount << " records, " << content.size() << " bytes\n";

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
