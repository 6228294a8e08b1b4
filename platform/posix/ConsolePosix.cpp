// SPDX-License-Identifier: MIT
#include "platform/Console.h"

namespace hourglen {

// The standard streams come from the starting process already.
void Console::useParentConsole() {}

} // namespace hourglen
