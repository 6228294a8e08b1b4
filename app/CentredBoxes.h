// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QWidget;

namespace hourglen {

// The main window's modal questions and warnings, titled with the program's
// name and centred over the window: also when the window is placed only after
// a box opened (as at start-up), or over its screen while it is hidden.
class CentredBoxes : public QObject {
    Q_OBJECT
public:
    explicit CentredBoxes(QWidget* window);

    // The name typed, or empty when the prompt is cancelled; the field holds
    // `current` to start with.
    QString promptName(const QString& prompt, const QString& current);
    void warn(const QString& text);
    // True for OK. Cancel is the default button.
    bool confirm(const QString& text);
    // True when the user asks to try again.
    bool askRetry(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre(QWidget* box) const;
    int exec(QDialog& box);

    QWidget* window_;
};

} // namespace hourglen
