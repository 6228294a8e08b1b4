// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace hourglen {

// UTF-8 text to UTF-16 and back, as the wide Windows calls take and give it.
std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);

// The path as the wide file calls should get it: a full path in the `\\?\`
// form, which the system takes as it stands, so that it may be longer than
// MAX_PATH and a file named like a device (NUL.csv, COM1.csv) is the file of
// that name. Forward slashes become backslashes, and "." and ".." are
// resolved here, as the system does not for this form. A relative path is
// made full through the system first, which turns a device name into its
// `\\.\` form: such a path is left as it is, and opens the device.
std::wstring extendedPath(const std::string& utf8);

} // namespace hourglen
