// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandReply.h"

namespace hourglen {

// Writes or removes the entry that starts the program, hidden, at login,
// where the platform's desktop reads it.
CommandReply setAutostart(bool on);

} // namespace hourglen
