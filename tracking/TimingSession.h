// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"
#include "core/ProjectId.h"

#include <cstdint>
#include <optional>

namespace hourglen {

// The active timing as plain state: which project is timed since when, its
// pauses, and where the period ends. Ticks are readings of the program's
// millisecond counter, which wraps at 32 bits; wall-clock moments come from
// the caller. It decides nothing visible: the tracker shows what it says.
class TimingSession {
public:
    enum class Pause { None, ByHand, ByIdle };
    // What the idle rule did at a tick.
    enum class IdleStep { None, PauseEnded, PauseDue };

    std::optional<ProjectId> project() const { return project_; }
    bool running() const { return project_.has_value(); }
    Pause pause() const { return pause_; }
    bool paused() const { return pause_ != Pause::None; }

    // A period of `project` begins at `since`, in whole seconds, with the
    // counter at `tick`.
    void start(ProjectId project, Moment since, std::uint32_t tick);
    // No period runs any more.
    void clear();

    // Brings the period's elapsed time up to `tick`. Every tick does, so that
    // the counter may wrap any number of times during a long period.
    void catchUp(std::uint32_t tick);
    // Where the running period ends at `tick`: its start on the wall clock
    // plus the time the counter has run since, or `wall` itself while the
    // two agree. Setting the clock, or the end of summer time, moves the wall
    // clock but not this.
    Moment end(Moment wall, std::uint32_t tick);
    // Whole minutes of the period so far, every pause left out.
    std::int32_t minutes(Moment wall, std::uint32_t tick);
    // Seconds of the period so far, the pauses that have ended left out.
    std::int32_t activeSeconds(Moment wall, std::uint32_t tick);
    // The same, a pause going on left out too.
    std::int32_t secondsSoFar(Moment wall, std::uint32_t tick);
    // All paused time of the period, the pause going on included.
    std::int32_t pausedSeconds(std::uint32_t tick) const;
    // What the active clock shows as a pause of the idle rule begins: the
    // active time less the timeout, since the pause counts from the input.
    std::int32_t secondsBeforeIdle(std::int32_t timeoutMs, Moment wall, std::uint32_t tick);

    // A pause begins: by hand it counts from `tick`, by the idle rule from
    // the last input that the ticks have followed.
    void beginPause(Pause kind, std::uint32_t tick);
    // A pause going on becomes one by hand, which input does not end.
    void holdPause();
    // The pause going on ends at `tick` and its time counts as paused. False
    // when none went on.
    bool endPause(std::uint32_t tick);
    // Where the pause going on counts from.
    std::uint32_t pauseStartTick() const { return pauseTick_; }
    // Milliseconds of the last pause of the idle rule that ended, left out of
    // the period and not counted back since; 0 when there are none.
    std::int64_t idleLeftOutMs() const { return idleLeftOutMs_; }
    // The user counts those milliseconds after all: they are time of the
    // period again.
    void countIdleLeftOut();
    // The user lets them go: they stay left out, and are offered no more.
    void forgetIdleLeftOut() { idleLeftOutMs_ = 0; }
    // The idle rule at a tick: fresh input ends a pause of the idle rule;
    // input older than the timeout makes a pause due where one `mayPause`.
    // While no pause runs, the pause's start follows the latest input, but
    // never lies before the period.
    IdleStep followInput(std::uint32_t tick, std::uint32_t lastInput, std::int32_t timeoutMs,
                         bool mayPause);

private:
    std::int32_t secondsLess(std::int64_t pausedMs, Moment wall, std::uint32_t tick);

    std::optional<ProjectId> project_;
    Moment since_;
    std::uint32_t startTick_ = 0;
    // The counter's reading when the period's elapsed time was last brought
    // up to date, and that time in milliseconds.
    std::uint32_t elapsedTick_ = 0;
    std::int64_t elapsedMs_ = 0;
    // While a pause runs, the tick it counts from; else the latest input.
    std::uint32_t pauseTick_ = 0;
    // Milliseconds of the pauses that ended, wide enough that no run of
    // pauses can overflow it.
    std::int64_t pausedMs_ = 0;
    std::int64_t idleLeftOutMs_ = 0;
    Pause pause_ = Pause::None;
};

} // namespace hourglen
