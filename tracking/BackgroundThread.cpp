// SPDX-License-Identifier: MIT
#include "BackgroundThread.h"

#include <QMetaObject>
#include <utility>

namespace hourglen {

BackgroundThread::BackgroundThread(QObject* parent) : QObject(parent) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setInterval(frame);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &BackgroundThread::frameOver);
    thread_ = std::thread([this] { serve(); });
}

BackgroundThread::~BackgroundThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.reset();
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundThread::run(std::function<void()> work, std::function<void()> landed,
                           std::function<void()> outlasted) {
    outlasted_ = std::move(outlasted);
    frameTimer_.start();
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Piece{++handedIn_, std::move(work), std::move(landed)};
    }
    // Last: the work may take every core from here on.
    changed_.notify_all();
}

void BackgroundThread::frameOver() {
    bool over = false;
    {
        const std::lock_guard lock(mutex_);
        over = done_ < handedIn_;
    }
    // Once the newest piece is done, its landing is on the way.
    if (over && outlasted_) {
        outlasted_();
    }
}

void BackgroundThread::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || waiting_.has_value(); });
        if (stopping_) {
            return;
        }
        Piece piece = std::move(*waiting_);
        waiting_.reset();
        lock.unlock();
        piece.work();
        lock.lock();
        // Done before it lands, so that its frame's end never comes after.
        done_ = piece.number;
        lock.unlock();
        // Delivered in this object's thread, and dropped with the object.
        QMetaObject::invokeMethod(this, std::move(piece.landed), Qt::QueuedConnection);
        piece = {};
        lock.lock();
    }
}

} // namespace hourglen
