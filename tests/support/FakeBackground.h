// SPDX-License-Identifier: MIT
#pragma once

#include "tracking/Background.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace hourglen {

// Work for the background runs and lands at once, as work done within a
// frame does; while `holding`, it is kept until the test lets it outlast its
// frame, or run and land.
class FakeBackground final : public Background {
public:
    void run(std::function<void()> work, std::function<void()> landed,
             std::function<void()> outlasted) override {
        if (!holding) {
            work();
            landed();
            return;
        }
        held_.push_back({std::move(work), std::move(landed), std::move(outlasted)});
    }

    // The newest kept work outlasts its frame.
    void outlast() {
        if (!held_.empty()) {
            held_.back().outlasted();
        }
    }
    // Runs the kept work in the order it came and lands each piece, as the
    // work under way and the newest after it would. The number of pieces.
    std::size_t landAll() {
        std::vector<Piece> pieces;
        pieces.swap(held_);
        for (Piece& piece : pieces) {
            piece.work();
            piece.landed();
        }
        return pieces.size();
    }

    bool holding = false;

private:
    struct Piece {
        std::function<void()> work;
        std::function<void()> landed;
        std::function<void()> outlasted;
    };
    std::vector<Piece> held_;
};

} // namespace hourglen
