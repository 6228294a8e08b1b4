// SPDX-License-Identifier: MIT
#include "platform/DesktopNotices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace hourglen {

bool DesktopNotices::notify(const QString& title, const QString& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // The service may read markup in the body: the text is shown as written.
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("Hourglen") << 0U << QStringLiteral(HOURGLEN_APP_ID) << title
           << text.toHtmlEscaped() << QStringList()
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral(HOURGLEN_APP_ID)}} << -1;
    // A notification needs no answer; the service may start only now.
    return bus.send(notify);
}

} // namespace hourglen
