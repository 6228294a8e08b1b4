// SPDX-License-Identifier: MIT
#include "SettingsDialog.h"

#include "MinutesText.h"
#include "shell/DesignSize.h"
#include "shell/ImageList.h"
#include "shell/PlainButton.h"
#include "shell/Twips.h"
#include "shell/WindowIcons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace hourglen {

namespace {

int px(int twips) {
    return Twips::toPixels(twips);
}

} // namespace

// The dialog as drawn in twips, as a layout: at the classic dialog font each
// control gets its drawn place and size; a larger font makes the rows, the
// frame and the dialog grow with their texts.
SettingsDialog::SettingsDialog(TimingSettings& settings, SettingsStore& store, bool idleAvailable,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings), store_(store) {
    setWindowTitle(QStringLiteral("Hourglen Settings"));

    auto* frame1 = new QGroupBox(QStringLiteral("Settings"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    DesignSize::keep(frame1, 3375, 1695);

    chkIdleTimeout_ = new QCheckBox(QStringLiteral("Pause active project when idle"), frame1);
    chkIdleTimeout_->setObjectName(QStringLiteral("chkIdleTimeout"));
    DesignSize::keep(chkIdleTimeout_, 2655, 255);

    lblIdle_ = new QLabel(QStringLiteral("Register as idle when there has been no keyboard or "
                                         "mouse activity for this time:"),
                          frame1);
    lblIdle_->setObjectName(QStringLiteral("lblIdle"));
    lblIdle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn one pixel into the text box below it; it ends where the box begins.
    DesignSize::wrap(lblIdle_, 3015, 1200 - 720);

    txtIdleMin_ = new QLineEdit(QStringLiteral("5"), frame1);
    txtIdleMin_->setObjectName(QStringLiteral("txtIdleMin"));
    txtIdleMin_->setAlignment(Qt::AlignRight);
    // Room for any timeout that fits, "-35791" at the most, and its frame.
    const QMargins textMargins = txtIdleMin_->textMargins();
    txtIdleMin_->setFixedWidth(
        std::max(px(495), txtIdleMin_->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) +
                              textMargins.left() + textMargins.right() + 8));
    txtIdleMin_->setMinimumHeight(px(285));

    lblMins_ = new QLabel(QStringLiteral("minutes"), frame1);
    lblMins_->setObjectName(QStringLiteral("lblMins"));
    DesignSize::keep(lblMins_, 615, 255);
    lblMins_->setBuddy(txtIdleMin_);

    auto* inFrame = new QVBoxLayout(frame1);
    inFrame->setSpacing(0);
    // The frame already keeps its border and title clear of the layout.
    const QMargins border = frame1->contentsMargins();
    inFrame->setContentsMargins(std::max(0, px(240) - border.left()),
                                std::max(0, px(360) - border.top()),
                                std::max(0, px(3375 - 240 - 3015) - border.right()),
                                std::max(0, px(1695) - px(1275 + 255) - border.bottom()));
    inFrame->addWidget(chkIdleTimeout_, 0, Qt::AlignLeft);
    inFrame->addSpacing(px(720) - px(360 + 255));
    inFrame->addWidget(lblIdle_);
    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(0);
    minutes->addSpacing(px(1920) - px(240));
    minutes->addWidget(txtIdleMin_, 0, Qt::AlignTop);
    minutes->addSpacing(px(2500) - px(1920 + 495));
    // The unit stands a little lower than the box, on its text's line.
    auto* unit = new QVBoxLayout;
    unit->setContentsMargins(0, px(1275) - px(1200), 0, 0);
    unit->addWidget(lblMins_);
    unit->addStretch();
    minutes->addLayout(unit);
    minutes->addStretch();
    inFrame->addLayout(minutes);

    auto* dialog = new QVBoxLayout(this);
    dialog->setSpacing(0);
    dialog->setContentsMargins(px(120), px(120), px(3615 - 3495), px(2415 - 2295));
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    dialog->addWidget(frame1);

    if (!idleAvailable) {
        auto* lblNoIdle = new QLabel(QStringLiteral("Idle detection is not available on this "
                                                    "desktop, so the active project is never "
                                                    "paused by itself."),
                                     this);
        lblNoIdle->setObjectName(QStringLiteral("lblNoIdle"));
        lblNoIdle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        DesignSize::wrap(lblNoIdle, 3375, 510);
        dialog->addSpacing(px(1875) - px(120 + 1695));
        dialog->addWidget(lblNoIdle);
        dialog->addSpacing(px(1920 + 570) - px(1875 + 510));
    } else {
        dialog->addSpacing(px(1920) - px(120 + 1695));
    }

    QPushButton* command1 =
        PlainButton::create(QStringLiteral("OK"), QStringLiteral("Command1"), this);
    QPushButton* command2 =
        PlainButton::create(QStringLiteral("Cancel"), QStringLiteral("Command2"), this);
    DesignSize::keep(command1, 1335, 375);
    DesignSize::keep(command2, 1335, 375);
    DesignSize::equalWidths({command1, command2}, 1335);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(2160) - px(720 + 1335));
    buttons->addStretch();
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    dialog->addLayout(buttons);

    setTabOrder(chkIdleTimeout_, txtIdleMin_);
    setTabOrder(txtIdleMin_, command1);
    setTabOrder(command1, command2);

    connect(chkIdleTimeout_, &QCheckBox::toggled, this, &SettingsDialog::applyEnabling);
    connect(command1, &QPushButton::clicked, this, &SettingsDialog::storeAndClose);
    connect(command2, &QPushButton::clicked, this, &SettingsDialog::reject);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // A restore from minimized is not an opening.
    if (!event->spontaneous()) {
        load();
    }
    QDialog::showEvent(event);
}

// Every opening starts from the design values and the store's current ones.
void SettingsDialog::load() {
    WindowIcons::setIcon(this, ImageList().appIcon());
    settings_.loadSettings(store_);
    chkIdleTimeout_->setChecked(settings_.enableTimeout);
    txtIdleMin_->setText(MinutesText::fromTimeout(settings_.timeoutMs));
    applyEnabling();
    chkIdleTimeout_->setFocus();
}

void SettingsDialog::applyEnabling() {
    const bool on = chkIdleTimeout_->isChecked();
    lblIdle_->setEnabled(on);
    txtIdleMin_->setEnabled(on);
    lblMins_->setEnabled(on);
}

// The minutes are taken from the field even while it is disabled.
void SettingsDialog::storeAndClose() {
    const double minutes = MinutesText::readMinutes(txtIdleMin_->text());
    if (minutes < 0) {
        // A negative timeout would pause the timing for good.
        QMessageBox::warning(this, QStringLiteral("Hourglen"),
                             QStringLiteral("The idle time cannot be less than 0 minutes."));
        txtIdleMin_->setFocus();
        return;
    }
    settings_.enableTimeout = chkIdleTimeout_->isChecked();
    settings_.timeoutMs = MinutesText::toTimeout(minutes);
    const Status saved = settings_.saveSettings(store_);
    if (!saved.ok()) {
        // The values already apply to the running timing; only keeping them failed.
        QMessageBox::warning(this, QStringLiteral("Hourglen"),
                             QString::fromStdString(saved.reason()) +
                                 QStringLiteral(" The new settings apply until Hourglen ends."));
    }
    accept();
}

} // namespace hourglen
