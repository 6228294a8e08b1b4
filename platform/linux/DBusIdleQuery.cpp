// SPDX-License-Identifier: MIT
#include "DBusIdleQuery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

#include <utility>

namespace hourglen {

namespace {

// The tick runs once a second; a desktop slower than this counts as silent.
constexpr int answerTimeoutMs = 500;

} // namespace

DBusIdleQuery::DBusIdleQuery(QString service, QString path, QString interface, QString method)
    : service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface)),
      method_(std::move(method)) {}

DBusIdleQuery DBusIdleQuery::mutter() {
    return DBusIdleQuery(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                         QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                         QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                         QStringLiteral("GetIdletime"));
}

DBusIdleQuery DBusIdleQuery::freedesktop() {
    return DBusIdleQuery(QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("/org/freedesktop/ScreenSaver"),
                         QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("GetSessionIdleTime"));
}

std::optional<std::uint64_t> DBusIdleQuery::operator()() const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, method_);
    const QDBusMessage reply = bus.call(call, QDBus::Block, answerTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    bool ok = false;
    const qulonglong idle = reply.arguments().constFirst().toULongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return idle;
}

} // namespace hourglen
