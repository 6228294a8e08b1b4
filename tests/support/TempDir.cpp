// SPDX-License-Identifier: MIT
#include "TempDir.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <system_error>

namespace hourglen {

namespace {

std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::filesystem::path nativePath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A u with umlaut and a Greek zeta: two-byte UTF-8 letters.
        const auto dir =
            base / nativePath("hourglen-test-\xC3\xBC\xCE\xB6-" + std::to_string(stamp) + "-" +
                              std::to_string(counter.fetch_add(1)));
        std::error_code error;
        if (std::filesystem::create_directory(dir, error)) {
            path_ = utf8Of(dir / "");
            return;
        }
    }
    throw std::runtime_error("Could not create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(nativePath(path_), error);
}

} // namespace hourglen
