// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <ostream>

// Lets the test framework print texts readably in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
