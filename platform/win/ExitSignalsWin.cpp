#include "platform/ExitSignals.h"

#include <windows.h>

namespace hourglen {

namespace {

// The console calls its handler on a thread of its own; this is what it runs.
std::function<void()>* pendingRequest = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (pendingRequest != nullptr) {
            (*pendingRequest)();
        }
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

struct ExitSignals::State {
    std::function<void()> request;
};

ExitSignals::ExitSignals(std::function<void()> request) : d_(std::make_unique<State>()) {
    d_->request = std::move(request);
    pendingRequest = &d_->request;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

ExitSignals::~ExitSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    pendingRequest = nullptr;
}

} // namespace hourglen
