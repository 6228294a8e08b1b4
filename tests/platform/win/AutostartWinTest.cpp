// SPDX-License-Identifier: MIT
#include "platform/Autostart.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <string>

namespace hourglen {
namespace {

const wchar_t* const runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::optional<std::wstring> runValue() {
    wchar_t data[1024];
    DWORD size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, runKey, L"Hourglen", RRF_RT_REG_SZ, nullptr, data,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(data);
}

// The Run key is what Windows reads at log-on; the user's own entry, if any,
// is put back afterwards.
class AutostartRunKey : public testing::Test {
protected:
    void SetUp() override { before_ = runValue(); }
    void TearDown() override {
        HKEY key = nullptr;
        ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_SET_VALUE, &key),
                  ERROR_SUCCESS);
        if (before_) {
            ::RegSetValueExW(key, L"Hourglen", 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(before_->c_str()),
                             static_cast<DWORD>((before_->size() + 1) * sizeof(wchar_t)));
        } else {
            ::RegDeleteValueW(key, L"Hourglen");
        }
        ::RegCloseKey(key);
    }

private:
    std::optional<std::wstring> before_;
};

// The value starts the program hidden by its quoted full path, which may hold
// spaces and letters outside ASCII; off removes it, and off again is done.
TEST_F(AutostartRunKey, OnWritesTheQuotedProgramAndOffRemovesIt) {
    const Autostart::Change on =
        Autostart::enable(QStringLiteral("C:/Users/Zoë Ångström/AppData/Local/Programs/"
                                         "Hourglen/hourglen.exe"));
    EXPECT_EQ(on.error, QString());
    EXPECT_TRUE(on.place.startsWith(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run")))
        << on.place.toStdString();
    EXPECT_EQ(runValue(),
              std::optional<std::wstring>(
                  L"\"C:\\Users\\Zo\u00eb \u00c5ngstr\u00f6m\\AppData\\Local\\Programs\\"
                  L"Hourglen\\hourglen.exe\" --hidden"));

    EXPECT_EQ(Autostart::disable().error, QString());
    EXPECT_EQ(runValue(), std::nullopt);
    EXPECT_EQ(Autostart::disable().error, QString());
}

} // namespace
} // namespace hourglen
