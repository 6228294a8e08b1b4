// SPDX-License-Identifier: MIT
// The tray's cost by the number of projects: filling its menu at start-up, and
// the menu's first opening (its entries laid out and drawn), on Qt's offscreen
// platform.

#include "shell/ImageList.h"
#include "tray/TrayIcon.h"

#include <benchmark/benchmark.h>

#include <QMenu>
#include <QSystemTrayIcon>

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
    tray->addTrayIcon();
    return tray;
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
BENCHMARK(BM_FillMenu)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_FirstOpening(benchmark::State& state) {
    const ImageList images;
    for (auto _ : state) {
        state.PauseTiming();
        auto tray = filledTray(images, static_cast<int>(state.range(0)));
        QMenu* menu = tray->findChild<QSystemTrayIcon*>()->contextMenu();
        state.ResumeTiming();
        menu->popup(QPoint(0, 0));
        menu->repaint();
        state.PauseTiming();
        menu->hide();
        tray.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpening)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hourglen
