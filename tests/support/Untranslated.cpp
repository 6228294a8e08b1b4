// SPDX-License-Identifier: MIT
#include "support/Untranslated.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

namespace hourglen {

namespace {

// A text without letters, such as "12:30" or "...", has nothing to translate and is passed over by
// check().
bool hasLetters(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

// Between brackets, as the long made-up language writes every text; a text
// of the right-to-left one may begin and end with a direction mark.
bool bracketed(QString text) {
    // The direction mark and the mnemonic's "&" can stand before the bracket, so they go first:
    // "&[Save]" is judged as "[Save]".
    text.remove(QChar(0x200F));
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

bool isProgramName(const QString& text) {
    // The anchors admit the bare name or the name with a two-part version: "Hourglen v2.10"
    // matches, "Hourglen help" does not.
    static const QRegularExpression name(QStringLiteral("^Hourglen( v\\d+\\.\\d+)?$"));
    return name.match(text).hasMatch();
}

// A shortcut with its modifiers ("Ctrl+P"), in Qt's own words for the keys.
bool isShortcut(const QString& text) {
    // The text must come back unchanged from Qt's own parsing. The "+" is required because a plain
    // word such as "Home" is also the name of a key and would slip through as a shortcut.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::NativeText);
    return text.contains(QLatin1Char('+')) && !keys.isEmpty() &&
           keys.toString(QKeySequence::NativeText) == text;
}

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

class Finder {
public:
    // Only a reference to the list is kept, so it must outlive the Finder.
    explicit Finder(const QStringList& data) : data_(data) {}

    void check(const QObject* where, const char* what, const QString& text) {
        if (!hasLetters(text) || bracketed(text) || isProgramName(text) || isShortcut(text) ||
            data_.contains(text)) {
            return;
        }
        // All three values are filled in by one call, so a "%1" inside the shown text is left as
        // it is.
        found_ << QStringLiteral("%1: %2 \"%3\"").arg(nameOf(where), QLatin1String(what), text);
    }

    void checkWidget(const QWidget* w) {
        check(w, "tip", w->toolTip());
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            check(w, "text", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // Qt's own translations word the standard buttons.
            const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget());
            // A button that the box does not know as a standard one was worded by the program and
            // is checked. The cast is needed because standardButton() takes a non-const pointer.
            if (box == nullptr || box->standardButton(const_cast<QAbstractButton*>(button)) ==
                                      QDialogButtonBox::NoButton) {
                check(w, "text", button->text());
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            check(w, "title", group->title());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // Every choice is checked, not just the one now showing.
            for (int i = 0; i < combo->count(); ++i) {
                check(w, "choice", combo->itemText(i));
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            check(w, "placeholder", edit->placeholderText());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            // Of a list or table only the column titles are checked here, not the texts in its
            // cells.
            if (const QAbstractItemModel* model = view->model()) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    check(w, "header", model->headerData(c, Qt::Horizontal).toString());
                }
            }
        }
    }

    // Entries of a submenu are not followed from here; the submenu's own title is seen as an entry
    // of this menu.
    void checkMenu(const QMenu* menu) {
        check(menu, "title", menu->title());
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                // A menu shows "&&" as one "&".
                check(menu, "entry",
                      QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
            }
        }
    }

    QStringList found() const { return found_; }

private:
    const QStringList& data_;
    QStringList found_;
};

} // namespace

QStringList Untranslated::texts(const QWidget* window, const QStringList& data) {
    Finder finder(data);
    finder.check(window, "window title", window->windowTitle());
    // findChildren() does not return the window itself, so it is checked on its own.
    finder.checkWidget(window);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window) && w->window() == window) {
            finder.checkWidget(w);
        }
    }
    // A menu is a window of its own and hidden until it opens, so the test above would drop it;
    // menus are therefore gathered separately, whether open or not.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        finder.checkMenu(menu);
    }
    return finder.found();
}

QStringList Untranslated::texts(const QMenu* menu, const QStringList& data) {
    Finder finder(data);
    finder.checkMenu(menu);
    return finder.found();
}

} // namespace hourglen
