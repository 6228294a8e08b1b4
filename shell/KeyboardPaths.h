// SPDX-License-Identifier: MIT
#pragma once

class QAbstractItemView;
class QDateTimeEdit;
class QWidget;

namespace hourglen {

// What keeps every control of a window within reach of the keyboard.
namespace keyboardPaths {

// Tab and Shift+Tab leave the table for the next and the previous control,
// and so do Ctrl+Tab and Ctrl+Shift+Tab; the arrow keys move within it.
void letTabLeave(QAbstractItemView* view);

// Escape and Ctrl+W (the platform's Close key) close the window.
void closeByKeys(QWidget* window);

// A date or time typed whole, separators and all, gives the moment typed:
// the field moves on to the next section by itself once a section is full,
// and the separator typed right after is then taken as that move, not as a
// second one.
void typeWholeDates(QDateTimeEdit* edit);

} // namespace keyboardPaths

} // namespace hourglen
