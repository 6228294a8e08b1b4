// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// The entry that starts the program in the tray (--hidden) when the user logs
// on, where the desktop reads it: a freedesktop autostart entry on Linux, the
// Run key of the user's registry on Windows.
class Autostart {
public:
    struct Change {
        QString place; // the entry's file or registry value, for the user to find
        QString error; // what failed, in words; empty when done
    };
    // Writes the entry, naming the program by its full path.
    static Change enable(const QString& programPath);
    // Removes the entry; none there is done as well.
    static Change disable();
};

} // namespace hourglen
