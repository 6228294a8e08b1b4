// SPDX-License-Identifier: MIT
#include "KeyboardPaths.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace hourglen::keyboardPaths {

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab, which Qt's views leave to no one.
class TabLeaves : public QObject {
public:
    explicit TabLeaves(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & Qt::ControlModifier) &&
                (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                const bool back =
                    key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
                // As the plain key: Qt's own walk of the focus chain.
                QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
                QCoreApplication::sendEvent(view_, &plain);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* view_;
};

// Watches the keys typed into a date or time field for a separator that
// follows a section the field left by itself.
class WholeDates : public QObject {
public:
    explicit WholeDates(QDateTimeEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            digitTyped_ = false;
        }
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool moved = digitTyped_ && edit_->currentSectionIndex() != sectionBeforeDigit_;
        digitTyped_ = false;
        if (text.size() == 1 && text[0].isDigit()) {
            digitTyped_ = true;
            sectionBeforeDigit_ = edit_->currentSectionIndex();
        } else if (moved && text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber()) {
            // The field moved on with the last digit already.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateTimeEdit* edit_;
    bool digitTyped_ = false;
    int sectionBeforeDigit_ = 0;
};

} // namespace

void letTabLeave(QAbstractItemView* view) {
    view->setTabKeyNavigation(false);
    new TabLeaves(view);
}

void closeByKeys(QWidget* window) {
    // Each key once: a key bound twice is ambiguous and does nothing.
    QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& own :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!bindings.contains(own)) {
            bindings << own;
        }
    }
    for (const QKeySequence& keys : bindings) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

void typeWholeDates(QDateTimeEdit* edit) {
    new WholeDates(edit);
}

} // namespace hourglen::keyboardPaths
