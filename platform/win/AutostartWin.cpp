// SPDX-License-Identifier: MIT
#include "platform/Autostart.h"

#include <QCoreApplication>
#include <QDir>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace hourglen {

namespace {

// What Windows reads at the user's log-on; Explorer's Startup apps page
// lists and switches its values.
const wchar_t* const runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const valueName = L"Hourglen";

QString place() {
    //: Where the entry lies: %1 is the registry key, %2 the name of its value.
    return QCoreApplication::translate("Autostart", "%1, value %2")
        .arg(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
             QStringLiteral("Hourglen"));
}

// `what` says what failed of the entry (%1) and why (%2).
Autostart::Change failed(const QString& what, LSTATUS error) {
    return {place(), what.arg(place(), qt_error_string(static_cast<int>(error)))};
}

} // namespace

Autostart::Change Autostart::enable(const QString& programPath) {
    HKEY key = nullptr;
    LSTATUS result = ::RegCreateKeyExW(HKEY_CURRENT_USER, runKey, 0, nullptr, 0, KEY_SET_VALUE,
                                       nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) {
        return failed(QCoreApplication::translate("Autostart", "Could not open %1: %2"), result);
    }
    // The path quoted, as a command line whose program may hold spaces.
    const QString command =
        QLatin1Char('"') + QDir::toNativeSeparators(programPath) + QStringLiteral("\" --hidden");
    const std::wstring data = command.toStdWString();
    result =
        ::RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                         static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        return failed(QCoreApplication::translate("Autostart", "Could not write %1: %2"), result);
    }
    return {place(), {}};
}

Autostart::Change Autostart::disable() {
    HKEY key = nullptr;
    LSTATUS result = ::RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_SET_VALUE, &key);
    if (result == ERROR_FILE_NOT_FOUND) {
        return {place(), {}};
    }
    if (result != ERROR_SUCCESS) {
        return failed(QCoreApplication::translate("Autostart", "Could not open %1: %2"), result);
    }
    result = ::RegDeleteValueW(key, valueName);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND) {
        return failed(QCoreApplication::translate("Autostart", "Could not remove %1: %2"), result);
    }
    return {place(), {}};
}

} // namespace hourglen
