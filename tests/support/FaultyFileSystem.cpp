// SPDX-License-Identifier: MIT
#include "FaultyFileSystem.h"

#include <algorithm>
#include <utility>

namespace hourglen {

FaultyFileSystem::FaultyFileSystem(FileSystem& inner) : inner_(&inner) {}

void FaultyFileSystem::failCall(Primitive primitive, int nth, std::string reason,
                                std::size_t bytesWritten) {
    const std::lock_guard lock(mutex_);
    const int callNumber = calls_[static_cast<std::size_t>(primitive)] + nth;
    planned_.push_back({primitive, callNumber, std::move(reason), bytesWritten});
}

void FaultyFileSystem::failCallAfterEffect(Primitive primitive, int nth, std::string reason) {
    const std::lock_guard lock(mutex_);
    const int callNumber = calls_[static_cast<std::size_t>(primitive)] + nth;
    planned_.push_back({primitive, callNumber, std::move(reason), 0, true});
}

Status FaultyFileSystem::afterEffect(const std::optional<PlannedFailure>& failure, Status done) {
    if (failure && done.ok()) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return done;
}

void FaultyFileSystem::beforeCall(Primitive primitive, int nth, std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    const int callNumber = calls_[static_cast<std::size_t>(primitive)] + nth;
    actions_.push_back({primitive, callNumber, std::move(action)});
}

void FaultyFileSystem::failAlways(Primitive primitive, std::string reason) {
    const std::lock_guard lock(mutex_);
    always_.push_back({primitive, 0, std::move(reason), 0});
}

void FaultyFileSystem::clearFaults() {
    const std::lock_guard lock(mutex_);
    planned_.clear();
    always_.clear();
    actions_.clear();
    stepsLeft_ = noCrash;
    crashed_ = false;
}

void FaultyFileSystem::crashAfterSteps(std::size_t steps) {
    const std::lock_guard lock(mutex_);
    stepsLeft_ = steps;
}

int FaultyFileSystem::calls(Primitive primitive) const {
    const std::lock_guard lock(mutex_);
    return calls_[static_cast<std::size_t>(primitive)];
}

std::optional<FaultyFileSystem::PlannedFailure> FaultyFileSystem::countCall(Primitive primitive) {
    std::function<void()> action;
    std::optional<PlannedFailure> found;
    {
        const std::lock_guard lock(mutex_);
        const int callNumber = ++calls_[static_cast<std::size_t>(primitive)];
        for (auto it = actions_.begin(); it != actions_.end(); ++it) {
            if (it->primitive == primitive && it->callNumber == callNumber) {
                action = std::move(it->action);
                actions_.erase(it);
                break;
            }
        }
        for (const PlannedFailure& failure : planned_) {
            if (failure.primitive == primitive && failure.callNumber == callNumber) {
                found = failure;
                break;
            }
        }
        if (!found) {
            for (const PlannedFailure& failure : always_) {
                if (failure.primitive == primitive) {
                    found = failure;
                    break;
                }
            }
        }
    }
    // Outside the lock: the action may use this file system itself.
    if (action) {
        action();
    }
    return found;
}

bool FaultyFileSystem::step() {
    const std::lock_guard lock(mutex_);
    if (crashed_) {
        return false;
    }
    if (stepsLeft_ == noCrash) {
        return true;
    }
    if (stepsLeft_ == 0) {
        crashed_ = true;
        return false;
    }
    --stepsLeft_;
    return true;
}

Status FaultyFileSystem::crashFailure() {
    return Status::failure(Text::asIs(crashReason));
}

Status FaultyFileSystem::readFile(const std::string& path, std::string& content) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::ReadFile);
    if (!step()) {
        return crashFailure();
    }
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->readFile(path, content);
}

Status FaultyFileSystem::readOpen(const std::string& path, const OpenFileWork& work) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::ReadChunks);
    if (!step()) {
        return crashFailure();
    }
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->readOpen(path, work);
}

Status FaultyFileSystem::readTail(const std::string& path, std::size_t count, std::string& tail) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::ReadTail);
    if (!step()) {
        return crashFailure();
    }
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->readTail(path, count, tail);
}

Status FaultyFileSystem::writeFile(const std::string& path, std::string_view bytes,
                                   WriteMode mode) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::WriteFile);
    if (!step()) {
        return crashFailure();
    }
    // The file is open now: emptied or created as the mode says.
    std::size_t written = 0;
    while (written < bytes.size() && step()) {
        ++written;
    }
    if (crashed_) {
        // The bytes before the crash reach the disk; the crash is the failure told.
        ignoreFailure(inner_->writeFile(path, bytes.substr(0, written), mode));
        return crashFailure();
    }
    if (failure && failure->afterEffect) {
        return afterEffect(failure, inner_->writeFile(path, bytes, mode));
    }
    if (failure) {
        const std::size_t partial =
            std::min(failure->bytesWritten, bytes.empty() ? 0 : bytes.size() - 1);
        if (partial > 0) {
            // A part of the bytes reaches the disk; the planned failure is the one told.
            ignoreFailure(inner_->writeFile(path, bytes.substr(0, partial), mode));
        }
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->writeFile(path, bytes, mode);
}

Status FaultyFileSystem::replaceFile(const std::string& from, const std::string& to,
                                     const Condition& stillWanted) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::ReplaceFile);
    if (!step()) {
        return crashFailure();
    }
    if (failure && !failure->afterEffect) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return afterEffect(failure, inner_->replaceFile(from, to, stillWanted));
}

Status FaultyFileSystem::moveFileNoReplace(const std::string& from, const std::string& to) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::MoveFileNoReplace);
    if (!step()) {
        return crashFailure();
    }
    if (failure && !failure->afterEffect) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return afterEffect(failure, inner_->moveFileNoReplace(from, to));
}

Status FaultyFileSystem::stampFile(const std::string& path, FileStamp& stamp) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::StampFile);
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->stampFile(path, stamp);
}

Status FaultyFileSystem::removeFile(const std::string& path) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::RemoveFile);
    if (!step()) {
        return crashFailure();
    }
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->removeFile(path);
}

Status FaultyFileSystem::createDirectory(const std::string& path) {
    const std::optional<PlannedFailure> failure = countCall(Primitive::CreateDirectory);
    if (!step()) {
        return crashFailure();
    }
    if (failure) {
        return Status::failure(Text::asIs(failure->reason));
    }
    return inner_->createDirectory(path);
}

bool FaultyFileSystem::directoryExists(const std::string& path) {
    return inner_->directoryExists(path);
}

bool FaultyFileSystem::isOrdinaryFile(const std::string& path) {
    return inner_->isOrdinaryFile(path);
}

std::vector<std::string> FaultyFileSystem::listOrdinaryFiles(const std::string& dir) {
    return inner_->listOrdinaryFiles(dir);
}

char FaultyFileSystem::separator() const {
    return inner_->separator();
}

} // namespace hourglen
