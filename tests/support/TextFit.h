// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

namespace hourglen {

// What a window's layout does wrong with its texts, measured with each
// widget's own font against the room it has: every label, button, option,
// check box, frame title, header section, choice and list cell whose text
// does not show whole; every control that reaches outside its window; and every two
// controls side by side that cover each other. Each finding is one readable
// line naming the controls; an empty list means the layout holds.
class TextFit {
public:
    static QStringList faults(const QWidget* window);
    // Columns whose cells may cut their text with an ellipsis (a long title).
    static QStringList faults(const QWidget* window, const QList<int>& elidedColumns);

    // The controls, named, whose place in the window (left, top, width,
    // height in pixels, relative to their parent) is more than `tolerance`
    // pixels off on any edge.
    using Places = std::vector<std::pair<const char*, QRect>>;
    static QStringList misplaced(const QWidget* window, const Places& places, int tolerance = 1);
    // A rectangle given in twips, at 15 twips to the pixel.
    static QRect twips(int left, int top, int width, int height);
};

// Sets the application's font for as long as it lives: windows take their
// measures from the font they are made with, and keep following it.
class AppFont {
public:
    explicit AppFont(const QFont& font);
    // A small font in which every text fits the room the windows were drawn
    // with, as the classic dialog font did.
    static QFont classic();
    ~AppFont();
    AppFont(const AppFont&) = delete;
    AppFont& operator=(const AppFont&) = delete;

private:
    QFont original_;
};

} // namespace hourglen
