// SPDX-License-Identifier: MIT
#include "app/CentredBoxes.h"

#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace hourglen {

namespace {

const QString programName = QStringLiteral("Hourglen");

// Marks the boxes that stay centred over the window.
const char* const centredProperty = "centredOverMainWindow";

} // namespace

CentredBoxes::CentredBoxes(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void CentredBoxes::centre(QWidget* box) const {
    // Over the window while it shows, else over its screen; a window that the
    // window manager has not placed yet moves, and its boxes go with it.
    const QRect over = window_->isVisible() && !window_->isMinimized()
                           ? window_->frameGeometry()
                           : window_->screen()->availableGeometry();
    // Before its first showing a box only knows the size it asks for.
    const QSize size = box->isVisible() ? box->size() : box->sizeHint();
    box->move(over.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool CentredBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Move) {
        for (QDialog* box : window_->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            if (box->isVisible() && box->property(centredProperty).toBool()) {
                centre(box);
            }
        }
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
               watched->property(centredProperty).toBool()) {
        // A box takes its final size as it shows, so it is placed again then.
        centre(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

int CentredBoxes::exec(QDialog& box) {
    box.installEventFilter(this);
    box.setProperty(centredProperty, true);
    return box.exec();
}

QString CentredBoxes::promptName(const QString& prompt, const QString& current) {
    QInputDialog dialog(window_);
    dialog.setWindowTitle(programName);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(current);
    if (exec(dialog) != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue();
}

void CentredBoxes::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    exec(box);
}

bool CentredBoxes::confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, programName, text, QMessageBox::Ok | QMessageBox::Cancel,
                    window_);
    box.setTextFormat(Qt::PlainText);
    // Both answers have a mnemonic for the keyboard; one Enter too many changes
    // nothing.
    box.button(QMessageBox::Ok)->setText(tr("&OK"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    box.setDefaultButton(QMessageBox::Cancel);
    return exec(box) == QMessageBox::Ok;
}

bool CentredBoxes::askRetry(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programName, text, QMessageBox::NoButton, window_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(tr("&Try Again"), QMessageBox::AcceptRole);
    box.addButton(tr("&Give Up"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    exec(box);
    return box.clickedButton() == retry;
}

} // namespace hourglen
