// SPDX-License-Identifier: MIT
#pragma once

#include "Ticker.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace hourglen {

// The Ticker of the running program: a timer of the event loop, which keeps
// firing while a modal dialog is open.
class SecondTicker final : public QObject, public Ticker {
    Q_OBJECT
public:
    explicit SecondTicker(std::function<void()> tick, QObject* parent = nullptr);

    void setTicking(bool on) override;
    bool ticking() const { return timer_.isActive(); }
    int intervalMs() const { return timer_.interval(); }

private:
    QTimer timer_;
};

} // namespace hourglen
