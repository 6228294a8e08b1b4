// SPDX-License-Identifier: MIT
#pragma once

#include "core/Status.h"

#include <string>

namespace hourglen {

// The folder where the running program keeps its lock and the socket that
// later starts reach it by: one that no other user of the machine can enter,
// so that none can take the program's place or stand in its way. On POSIX it
// is the session's XDG_RUNTIME_DIR where that is a folder of this user's that
// no one else may enter, else hourglen-<uid> in the temporary folder, made
// with mode 0700 and checked for its owner and mode before use. On Windows it
// is the user's local application data. Fails, saying why, when there is no
// such folder.
Status privateRuntimeFolder(std::string& folder);

} // namespace hourglen
