#include "TempDir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace hourglen {

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto dir = base / ("hourglen-test-" + std::to_string(stamp) + "-" +
                                 std::to_string(counter.fetch_add(1)));
        std::error_code error;
        if (std::filesystem::create_directory(dir, error)) {
            path_ = (dir / "").string();
            return;
        }
    }
    throw std::runtime_error("Could not create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace hourglen
