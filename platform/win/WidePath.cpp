// SPDX-License-Identifier: MIT
#include "WidePath.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace hourglen {

namespace {

bool isSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool isLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool isDrivePath(const std::wstring& path) {
    return path.size() >= 3 && isLetter(path[0]) && path[1] == L':' && isSeparator(path[2]);
}

bool isUncPath(const std::wstring& path) {
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

// `\\?\` (taken as it stands) and `\\.\` (a device) are already the system's
// own forms.
bool isNamespacePath(const std::wstring& path) {
    return path.size() >= 4 && path[0] == L'\\' && path[1] == L'\\' &&
           (path[2] == L'?' || path[2] == L'.') && path[3] == L'\\';
}

std::wstring fullPath(const std::wstring& path) {
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return path;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) {
        return path;
    }
    full.resize(length);
    return full;
}

} // namespace

std::wstring widen(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                          length, nullptr, nullptr);
    return out;
}

std::wstring extendedPath(const std::string& utf8) {
    std::wstring path = widen(utf8);
    if (path.empty() || isNamespacePath(path)) {
        return path;
    }
    if (!isDrivePath(path) && !isUncPath(path)) {
        path = fullPath(path);
        if (isNamespacePath(path) || (!isDrivePath(path) && !isUncPath(path))) {
            return path;
        }
    }

    // The root: "\\?\C:" for a drive, "\\?\UNC\server\share" for a share.
    std::wstring out;
    std::size_t position;
    std::size_t kept = 0;
    if (isDrivePath(path)) {
        out = L"\\\\?\\" + path.substr(0, 2);
        position = 2;
    } else {
        out = L"\\\\?\\UNC";
        position = 1;
        // The server and share names are the root's; ".." stops there.
        kept = 2;
    }
    std::vector<std::wstring> parts;
    while (position < path.size()) {
        while (position < path.size() && isSeparator(path[position])) {
            ++position;
        }
        std::size_t end = position;
        while (end < path.size() && !isSeparator(path[end])) {
            ++end;
        }
        std::wstring part = path.substr(position, end - position);
        position = end;
        if (part.empty() || part == L".") {
            continue;
        }
        if (part == L"..") {
            if (parts.size() > kept) {
                parts.pop_back();
            }
            continue;
        }
        parts.push_back(std::move(part));
    }
    for (const std::wstring& part : parts) {
        out += L'\\';
        out += part;
    }
    if (isSeparator(path.back()) || parts.size() == kept) {
        out += L'\\';
    }
    return out;
}

} // namespace hourglen
