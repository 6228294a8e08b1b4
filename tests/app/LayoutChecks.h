// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

namespace hourglen {

// The main window with the longest texts it shows, idle and with a project
// active, and the Settings and About dialogs: every text shows whole, every
// control lies inside its window and none covers another, in the
// application's font as it is.
void checkMainWindow(const QLocale& locale);
void checkDialogs();

} // namespace hourglen
