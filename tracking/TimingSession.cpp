// SPDX-License-Identifier: MIT
#include "TimingSession.h"

#include "core/Rounding.h"

#include <algorithm>

namespace hourglen {

namespace {

// Milliseconds from tick `from` to the later tick `to`, across the wrap of
// the 32-bit counter.
std::int64_t ticksElapsed(std::uint32_t from, std::uint32_t to) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(to - from));
}

} // namespace

void TimingSession::start(ProjectId project, Moment since, std::uint32_t tick) {
    project_ = project;
    since_ = since;
    startTick_ = tick;
    elapsedTick_ = tick;
    elapsedMs_ = 0;
    // An idle pause that comes before the first tick has followed the input
    // counts from the start of this period, not from a tick of an earlier one.
    pauseTick_ = tick;
    pausedMs_ = 0;
    idleLeftOutMs_ = 0;
    pause_ = Pause::None;
}

void TimingSession::clear() {
    project_.reset();
    pausedMs_ = 0;
    idleLeftOutMs_ = 0;
    pause_ = Pause::None;
}

void TimingSession::catchUp(std::uint32_t tick) {
    elapsedMs_ += ticksElapsed(elapsedTick_, tick);
    elapsedTick_ = tick;
}

Moment TimingSession::end(Moment wall, std::uint32_t tick) {
    catchUp(tick);
    const std::int64_t second = since_.secondOfDay() + elapsedMs_ / 1000;
    const std::int64_t day = since_.dayNumber() + second / 86400;
    const Moment counted = Moment::fromDayAndSecond(static_cast<std::int32_t>(day),
                                                    static_cast<std::int32_t>(second % 86400));
    // The start was stamped in whole seconds and the two clocks turn their
    // seconds at moments of their own, so a wall clock that nobody set reads
    // within a second or two of the counted end. Then it decides: the minute
    // boundaries are those the user's clock crossed. A clock set during the
    // period lies further off, and the counter decides.
    constexpr std::int32_t clockSlackSeconds = 2;
    const std::int32_t apart = unitsBetween(Unit::Second, counted, wall);
    const bool clockKept = apart >= -clockSlackSeconds && apart <= clockSlackSeconds &&
                           unitsBetween(Unit::Second, since_, wall) >= 0;
    return clockKept ? wall : counted;
}

std::int32_t TimingSession::minutes(Moment wall, std::uint32_t tick) {
    const std::int32_t boundaries = unitsBetween(Unit::Minute, since_, end(wall, tick));
    // Minute boundaries are counted on the clock, the pauses in real time, so
    // a short period with a pause can come out below zero: a period has no
    // negative length.
    return std::max(0, roundToInt32(static_cast<double>(boundaries) -
                                    static_cast<double>(pausedMs_) / 60000.0));
}

std::int32_t TimingSession::secondsLess(std::int64_t pausedMs, Moment wall, std::uint32_t tick) {
    const std::int32_t seconds = unitsBetween(Unit::Second, since_, end(wall, tick));
    // Seconds are counted on the clock and pauses in real time, which may
    // differ by a fraction of a second: the clock never runs below zero.
    return std::max(
        0, roundToInt32(static_cast<double>(seconds) - static_cast<double>(pausedMs) / 1000.0));
}

std::int32_t TimingSession::activeSeconds(Moment wall, std::uint32_t tick) {
    return secondsLess(pausedMs_, wall, tick);
}

std::int32_t TimingSession::secondsSoFar(Moment wall, std::uint32_t tick) {
    return secondsLess(pausedMs_ + (paused() ? ticksElapsed(pauseTick_, tick) : 0), wall, tick);
}

std::int32_t TimingSession::pausedSeconds(std::uint32_t tick) const {
    const std::int64_t pausedMs = ticksElapsed(pauseTick_, tick) + pausedMs_;
    return roundToInt32(static_cast<double>(pausedMs) / 1000.0);
}

std::int32_t TimingSession::secondsBeforeIdle(std::int32_t timeoutMs, Moment wall,
                                              std::uint32_t tick) {
    // The pause counts from the last input, or from the period's start where
    // the input came before it.
    return std::max(0, roundToInt32(static_cast<double>(activeSeconds(wall, tick)) -
                                    static_cast<double>(timeoutMs) / 1000.0));
}

void TimingSession::beginPause(Pause kind, std::uint32_t tick) {
    if (!running() || kind == Pause::None) {
        return;
    }
    if (kind == Pause::ByHand) {
        pauseTick_ = tick;
    }
    // Idle time left out earlier is offered no more once another pause begins.
    idleLeftOutMs_ = 0;
    pause_ = kind;
}

void TimingSession::holdPause() {
    if (paused()) {
        pause_ = Pause::ByHand;
    }
}

bool TimingSession::endPause(std::uint32_t tick) {
    if (!paused()) {
        return false;
    }
    const std::int64_t pausedMs = ticksElapsed(pauseTick_, tick);
    pausedMs_ += pausedMs;
    idleLeftOutMs_ = pause_ == Pause::ByIdle ? pausedMs : 0;
    pause_ = Pause::None;
    return true;
}

void TimingSession::countIdleLeftOut() {
    pausedMs_ -= idleLeftOutMs_;
    idleLeftOutMs_ = 0;
}

TimingSession::IdleStep TimingSession::followInput(std::uint32_t tick, std::uint32_t lastInput,
                                                   std::int32_t timeoutMs, bool mayPause) {
    // Signed, so that an input landing between the two counter readings
    // counts as fresh input rather than as a wrap of the counter.
    const auto idleMs = static_cast<std::int32_t>(tick - lastInput);
    if (idleMs <= timeoutMs) {
        const bool ended = pause_ == Pause::ByIdle && endPause(tick);
        // A pause never begins before its period: input from before the
        // start would count time the period never had.
        pauseTick_ = idleMs > elapsedMs_ ? startTick_ : lastInput;
        return ended ? IdleStep::PauseEnded : IdleStep::None;
    }
    return !paused() && mayPause ? IdleStep::PauseDue : IdleStep::None;
}

} // namespace hourglen
