// SPDX-License-Identifier: MIT
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace hourglen {

namespace {

// One call's items, on the caller's stack while it runs.
struct Job {
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    // Pool threads working on it; changed and read under the pool's lock.
    std::size_t helpers = 0;
    std::exception_ptr failed;
    std::mutex failedMutex;

    // Runs items until none is left to begin.
    void runItems() {
        try {
            for (std::size_t i = next++; i < count; i = next++) {
                (*work)(i);
            }
        } catch (...) {
            const std::lock_guard lock(failedMutex);
            if (!failed) {
                failed = std::current_exception();
            }
            next = count;
        }
    }
};

// Threads made once and kept: making a thread for every call cost more than
// the short calls' work, and each new thread's heap was set up afresh. Idle
// threads sleep on a condition and never wake by themselves.
class Pool {
public:
    Pool() {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        threads_.reserve(cores - 1);
        for (unsigned t = 1; t < cores; ++t) {
            threads_.emplace_back([this] { serve(); });
        }
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    std::size_t threadCount() const { return threads_.size(); }

    void run(Job& job) {
        std::list<Job*>::iterator queued;
        {
            const std::lock_guard lock(mutex_);
            queued = jobs_.insert(jobs_.end(), &job);
        }
        // As many threads as there are items beyond the caller's first.
        const std::size_t wanted = std::min(job.count - 1, threads_.size());
        for (std::size_t i = 0; i < wanted; ++i) {
            work_.notify_one();
        }
        job.runItems();
        std::unique_lock lock(mutex_);
        // No thread joins it from now on; those that did finish their items.
        jobs_.erase(queued);
        done_.wait(lock, [&] { return job.helpers == 0; });
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            Job* job = nullptr;
            work_.wait(lock, [&] {
                if (stopping_) {
                    return true;
                }
                for (Job* queued : jobs_) {
                    if (queued->next < queued->count) {
                        job = queued;
                        return true;
                    }
                }
                return false;
            });
            if (job == nullptr) {
                return;
            }
            ++job->helpers;
            lock.unlock();
            job->runItems();
            lock.lock();
            --job->helpers;
            if (job->helpers == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    // Calls under way, oldest first.
    std::list<Job*> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

} // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) {
        return;
    }
    Job job;
    job.work = &work;
    job.count = count;
    if (count == 1 || pool().threadCount() == 0) {
        job.runItems();
    } else {
        pool().run(job);
    }
    if (job.failed) {
        std::rethrow_exception(job.failed);
    }
}

} // namespace hourglen
