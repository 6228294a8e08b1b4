// SPDX-License-Identifier: MIT
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One image of an icon group as the executable stores it (GRPICONDIRENTRY).
#pragma pack(push, 2)
struct GroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

struct Image {
    int width;
    int height;
    int bitCount;
    bool operator==(const Image&) const = default;
};

std::string resourceBytes(const wchar_t* name, const wchar_t* type) {
    const HRSRC found = ::FindResourceW(nullptr, name, type);
    if (found == nullptr) {
        return {};
    }
    const HGLOBAL loaded = ::LoadResource(nullptr, found);
    const auto* data = static_cast<const char*>(::LockResource(loaded));
    return data == nullptr ? std::string() : std::string(data, ::SizeofResource(nullptr, found));
}

std::vector<Image> groupImages(const wchar_t* name) {
    const std::string bytes = resourceBytes(name, MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    std::vector<Image> images;
    if (bytes.size() < sizeof(GroupHeader)) {
        return images;
    }
    const auto* header = reinterpret_cast<const GroupHeader*>(bytes.data());
    const auto* entries = reinterpret_cast<const GroupEntry*>(bytes.data() + sizeof(GroupHeader));
    for (WORD i = 0; i < header->count; ++i) {
        const GroupEntry& entry = entries[i];
        // Each image of the group is an icon resource of its own.
        EXPECT_NE(::FindResourceW(nullptr, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3)),
                  nullptr);
        images.push_back({entry.width, entry.height, entry.bitCount});
    }
    return images;
}

BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    auto* out = reinterpret_cast<std::vector<std::wstring>*>(names);
    out->push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                        : std::wstring(name));
    return TRUE;
}

TEST(Resources, IconGroupsAaaFirstThenTheClassicOne) {
    std::vector<std::wstring> names;
    ::EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(14), collectName,
                         reinterpret_cast<LONG_PTR>(&names));
    // The desktop shows the first group for the file.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"AAA", L"#1"}));
    EXPECT_EQ(groupImages(L"AAA"),
              (std::vector<Image>{{32, 32, 8}, {32, 32, 32}, {16, 16, 8}, {16, 16, 32}}));
    EXPECT_EQ(groupImages(MAKEINTRESOURCEW(1)),
              (std::vector<Image>{{32, 32, 1}, {32, 32, 4}, {16, 16, 4}}));
    // What the windows load: both sizes of "AAA".
    for (const int size : {16, 32}) {
        const HANDLE icon =
            ::LoadImageW(::GetModuleHandleW(nullptr), L"AAA", IMAGE_ICON, size, size, LR_SHARED);
        EXPECT_NE(icon, nullptr) << size;
    }
}

TEST(Resources, VersionNumbersAndStrings) {
    wchar_t file[MAX_PATH * 4];
    ASSERT_GT(::GetModuleFileNameW(nullptr, file, MAX_PATH * 4), 0u);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(file, 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    struct Entry {
        const wchar_t* name;
        std::wstring value;
    };
    const Entry entries[] = {
        {L"CompanyName", L"N/A"},           {L"ProductName", L"Hourglen"},
        {L"FileVersion", L"1.00"},          {L"ProductVersion", L"1.00"},
        {L"InternalName", L"hourglen.exe"}, {L"OriginalFilename", L"hourglen.exe"},
    };
    for (const Entry& entry : entries) {
        wchar_t* value = nullptr;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + entry.name;
        ASSERT_TRUE(
            ::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << entry.name;
        EXPECT_EQ(std::wstring(value), entry.value);
    }
}

TEST(Resources, ManifestAsksForCommonControlsSix) {
    const std::string manifest = resourceBytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(manifest.rfind(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", 0), 0u);
    const char* const parts[] = {
        R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)",
        R"(<assemblyIdentity version="1.0.0.0" processorArchitecture="amd64" name="Hourglen" type="win32"/>)",
        R"(<description>Hourglen</description>)",
        R"(<assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="amd64" publicKeyToken="6595b64144ccf1df" language="*"/>)",
    };
    std::size_t from = 0;
    for (const char* part : parts) {
        // In this order.
        const std::size_t at = manifest.find(part, from);
        EXPECT_NE(at, std::string::npos) << part;
        from = at == std::string::npos ? from : at;
    }
}

} // namespace
