// SPDX-License-Identifier: MIT
// Runs inside a real compositor session, started by desktop_idle.py.
#include "IdleWait.h"
#include "platform/IdleInputFactory.h"
#include "platform/linux/BootClock.h"
#include "platform/linux/DBusIdleQuery.h"
#include "platform/linux/PolledIdleInput.h"
#include "platform/linux/WaylandIdleNotify.h"

#include "kwin-fake-input-client-protocol.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <wayland-client.h>

namespace hourglen {
namespace {

QDBusMessage callMutter(const QString& path, const QString& method,
                        const QVariantList& arguments = {}) {
    const bool session = path != QLatin1String("/org/gnome/Mutter/RemoteDesktop");
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.RemoteDesktop"), path,
        session ? QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session")
                : QStringLiteral("org.gnome.Mutter.RemoteDesktop"),
        method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

TEST(GnomeIdleTest, IdleMonitorFollowsInput) {
    PolledIdleInput source(&BootClock::now, DBusIdleQuery::mutter());
    ASSERT_TRUE(source.available());
    ASSERT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(source) >= 1500; }))
        << IdleWait::idleOf(source);

    // A remote-desktop session moves the pointer as a user would.
    const QDBusMessage created =
        callMutter(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), "CreateSession");
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    const QString session = created.arguments().constFirst().value<QDBusObjectPath>().path();
    const QDBusMessage started = callMutter(session, "Start");
    ASSERT_EQ(started.type(), QDBusMessage::ReplyMessage) << started.errorMessage().toStdString();
    const QDBusMessage moved = callMutter(session, "NotifyPointerMotionRelative", {10.0, 10.0});
    ASSERT_EQ(moved.type(), QDBusMessage::ReplyMessage) << moved.errorMessage().toStdString();

    EXPECT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(source) < 1000; }))
        << IdleWait::idleOf(source);
    callMutter(session, "Stop");
}

TEST(GnomeIdleTest, FactoryPicksAWorkingSource) {
    EXPECT_TRUE(IdleInputFactory::create()->available());
}

// KWin's fake input, on a connection of the test's own.
class FakePointer {
public:
    FakePointer() {
        display_ = wl_display_connect(nullptr);
        if (display_ == nullptr) {
            return;
        }
        registry_ = wl_display_get_registry(display_);
        static const wl_registry_listener listener = {
            [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t) {
                auto* self = static_cast<FakePointer*>(data);
                if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
                    self->input_ = static_cast<org_kde_kwin_fake_input*>(
                        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 1));
                }
            },
            [](void*, wl_registry*, std::uint32_t) {}};
        wl_registry_add_listener(registry_, &listener, this);
        wl_display_roundtrip(display_);
        if (input_ != nullptr) {
            org_kde_kwin_fake_input_authenticate(input_, "hourglen tests", "stand in for a user");
        }
    }
    ~FakePointer() {
        if (input_ != nullptr) {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(input_));
        }
        if (registry_ != nullptr) {
            wl_registry_destroy(registry_);
        }
        if (display_ != nullptr) {
            wl_display_disconnect(display_);
        }
    }
    FakePointer(const FakePointer&) = delete;
    FakePointer& operator=(const FakePointer&) = delete;

    bool ready() const { return input_ != nullptr; }
    void move() {
        org_kde_kwin_fake_input_pointer_motion(input_, wl_fixed_from_int(10),
                                               wl_fixed_from_int(10));
        wl_display_roundtrip(display_);
    }

private:
    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    org_kde_kwin_fake_input* input_ = nullptr;
};

TEST(KdeIdleTest, IdleNotifyFollowsInput) {
    auto source = WaylandIdleNotify::open(&BootClock::now);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) >= 1500; }))
        << IdleWait::idleOf(*source);

    FakePointer pointer;
    ASSERT_TRUE(pointer.ready());
    pointer.move();
    EXPECT_TRUE(IdleWait::waitFor([&] { return IdleWait::idleOf(*source) < 1000; }))
        << IdleWait::idleOf(*source);
}

TEST(KdeIdleTest, FactoryPicksAWorkingSource) {
    EXPECT_TRUE(IdleInputFactory::create()->available());
}

} // namespace
} // namespace hourglen

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
