// SPDX-License-Identifier: MIT
#include "core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace hourglen {
namespace {

// Every item runs once, also when items start calls of their own and when
// several threads call at once: a caller that waited on an item no thread had
// begun would hang here.
TEST(ParallelFor, EveryItemRunsOnceWhateverCallsOverlap) {
    constexpr std::size_t outer = 64;
    constexpr std::size_t inner = 50;
    std::vector<std::thread> callers;
    std::vector<std::vector<std::atomic<int>>> runs(4);
    for (auto& calls : runs) {
        calls = std::vector<std::atomic<int>>(outer * inner);
    }
    for (auto& calls : runs) {
        callers.emplace_back([&calls] {
            forEachInParallel(outer, [&](std::size_t i) {
                forEachInParallel(inner, [&](std::size_t j) { ++calls[i * inner + j]; });
            });
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (const auto& calls : runs) {
        for (const std::atomic<int>& count : calls) {
            ASSERT_EQ(count.load(), 1);
        }
    }
    forEachInParallel(0, [](std::size_t) { FAIL() << "no item to run"; });
}

TEST(ParallelFor, TheFirstFailureComesOutAndThePoolWorksOn) {
    for (int round = 0; round < 3; ++round) {
        EXPECT_THROW(forEachInParallel(1000,
                                       [&](std::size_t i) {
                                           if (i == 10) {
                                               throw std::runtime_error("item 10");
                                           }
                                       }),
                     std::runtime_error);
        std::atomic<std::size_t> sum{0};
        forEachInParallel(100, [&](std::size_t i) { sum += i; });
        EXPECT_EQ(sum.load(), 4950u);
    }
}

} // namespace
} // namespace hourglen
