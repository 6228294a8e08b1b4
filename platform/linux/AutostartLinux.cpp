// SPDX-License-Identifier: MIT
#include "platform/Autostart.h"

#include "DesktopEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace hourglen {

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

namespace {

QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString entryPath() {
    return autostartFolder() + QStringLiteral("/" HOURGLEN_APP_ID ".desktop");
}

} // namespace

Autostart::Change Autostart::enable(const QString& programPath) {
    const QString path = entryPath();
    QSaveFile file(path);
    if (!QDir().mkpath(autostartFolder()) || !file.open(QIODevice::WriteOnly)) {
        return {path, QCoreApplication::translate("Autostart", "%1 could not be written: %2")
                          .arg(path, file.errorString())};
    }
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Hourglen\n"
                       "Comment=Starts Hourglen in the tray at login\nExec=%1 --hidden\n"
                       "Icon=" HOURGLEN_APP_ID "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n")
            .arg(desktopExecArgument(programPath));
    file.write(entry.toUtf8());
    if (!file.commit()) {
        return {path, QCoreApplication::translate("Autostart", "%1 could not be written: %2")
                          .arg(path, file.errorString())};
    }
    return {path, {}};
}

Autostart::Change Autostart::disable() {
    const QString path = entryPath();
    if (QFile::exists(path) && !QFile::remove(path)) {
        return {path,
                QCoreApplication::translate("Autostart", "%1 could not be removed.").arg(path)};
    }
    return {path, {}};
}

} // namespace hourglen
