// SPDX-License-Identifier: MIT
// The report for 1,000 projects of 1,000 records each over all time, set
// against a plain read of the same files: its figures alone, the window on
// screen (offscreen platform) with its table and chart, and a change of the
// grouping, which works on what was read and reads no file. Time is the wall
// clock, CPU the processor time of every thread of the process.

#include "CountingFileSystem.h"
#include "GeneratedCatalogue.h"
#include "core/Report.h"
#include "platform/LocalFileSystem.h"
#include "report/ReportWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hourglen {
namespace {

constexpr int projectCount = 1000;
constexpr int recordsPerProject = 1000;

const GeneratedCatalogue& catalogue() {
    static const GeneratedCatalogue instance(projectCount, recordsPerProject);
    return instance;
}

class StillClock final : public Clock {
public:
    CivilTime localNow() const override { return {2022, 12, 31, 12, 0, 0}; }
};

// Runs the posted events until none is left, as the event loop would: the
// chart lays itself out, and the window is drawn, through events that others
// post on the way, and what the chart let go of is deleted (outside a running
// event loop only an explicit call deletes it).
void settle() {
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents));
}

std::vector<ReportProject> allProjects() {
    std::vector<ReportProject> projects;
    LocalFileSystem files;
    for (const std::string& name : files.listOrdinaryFiles(catalogue().dir())) {
        projects.push_back({QString::fromStdString(name.substr(0, name.size() - 4)),
                            catalogue().dir() + name, true});
    }
    return projects;
}

// The floor: every file read plainly.
void BM_PlainRead(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue();
    for (auto _ : state) {
        if (files.readPlainly() != files.bytes()) {
            state.SkipWithError("the files could not be read");
        }
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
}
BENCHMARK(BM_PlainRead)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReportFigures(benchmark::State& state) {
    const GeneratedCatalogue& files = catalogue();
    LocalFileSystem fileSystem;
    std::int64_t total = 0;
    std::vector<std::string> fileNames;
    for (const std::string& name : fileSystem.listOrdinaryFiles(files.dir())) {
        fileNames.push_back(files.dir() + name);
    }
    for (auto _ : state) {
        std::vector<DayTotals> totals;
        const std::vector<Status> read = readAllDayTotals(fileSystem, fileNames, totals);
        std::vector<const DayTotals*> pointers;
        DayRange span;
        for (std::size_t p = 0; p < totals.size(); ++p) {
            if (!read[p].ok()) {
                state.SkipWithError("a project file could not be read");
                return;
            }
            const DayRange days = totals[p].span();
            span = span.empty()
                       ? days
                       : DayRange{std::min(span.first, days.first), std::max(span.last, days.last)};
            pointers.push_back(&totals[p]);
        }
        const Report report(pointers, span, Grouping::Month, 1);
        total = report.total();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * files.bytes());
    state.SetLabel(std::to_string(total) + " minutes");
}
BENCHMARK(BM_ReportFigures)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// From the command to the window painted with its table and chart.
void BM_ReportOnScreen(benchmark::State& state) {
    const std::vector<ReportProject> projects = allProjects();
    CountingFileSystem fileSystem;
    StillClock clock;
    for (auto _ : state) {
        auto window = std::make_unique<ReportWindow>(projects, fileSystem, clock, catalogue().dir(),
                                                     [] { return QString(); });
        window->show();
        settle();
        state.PauseTiming();
        window.reset();
        settle();
        state.ResumeTiming();
    }
    state.counters["files read"] =
        benchmark::Counter(fileSystem.reads.load(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReportOnScreen)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChangeGrouping(benchmark::State& state) {
    CountingFileSystem fileSystem;
    StillClock clock;
    ReportWindow window(allProjects(), fileSystem, clock, catalogue().dir(),
                        [] { return QString(); });
    window.show();
    settle();
    const std::int64_t readsBefore = fileSystem.reads;
    bool weeks = false;
    for (auto _ : state) {
        weeks = !weeks;
        window.setGrouping(weeks ? Grouping::Week : Grouping::Month);
        settle();
    }
    if (fileSystem.reads != readsBefore) {
        state.SkipWithError("a change of grouping read the files again");
    }
    state.counters["files read"] = fileSystem.reads - readsBefore;
}
BENCHMARK(BM_ChangeGrouping)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hourglen
