// SPDX-License-Identifier: MIT
#pragma once

#include "Status.h"

#include <string>

namespace hourglen {

// The desktop's trash (the freedesktop trash, the Windows recycle bin): a
// file moved there can be taken back by the user.
class Trash {
public:
    virtual ~Trash() = default;
    // A file at `path` would go to a trash rather than be lost.
    virtual bool takes(const std::string& path) = 0;
    // Moves the file to the trash. `kept` is false where the system deleted
    // the file after all, keeping no copy.
    virtual Status moveToTrash(const std::string& path, bool& kept) = 0;
};

} // namespace hourglen
