// SPDX-License-Identifier: MIT
#include "RegionRead.h"

#include "ParallelFor.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace hourglen {

namespace {

constexpr std::uint64_t noEnd = std::numeric_limits<std::uint64_t>::max();

// Reads one region. Region k nominally starts at `from`, and it ends just
// after the first LF at or after the next region's nominal start less one
// (`endSearch`), so that both sides find the same boundary.
Status readRegion(const FileSystem::OpenFile& file, std::size_t region, std::uint64_t from,
                  std::uint64_t endSearch, const RegionSink& sink) {
    // The first region starts at the file's start; any other just after the
    // first LF at or after one byte before its nominal start.
    bool seeking = from > 0;
    std::uint64_t position = seeking ? from - 1 : 0;
    return file.readFrom(position, [&](std::string_view piece) {
        const std::uint64_t pieceStart = position;
        position += piece.size();
        if (seeking) {
            const std::size_t lf = piece.find('\n');
            if (lf == std::string_view::npos) {
                // No LF before the next region's boundary leaves this one empty.
                return position <= endSearch;
            }
            if (pieceStart + lf >= endSearch) {
                return false;
            }
            seeking = false;
            piece.remove_prefix(lf + 1);
        }
        const std::uint64_t here = position - piece.size();
        if (endSearch != noEnd && position > endSearch) {
            const std::size_t searchFrom =
                endSearch > here ? static_cast<std::size_t>(endSearch - here) : 0;
            const std::size_t lf = piece.find('\n', searchFrom);
            if (lf != std::string_view::npos) {
                sink(region, piece.substr(0, lf + 1));
                return false;
            }
        }
        return piece.empty() || sink(region, piece);
    });
}

// Every region but the first starts at least one byte in.
std::size_t regionCount(std::uint64_t size, std::size_t count) {
    return static_cast<std::size_t>(
        std::clamp<std::uint64_t>(count, 1, std::max<std::uint64_t>(size, 1)));
}

Status readRegionOf(const FileSystem::OpenFile& file, std::size_t count, std::size_t k,
                    const RegionSink& sink) {
    const std::uint64_t size = file.size();
    const std::uint64_t from = size / count * k;
    const std::uint64_t endSearch = k + 1 < count ? size / count * (k + 1) - 1 : noEnd;
    return readRegion(file, k, from, endSearch, sink);
}

} // namespace

Status readInRegions(const FileSystem::OpenFile& file, std::size_t count, const RegionSink& sink) {
    count = regionCount(file.size(), count);
    std::vector<Status> outcomes(count, Status::success());
    forEachInParallel(count,
                      [&](std::size_t k) { outcomes[k] = readRegionOf(file, count, k, sink); });
    for (Status& outcome : outcomes) {
        if (!outcome.ok()) {
            return outcome;
        }
    }
    return Status::success();
}

Status readOneRegion(const FileSystem::OpenFile& file, std::size_t count, std::size_t region,
                     const FileSystem::ChunkSink& sink) {
    return readRegionOf(file, regionCount(file.size(), count), region,
                        [&](std::size_t, std::string_view piece) { return sink(piece); });
}

} // namespace hourglen
