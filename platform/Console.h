// SPDX-License-Identifier: MIT
#pragma once

namespace hourglen {

// The console that a command's answer is printed to. A Windows desktop
// program has none of its own: started from a console, it takes its parent's
// for the standard streams that were not handed to it already (redirected to
// a file or a pipe). A Linux program inherits its terminal, and this does
// nothing.
class Console {
public:
    static void useParentConsole();
};

} // namespace hourglen
