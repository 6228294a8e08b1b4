// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"
#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace hourglen {

// A project file at least twice this long is loaded in regions of about this
// size, read at once.
constexpr std::uint64_t loadRegionBytes = 1024 * 1024;
// More regions than this only cost their set-up.
constexpr std::size_t mostLoadRegions = 64;

// The regions a file of `size` bytes is loaded in: one for a short file.
constexpr std::size_t loadRegionsOf(std::uint64_t size) {
    const std::uint64_t regions = size / loadRegionBytes;
    return static_cast<std::size_t>(regions < 1                 ? 1
                                    : regions > mostLoadRegions ? mostLoadRegions
                                                                : regions);
}

// Takes a piece of region `region`'s bytes; false stops that region's reading.
using RegionSink = std::function<bool(std::size_t region, std::string_view piece)>;

// Reads `file` as `count` regions of whole lines, all at once, on as many
// threads as the machine has cores. The regions follow one another without a
// gap; each but the last ends just after an LF, the last at the file's end. An
// LF ends a line in every form of line end (LineSplit.h), alone or after a CR,
// so each region starts where a line starts and no line end is ever split. A
// stretch without any LF belongs to the region it starts in, which leaves the
// regions after it empty. Pieces of one region come in order, on one thread.
// Returns the failure of the first region, in file order, whose reading
// failed.
Status readInRegions(const FileSystem::OpenFile& file, std::size_t count, const RegionSink& sink);

// Reads region `region` alone, of the `count` that readInRegions makes, on
// the calling thread.
Status readOneRegion(const FileSystem::OpenFile& file, std::size_t count, std::size_t region,
                     const FileSystem::ChunkSink& sink);

} // namespace hourglen
