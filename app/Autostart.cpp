// SPDX-License-Identifier: MIT
#include "app/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace hourglen {

namespace {

const QChar newLine = QLatin1Char('\n');

CommandReply refused(const QString& why) {
    return {ExitCode::Refused, {}, why + newLine};
}

} // namespace

QString desktopExecArgument(const QString& text) {
    // A desktop entry's value loses one level of backslashes before its Exec
    // line is split, so each backslash that quotes is written twice.
    QString quoted;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            quoted += QStringLiteral("\\\\\\\\");
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
            quoted += QStringLiteral("\\\\") + c;
        } else if (c == QLatin1Char('%')) {
            quoted += QStringLiteral("%%");
        } else {
            quoted += c;
        }
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CommandReply setAutostart(bool on) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/autostart");
    const QString path = folder + QStringLiteral("/" HOURGLEN_APP_ID ".desktop");
    if (!on) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            return refused(
                QCoreApplication::translate("Autostart", "%1 could not be removed.").arg(path));
        }
        return {ExitCode::Done,
                QCoreApplication::translate("Autostart", "Hourglen no longer starts at login.") +
                    newLine,
                {}};
    }
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) {
        return refused(QCoreApplication::translate("Autostart", "%1 could not be written: %2")
                           .arg(path, file.errorString()));
    }
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Hourglen\n"
                       "Comment=Starts Hourglen in the tray at login\nExec=%1 --hidden\n"
                       "Icon=" HOURGLEN_APP_ID "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n")
            .arg(desktopExecArgument(QCoreApplication::applicationFilePath()));
    file.write(entry.toUtf8());
    if (!file.commit()) {
        return refused(QCoreApplication::translate("Autostart", "%1 could not be written: %2")
                           .arg(path, file.errorString()));
    }
    return {ExitCode::Done,
            QCoreApplication::translate("Autostart", "Hourglen starts at login, in the tray: %1")
                    .arg(path) +
                newLine,
            {}};
}

} // namespace hourglen
