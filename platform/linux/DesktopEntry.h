// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// `text` as one quoted argument of a desktop entry's Exec line.
QString desktopExecArgument(const QString& text);

} // namespace hourglen
