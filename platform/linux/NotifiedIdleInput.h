// SPDX-License-Identifier: MIT
#pragma once

#include "BootTickIdleInput.h"
#include "IdleNotifyState.h"

#include <QSocketNotifier>

#include <cstdint>
#include <memory>

namespace hourglen {

// An idle source on a connection of its own to a desktop that reports only
// "idle for a while" and "input again". Its events are read as they arrive,
// so that their moments are right, and before every query.
class NotifiedIdleInput : public BootTickIdleInput {
public:
    // How long without input before the desktop reports idle.
    static constexpr std::uint32_t notifyAfterMs = 1000;

    std::uint32_t lastInputTick() final;
    bool available() const final { return true; }

protected:
    explicit NotifiedIdleInput(Clocks clocks);

    // Handles what the desktop has sent, without waiting.
    virtual void pump() = 0;
    // Reads the connection's socket as events arrive, until stopWatching(),
    // which a subclass calls before it closes the connection.
    void watch(int fd);
    void stopWatching();
    bool watching() const;

    void idled(std::uint32_t atTick) { state_.idled(atTick); }
    void resumed() { state_.resumed(tickCount()); }

private:
    IdleNotifyState state_{notifyAfterMs};
    std::unique_ptr<QSocketNotifier> readable_;
};

} // namespace hourglen
