// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;

namespace hourglen {

// The language of the run (HOURGLEN_TEST_LANGUAGE), empty for English: in
// the long made-up one every text is longer, and any text without its
// brackets has bypassed translation; in the mirrored one every window is laid
// out right to left.
QString layoutTestLanguage();

// The project titles the windows show as the user wrote them.
extern const QStringList projectTitles;

// What every window of the run must hold to: every text shows whole but in
// the columns meant to elide, every control lies inside its window and none
// covers another, in the application's font as it is; in the made-up
// languages, every text but the user's `data` is translated, and laid out
// in the language's direction.
void checkWindow(const QWidget* window, const char* what, const QList<int>& elidedColumns = {},
                 const QStringList& data = projectTitles);

// The main window with the longest texts it shows, idle, with a project
// active and paused and with idle time on offer, and the Settings and About
// dialogs.
void checkMainWindow(const QLocale& locale);
void checkDialogs();

} // namespace hourglen
