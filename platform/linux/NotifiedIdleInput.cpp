// SPDX-License-Identifier: MIT
#include "NotifiedIdleInput.h"

namespace hourglen {

NotifiedIdleInput::NotifiedIdleInput(Clocks clocks) : BootTickIdleInput(std::move(clocks)) {}

std::uint32_t NotifiedIdleInput::lastInputTick() {
    pump();
    return state_.lastInputTick(tickCount());
}

void NotifiedIdleInput::watch(int fd) {
    readable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { pump(); });
}

// Disabled rather than deleted: it may be the notifier whose signal is being
// handled right now.
void NotifiedIdleInput::stopWatching() {
    if (readable_ != nullptr) {
        readable_->setEnabled(false);
    }
}

bool NotifiedIdleInput::watching() const {
    return readable_ != nullptr && readable_->isEnabled();
}

} // namespace hourglen
