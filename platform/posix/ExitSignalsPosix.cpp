// SPDX-License-Identifier: MIT
#include "platform/ExitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace hourglen {

namespace {

// The write end of the self-pipe; the signal handler may touch nothing else.
volatile std::sig_atomic_t pipeWriteEnd = -1;

void onSignal(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a pending request, so a failed write loses
    // nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

constexpr int caught[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

struct ExitSignals::State {
    int fds[2] = {-1, -1};
    std::function<void()> request;
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(caught)] = {};
};

ExitSignals::ExitSignals(std::function<void()> request) : d_(std::make_unique<State>()) {
    d_->request = std::move(request);
    if (::pipe2(d_->fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    pipeWriteEnd = d_->fds[1];
    d_->notifier = std::make_unique<QSocketNotifier>(d_->fds[0], QSocketNotifier::Read);
    QObject::connect(d_->notifier.get(), &QSocketNotifier::activated, [state = d_.get()] {
        char buffer[16];
        while (::read(state->fds[0], buffer, sizeof buffer) > 0) {
        }
        state->request();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(caught); ++i) {
        ::sigaction(caught[i], &action, &d_->previous[i]);
    }
}

ExitSignals::~ExitSignals() {
    if (d_->fds[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < std::size(caught); ++i) {
        ::sigaction(caught[i], &d_->previous[i], nullptr);
    }
    pipeWriteEnd = -1;
    d_->notifier.reset();
    ::close(d_->fds[0]);
    ::close(d_->fds[1]);
}

} // namespace hourglen
