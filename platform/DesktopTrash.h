// SPDX-License-Identifier: MIT
#pragma once

#include "core/Trash.h"

namespace hourglen {

// The desktop's trash: the freedesktop trash on Linux, the recycle bin on
// Windows. Qt moves the files; this tells beforehand whether a file would
// reach one, so that a question can say whether the deletion is final.
class DesktopTrash final : public Trash {
public:
    bool takes(const std::string& path) override;
    Status moveToTrash(const std::string& path, bool& kept) override;
};

} // namespace hourglen
