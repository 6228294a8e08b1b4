// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QMenu;
class QWidget;

namespace hourglen {

// The texts a window shows that did not come through the translation system,
// found while the program is shown in the long made-up language, where every
// translated text stands between brackets: every label, button, option, frame
// title, window title, list header, choice, tip and name for a screen reader
// that has letters and no brackets at both ends. Texts that are the user's
// data (project titles) are passed in `data`; the program's name and
// version, shortcuts, and the buttons whose words Qt's own translations
// give, are no finding. Each finding names the control and its text.
class Untranslated {
public:
    static QStringList texts(const QWidget* window, const QStringList& data = {});
    static QStringList texts(const QMenu* menu, const QStringList& data = {});
};

} // namespace hourglen
