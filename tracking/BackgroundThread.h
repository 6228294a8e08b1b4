// SPDX-License-Identifier: MIT
#pragma once

#include "Background.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace hourglen {

// The Background of the running program: one thread kept for the program's
// life does the work, one piece after another, and its calls reach the
// caller's thread through its event loop.
class BackgroundThread final : public QObject, public Background {
public:
    // One frame: work done sooner shows its result before anything else.
    static constexpr std::chrono::milliseconds frame{16};

    explicit BackgroundThread(QObject* parent = nullptr);
    // Waits for the work under way; work not yet begun, and every call not
    // yet delivered, is dropped.
    ~BackgroundThread() override;

    void run(std::function<void()> work, std::function<void()> landed,
             std::function<void()> outlasted) override;

private:
    struct Piece {
        std::uint64_t number = 0;
        std::function<void()> work;
        std::function<void()> landed;
    };
    void serve();
    void frameOver();

    std::mutex mutex_;
    std::condition_variable changed_;
    // The newest piece not yet begun.
    std::optional<Piece> waiting_;
    std::uint64_t handedIn_ = 0;
    // The number of the last piece that has run.
    std::uint64_t done_ = 0;
    bool stopping_ = false;
    // In the caller's thread only: the newest piece's frame, and what it
    // runs when the piece outlasts it.
    QTimer frameTimer_;
    std::function<void()> outlasted_;
    std::thread thread_;
};

} // namespace hourglen
