#pragma once

#include <functional>
#include <memory>

namespace hourglen {

// Requests from outside the program to end it: SIGTERM, SIGINT and SIGHUP on
// POSIX systems; the console's Ctrl+C, close, log-off and shut-down events on
// Windows.
class ExitSignals {
public:
    // From construction on, every request runs `request`, never inside a
    // signal handler. On POSIX it runs on the constructing thread, from its
    // event loop. On Windows it runs on a thread of the system's own, and the
    // process may end as soon as it returns, so it must finish its work first.
    explicit ExitSignals(std::function<void()> request);
    ~ExitSignals();
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    struct State;
    std::unique_ptr<State> d_;
};

} // namespace hourglen
