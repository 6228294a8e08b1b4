// SPDX-License-Identifier: MIT
#include "core/RegionRead.h"
#include "core/LineSplit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hourglen {
namespace {

// A file held in memory that gives itself in pieces of `pieceBytes`, and fails
// every read that starts at or after `failFrom`.
class TextFile final : public FileSystem::OpenFile {
public:
    TextFile(std::string text, std::size_t pieceBytes, std::uint64_t failFrom = UINT64_MAX)
        : text_(std::move(text)), pieceBytes_(pieceBytes), failFrom_(failFrom) {}

    std::uint64_t size() const override { return text_.size(); }

    Status readFrom(std::uint64_t offset, const FileSystem::ChunkSink& sink) const override {
        if (offset >= failFrom_) {
            return Status::failure(Text::asIs("read at " + std::to_string(offset)));
        }
        for (std::size_t at = offset; at < text_.size(); at += pieceBytes_) {
            if (!sink(std::string_view(text_).substr(at, pieceBytes_))) {
                break;
            }
        }
        return Status::success();
    }

private:
    std::string text_;
    std::size_t pieceBytes_;
    std::uint64_t failFrom_;
};

std::vector<std::string> regionsOf(const TextFile& file, std::size_t count) {
    std::vector<std::string> regions(count);
    std::mutex mutex;
    const Status read = readInRegions(file, count, [&](std::size_t k, std::string_view piece) {
        const std::lock_guard lock(mutex);
        regions.at(k).append(piece);
        return true;
    });
    EXPECT_TRUE(read.ok()) << read.reason();
    return regions;
}

TEST(RegionRead, RegionsAreWholeLinesThatMakeUpTheFile) {
    const std::string texts[] = {
        "a\nb\nc\n",
        "#2008-08-13#,5\r\n#2008-08-14#,2\r\n#2008-08-15#,1",
        "\n\n\n\n",
        "\r\n\r\n\r\n",
        // CR alone ends lines too, but regions part only after an LF.
        "a\rb\rc\rd\r",
        "abcdef",
        "long line without an end, then\nshort\n",
        "x\r\ny\r\n\r\nz",
        "\n",
        "",
    };
    for (const std::string& text : texts) {
        for (std::size_t piece : {1, 2, 3, 7, 64}) {
            for (std::size_t count = 1; count <= text.size() + 2; ++count) {
                SCOPED_TRACE(::testing::Message() << '"' << text << "\" in pieces of " << piece
                                                  << ", " << count << " regions");
                const std::vector<std::string> regions = regionsOf(TextFile(text, piece), count);
                std::string joined;
                for (const std::string& region : regions) {
                    joined += region;
                }
                EXPECT_EQ(joined, text);
                // Each region starts where a line starts, as every reader
                // cuts lines, so no reader of a region sees another line.
                std::vector<std::size_t> lineStarts{0};
                for (LineCursor cursor(text); !cursor.atEnd();) {
                    lineStarts.push_back(cursor.next().end);
                }
                std::size_t start = 0;
                for (const std::string& region : regions) {
                    EXPECT_NE(std::find(lineStarts.begin(), lineStarts.end(), start),
                              lineStarts.end())
                        << start;
                    start += region.size();
                }
                // Every region but the last that holds anything ends after an
                // LF, so no line and no CR LF is split.
                const auto last = std::find_if(regions.rbegin(), regions.rend(),
                                               [](const std::string& r) { return !r.empty(); });
                for (auto r = regions.begin(); last != regions.rend() && r != last.base() - 1;
                     ++r) {
                    if (!r->empty()) {
                        EXPECT_EQ(r->back(), '\n');
                    }
                }
            }
        }
    }
}

TEST(RegionRead, ALongFileIsSpreadOverItsRegions) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "#2008-08-13#,5\r\n";
    }
    const std::vector<std::string> regions = regionsOf(TextFile(text, 100), 4);
    for (const std::string& region : regions) {
        EXPECT_GT(region.size(), text.size() / 4 - 20);
        EXPECT_LT(region.size(), text.size() / 4 + 20);
    }
}

TEST(RegionRead, TheFirstFailureInFileOrderIsReturned) {
    const std::string text = "a\nb\nc\nd\ne\nf\ng\nh\n";
    // Reads from the third region's start on fail: the third is named.
    const Status read =
        readInRegions(TextFile(text, 3, 7), 4, [](std::size_t, std::string_view) { return true; });
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.reason(), "read at 7");
}

} // namespace
} // namespace hourglen
