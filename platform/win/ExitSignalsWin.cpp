// SPDX-License-Identifier: MIT
#include "platform/ExitSignals.h"

namespace hourglen {

// A console control handler would never fire: a GUI executable has no
// console, and a GUI process gets no console log-off or shut-down events. The
// end of the session reaches the program through Qt.
struct ExitSignals::State {};

ExitSignals::ExitSignals(std::function<void()> /*request*/) : d_(std::make_unique<State>()) {}

ExitSignals::~ExitSignals() = default;

} // namespace hourglen
