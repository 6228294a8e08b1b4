// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace hourglen {

// Notices when the connection to the display server breaks. The toolkit ends
// the process right after such a loss, so `lost` runs first, once, on the
// event loop's thread, and must finish its work before it returns.
class DisplayWatch {
public:
    explicit DisplayWatch(std::function<void()> lost);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // Reached by the message hook, which is a plain function.
    struct State;

private:
    std::unique_ptr<State> d_;
};

} // namespace hourglen
