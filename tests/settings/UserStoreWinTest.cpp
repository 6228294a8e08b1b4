// SPDX-License-Identifier: MIT
#include "settings/UserSettingsStore.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QSettings>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <string>

namespace hourglen {
namespace {

// The program's store is the user's registry, section by section in keys
// below HKEY_CURRENT_USER\Software\Hourglen: what another program (or
// "reg query") reads there is what was written. The user's own timeout, if
// any, is put back afterwards.
TEST(UserStore, ProgramsStoreIsTheUsersRegistry) {
    const wchar_t* const key = L"Software\\Hourglen\\Timing";
    const auto readValue = [key]() -> std::optional<std::wstring> {
        wchar_t data[64];
        DWORD size = sizeof data;
        if (::RegGetValueW(HKEY_CURRENT_USER, key, L"Timeout", RRF_RT_REG_SZ, nullptr, data,
                           &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        return std::wstring(data);
    };
    const std::optional<std::wstring> before = readValue();

    UserSettingsStore store;
    const Status written = store.write("Timing", "Timeout", "120000");
    ASSERT_TRUE(written.ok()) << written.reason();
    EXPECT_EQ(readValue(), std::optional<std::wstring>(L"120000"));
    EXPECT_EQ(store.read("Timing", "Timeout"), "120000");

    QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Hourglen"),
                       QSettings::NativeFormat);
    if (before) {
        registry.setValue(QStringLiteral("Timing/Timeout"), QString::fromStdWString(*before));
    } else {
        registry.remove(QStringLiteral("Timing/Timeout"));
    }
}

} // namespace
} // namespace hourglen
