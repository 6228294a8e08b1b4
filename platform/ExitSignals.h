// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace hourglen {

// Requests from outside the program to end it: SIGTERM, SIGINT and SIGHUP on
// POSIX systems. On Windows the program is a GUI executable with no console,
// so no console control event reaches it; the end of the session comes
// through Qt instead (commitDataRequest, then the end of the event loop), and
// there is nothing for this to catch.
class ExitSignals {
public:
    // From construction on, every request runs `request` on the constructing
    // thread, from its event loop, never inside a signal handler.
    explicit ExitSignals(std::function<void()> request);
    ~ExitSignals();
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    struct State;
    std::unique_ptr<State> d_;
};

} // namespace hourglen
