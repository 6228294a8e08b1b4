// SPDX-License-Identifier: MIT
// The tray's cost by the number of projects: filling its menu at start-up, and
// the menu's first opening (its entries laid out and drawn), on Qt's offscreen
// platform. Time is the wall clock, CPU the processor time of every thread of
// the process.

#include "shell/ImageList.h"
#include "tray/TrayIcon.h"

#include <benchmark/benchmark.h>

#include <QMenu>
#include <QSystemTrayIcon>

#include <malloc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace hourglen {
namespace {

std::unique_ptr<TrayIcon> filledTray(const ImageList& images, int entries) {
    auto tray = std::make_unique<TrayIcon>(images);
    std::vector<TrayEntry> made;
    for (int i = 0; i < entries; ++i) {
        made.push_back(
            {ProjectId{static_cast<std::uint32_t>(i + 1)}, QStringLiteral("Project %1").arg(i)});
    }
    tray->addEntries(made);
    // A project is active, as it is while the user works.
    if (entries > 0) {
        tray->showTray({TrayState::Active, QStringLiteral("Project active"),
                        ProjectId{static_cast<std::uint32_t>(entries / 2)}});
    }
    tray->addTrayIcon();
    return tray;
}

// Bytes of the heap in use.
double heapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

void BM_FillMenu(benchmark::State& state) {
    const ImageList images;
    for (auto _ : state) {
        auto tray = filledTray(images, static_cast<int>(state.range(0)));
        state.PauseTiming();
        tray.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillMenu)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The heap the tray holds once its menu has opened, above what it held
// before it was made: the entries, their layout and the menu's picture. Up
// to TrayIcon::mostListedProjects the menu lists every project; beyond, the
// active one and submenus, which make their entries when they open.
void BM_FirstOpening(benchmark::State& state) {
    const ImageList images;
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapBytes();
        auto tray = filledTray(images, static_cast<int>(state.range(0)));
        QMenu* menu = tray->findChild<QSystemTrayIcon*>()->contextMenu();
        state.ResumeTiming();
        menu->popup(QPoint(0, 0));
        menu->repaint();
        state.PauseTiming();
        held = heapBytes() - before;
        menu->hide();
        tray.reset();
        state.ResumeTiming();
    }
    state.counters["heap held"] =
        benchmark::Counter(held, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_FirstOpening)
    ->Arg(TrayIcon::mostListedProjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hourglen
