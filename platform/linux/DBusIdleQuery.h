// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace hourglen {

// A desktop's idle time through a method on the session bus that takes no
// arguments and answers with milliseconds.
class DBusIdleQuery {
public:
    DBusIdleQuery(QString service, QString path, QString interface, QString method);

    // GNOME's idle monitor (Wayland and X11).
    static DBusIdleQuery mutter();
    // The freedesktop screen saver, which KDE Plasma answers.
    static DBusIdleQuery freedesktop();

    std::optional<std::uint64_t> operator()() const;

private:
    QString service_;
    QString path_;
    QString interface_;
    QString method_;
};

} // namespace hourglen
