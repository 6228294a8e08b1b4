// SPDX-License-Identifier: MIT
// Start-up loading and the since-date total over three catalogues (1,000
// projects of 1,000 records, 30,000 projects of one record, one project of
// 10,000,000 records), each set against a plain read of the same files.
// Time is the wall clock, CPU the processor time of every thread of the
// process.

#include "BenchDesktop.h"
#include "CountingFileSystem.h"
#include "GeneratedCatalogue.h"
#include "platform/LocalFileSystem.h"
#include "settings/TimingSettings.h"
#include "tracking/BackgroundThread.h"
#include "tracking/Presenter.h"
#include "tracking/Tracker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace hourglen {
namespace {

struct Shape {
    int projects;
    int records;
    int recordsPerDay;
};

constexpr Shape shapes[] = {{1000, 1000, 1}, {30000, 1, 1}, {1, 10000000, 8}};

const GeneratedCatalogue& catalogue(std::size_t shape) {
    static std::unique_ptr<GeneratedCatalogue> instances[std::size(shapes)];
    if (!instances[shape]) {
        const Shape& s = shapes[shape];
        instances[shape] =
            std::make_unique<GeneratedCatalogue>(s.projects, s.records, s.recordsPerDay);
    }
    return *instances[shape];
}

std::size_t shapeOf(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void label(benchmark::State& state) {
    const Shape& s = shapes[shapeOf(state)];
    state.SetLabel(std::to_string(s.projects) + " x " + std::to_string(s.records));
}

// The floor: every file read plainly.
void BM_PlainRead(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue(shapeOf(state));
    for (auto _ : state) {
        if (files.readPlainly() != files.bytes()) {
            state.SkipWithError("the files could not be read");
        }
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
    label(state);
}
BENCHMARK(BM_PlainRead)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_LoadProjects(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue(shapeOf(state));
    LocalFileSystem fileSystem;
    TimingSettings settings;
    for (auto _ : state) {
        BenchDesktop desktop;
        auto tracker = std::make_unique<Tracker>(desktop, desktop, desktop, desktop, fileSystem,
                                                 desktop, desktop, settings, files.dir());
        tracker->loadProjects();
        if (desktop.rowCount() != shapes[shapeOf(state)].projects || desktop.warnings != 0) {
            state.SkipWithError("the catalogue did not load");
            break;
        }
        state.PauseTiming();
        tracker.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
    label(state);
}
BENCHMARK(BM_LoadProjects)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A catalogue loaded with every row selected (Ctrl+A) and the since option
// chosen. The files of a total are read in the calling thread, or as in the
// program, on the background thread.
struct SinceScene {
    explicit SinceScene(std::size_t shape, bool inBackground = false)
        : tracker(desktop, desktop, desktop,
                  inBackground ? static_cast<Background&>(background) : desktop, files, desktop,
                  desktop, settings, catalogue(shape).dir()) {
        tracker.loadProjects();
        desktop.date = Moment::fromCivil({2021, 6, 1});
    }

    BenchDesktop desktop;
    CountingFileSystem files;
    TimingSettings settings;
    BackgroundThread background;
    Tracker tracker;
};

// The first since-date figure: every file is read.
void BM_TotalSinceDateFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<SinceScene>(shapeOf(state));
        scene->desktop.option = MainView::SinceOption::SinceDate;
        state.ResumeTiming();
        scene->tracker.updateTotal();
        benchmark::DoNotOptimize(scene->desktop.total);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * catalogue(shapeOf(state)).bytes());
    label(state);
}
BENCHMARK(BM_TotalSinceDateFirst)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The processor time of the calling thread alone.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The first since-date figure as the window gets it: the files are read on
// the background thread. Time is how long updateTotal holds the calling
// thread: "held p99" and "longest held" of those times, "held CPU" the
// calling thread's own processor time in it (the rest is the system giving
// the processor to other threads). "landed" is the time from the event to
// the figure shown through the event loop, "said reading" the share of
// figures that outlasted their frame and said so first.
void BM_TotalSinceDateFirstInTheWindow(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    std::vector<double> held;
    double heldCpu = 0;
    double landed = 0;
    std::int64_t saidReading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<SinceScene>(shapeOf(state), true);
        scene->desktop.option = MainView::SinceOption::SinceDate;
        const QString before = scene->desktop.total;
        state.ResumeTiming();
        const double cpu = threadCpuMs();
        const Clock::time_point begin = Clock::now();
        scene->tracker.updateTotal();
        const Clock::time_point returned = Clock::now();
        heldCpu += threadCpuMs() - cpu;
        state.PauseTiming();
        bool reading = false;
        while (scene->desktop.total == before ||
               scene->desktop.total == Presenter::totalBeingRead()) {
            reading = reading || scene->desktop.total == Presenter::totalBeingRead();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        landed += ms(Clock::now() - begin);
        held.push_back(ms(returned - begin));
        saidReading += reading ? 1 : 0;
        if (scene->desktop.total.contains(QStringLiteral("could not be read"))) {
            state.SkipWithError("a project file could not be read");
        }
        scene.reset();
        state.ResumeTiming();
    }
    std::sort(held.begin(), held.end());
    const auto runs = static_cast<double>(state.iterations());
    state.counters["held p99 ms"] = held[held.size() * 99 / 100];
    state.counters["longest held ms"] = held.back();
    state.counters["held CPU ms"] = heldCpu / runs;
    state.counters["landed ms"] = landed / runs;
    state.counters["said reading"] = static_cast<double>(saidReading) / runs;
    label(state);
}
// The timed part is the short hold of the calling thread, while each
// iteration loads its catalogue untimed: a count of iterations, rather than
// a time to fill, keeps the run to seconds.
BENCHMARK(BM_TotalSinceDateFirstInTheWindow)
    ->DenseRange(0, 2)
    ->Iterations(30)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Ctrl+A again, or any figure after the first, over files that have not
// changed: one look at each file and no read.
void BM_TotalSinceDateUnchanged(benchmark::State& state) {
    SinceScene scene(shapeOf(state));
    scene.desktop.option = MainView::SinceOption::SinceDate;
    scene.tracker.updateTotal();
    const std::int64_t reads = scene.files.reads;
    const std::int64_t stamps = scene.files.stamps;
    for (auto _ : state) {
        scene.tracker.updateTotal();
        benchmark::DoNotOptimize(scene.desktop.total);
    }
    if (scene.desktop.total.contains(QStringLiteral("could not be read"))) {
        state.SkipWithError("a project file could not be read");
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["reads"] = static_cast<double>(scene.files.reads - reads) / runs;
    state.counters["stamps"] = static_cast<double>(scene.files.stamps - stamps) / runs;
    label(state);
}
BENCHMARK(BM_TotalSinceDateUnchanged)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Clicking back and forth between the two options over unchanged files.
void BM_OptionClicksUnchanged(benchmark::State& state) {
    SinceScene scene(shapeOf(state));
    scene.desktop.option = MainView::SinceOption::SinceDate;
    scene.tracker.sinceOptionChosen(MainView::SinceOption::SinceDate);
    const std::int64_t reads = scene.files.reads;
    for (auto _ : state) {
        scene.desktop.option = MainView::SinceOption::AllRecords;
        scene.tracker.sinceOptionChosen(MainView::SinceOption::AllRecords);
        scene.desktop.option = MainView::SinceOption::SinceDate;
        scene.tracker.sinceOptionChosen(MainView::SinceOption::SinceDate);
        benchmark::DoNotOptimize(scene.desktop.total);
    }
    state.counters["reads"] =
        static_cast<double>(scene.files.reads - reads) / static_cast<double>(state.iterations());
    label(state);
}
BENCHMARK(BM_OptionClicksUnchanged)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hourglen

int main(int argc, char** argv) {
    // A figure read in the background lands through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
