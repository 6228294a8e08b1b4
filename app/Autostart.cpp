// SPDX-License-Identifier: MIT
#include "app/Autostart.h"

#include "platform/Autostart.h"

#include <QCoreApplication>

namespace hourglen {

CommandReply setAutostart(bool on) {
    const Autostart::Change change =
        on ? Autostart::enable(QCoreApplication::applicationFilePath()) : Autostart::disable();
    if (!change.error.isEmpty()) {
        return {ExitCode::Refused, {}, change.error + QLatin1Char('\n')};
    }
    if (!on) {
        return {ExitCode::Done, QStringLiteral("Hourglen no longer starts at login.\n"), {}};
    }
    return {ExitCode::Done,
            QStringLiteral("Hourglen starts at login, in the tray: %1\n").arg(change.place),
            {}};
}

} // namespace hourglen
