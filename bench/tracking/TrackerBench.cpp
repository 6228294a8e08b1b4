// Start-up loading and the since-date total over a catalogue of 1,000 projects
// of 1,000 records each, each set against only reading the same files.

#include "BenchDesktop.h"
#include "GeneratedCatalogue.h"
#include "platform/LocalFileSystem.h"
#include "settings/TimingSettings.h"
#include "tracking/Tracker.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace hourglen {
namespace {

constexpr int projectCount = 1000;
constexpr int recordsPerProject = 1000;

const GeneratedCatalogue& catalogue() {
    static const GeneratedCatalogue instance(projectCount, recordsPerProject);
    return instance;
}

void BM_ReadAllBytesOnly(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue();
    LocalFileSystem fileSystem;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& name : fileSystem.listOrdinaryFiles(files.dir())) {
            // A fresh string for each file, as a project's load and total read
            // into: a buffer kept from file to file would spare this side the
            // allocation that the other side pays.
            std::string content;
            if (fileSystem.readFile(files.dir() + name, content).ok()) {
                total += static_cast<std::int64_t>(content.size());
            }
        }
        if (total != files.bytes()) {
            state.SkipWithError("the files could not be read");
        }
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
}
BENCHMARK(BM_ReadAllBytesOnly)->Unit(benchmark::kMillisecond);

void BM_LoadProjects(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue();
    LocalFileSystem fileSystem;
    TimingSettings settings;
    for (auto _ : state) {
        BenchDesktop desktop;
        auto tracker =
            std::make_unique<Tracker>(desktop, desktop, fileSystem, desktop, desktop, settings);
        tracker->setProjectsDir(files.dir());
        tracker->loadProjects();
        if (desktop.rowCount() != projectCount || desktop.warnings != 0) {
            state.SkipWithError("the catalogue did not load");
            break;
        }
        state.PauseTiming();
        tracker.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
}
BENCHMARK(BM_LoadProjects)->Unit(benchmark::kMillisecond);

void BM_TotalSinceDate(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue();
    LocalFileSystem fileSystem;
    TimingSettings settings;
    BenchDesktop desktop;
    Tracker tracker(desktop, desktop, fileSystem, desktop, desktop, settings);
    tracker.setProjectsDir(files.dir());
    tracker.loadProjects();
    desktop.option = MainView::SinceOption::SinceDate;
    desktop.date = Moment::fromCivil({2021, 6, 1});
    for (auto _ : state) {
        tracker.updateTotal();
        benchmark::DoNotOptimize(desktop.total);
    }
    if (desktop.total.contains(QStringLiteral("could not be read"))) {
        state.SkipWithError("a project file could not be read");
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
    state.SetLabel(desktop.total.toStdString());
}
BENCHMARK(BM_TotalSinceDate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hourglen

BENCHMARK_MAIN();
