#pragma once

#include <string>

namespace hourglen {

// A fresh directory under the system's temporary folder, removed with all it
// holds when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path, ending with the path separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace hourglen
