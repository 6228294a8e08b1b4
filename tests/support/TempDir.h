// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace hourglen {

// A fresh directory under the system's temporary folder, removed with all it
// holds when the object goes away. Its name holds letters outside ASCII, so
// that every test that uses it also passes such a path through the code.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path in UTF-8, as the program passes paths, ending with
    // the path separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A UTF-8 path as the standard library's file functions take it: on Windows
// a narrow path would be read in the ANSI code page instead.
std::filesystem::path nativePath(const std::string& utf8);

} // namespace hourglen
