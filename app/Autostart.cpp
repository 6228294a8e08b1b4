// SPDX-License-Identifier: MIT
#include "app/Autostart.h"

#include "platform/Autostart.h"

#include <QCoreApplication>

namespace hourglen {

// Passes the wish on to the platform's Autostart and turns the Change it returns into a reply: an
// error gives ExitCode::Refused with its text in the third field, success gives ExitCode::Done
// with a message in the second.
CommandReply setAutostart(bool on) {
    const Autostart::Change change =
        on ? Autostart::enable(QCoreApplication::applicationFilePath()) : Autostart::disable();
    if (!change.error.isEmpty()) {
        return {ExitCode::Refused, {}, change.error + QLatin1Char('\n')};
    }
    if (!on) {
        return {ExitCode::Done,
                QCoreApplication::translate("Autostart", "Hourglen no longer starts at login.") +
                    QLatin1Char('\n'),
                {}};
    }
    return {ExitCode::Done,
            QCoreApplication::translate("Autostart", "Hourglen starts at login, in the tray: %1")
                    .arg(change.place) +
                QLatin1Char('\n'),
            {}};
}

} // namespace hourglen
