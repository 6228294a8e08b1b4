#include "SettingsDialog.h"

#include "MinutesText.h"
#include "shell/ImageList.h"
#include "shell/PlainButton.h"
#include "shell/Twips.h"
#include "shell/WindowIcons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace hourglen {

namespace {

// The note below the frame when no idle source works here, and the room it takes.
constexpr int noIdleHeight = 570;

} // namespace

SettingsDialog::SettingsDialog(TimingSettings& settings, SettingsStore& store, bool idleAvailable,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings), store_(store) {
    setWindowTitle(QStringLiteral("Hourglen Settings"));
    const Twips layout(font());
    const int extra = idleAvailable ? 0 : noIdleHeight;
    setFixedSize(layout.place(0, 0, 3615, 2415 + extra).size());

    auto* frame1 = new QGroupBox(QStringLiteral("Settings"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(layout.place(120, 120, 3375, 1695));

    chkIdleTimeout_ = new QCheckBox(QStringLiteral("Pause active project when idle"), frame1);
    chkIdleTimeout_->setObjectName(QStringLiteral("chkIdleTimeout"));
    chkIdleTimeout_->setGeometry(layout.place(240, 360, 2655, 255));

    lblIdle_ = new QLabel(QStringLiteral("Register as idle when there has been no keyboard or "
                                         "mouse activity for this time:"),
                          frame1);
    lblIdle_->setObjectName(QStringLiteral("lblIdle"));
    lblIdle_->setWordWrap(true);
    lblIdle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblIdle_->setGeometry(layout.place(240, 720, 3015, 495));

    txtIdleMin_ = new QLineEdit(QStringLiteral("5"), frame1);
    txtIdleMin_->setObjectName(QStringLiteral("txtIdleMin"));
    txtIdleMin_->setAlignment(Qt::AlignRight);
    txtIdleMin_->setGeometry(layout.place(1920, 1200, 495, 285));

    lblMins_ = new QLabel(QStringLiteral("minutes"), frame1);
    lblMins_->setObjectName(QStringLiteral("lblMins"));
    lblMins_->setGeometry(layout.place(2500, 1275, 615, 255));
    lblMins_->setBuddy(txtIdleMin_);

    if (!idleAvailable) {
        auto* lblNoIdle = new QLabel(QStringLiteral("Idle detection is not available on this "
                                                    "desktop, so the active project is never "
                                                    "paused by itself."),
                                     this);
        lblNoIdle->setObjectName(QStringLiteral("lblNoIdle"));
        lblNoIdle->setWordWrap(true);
        lblNoIdle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblNoIdle->setGeometry(layout.place(120, 1875, 3375, noIdleHeight - 60));
    }

    QPushButton* command1 =
        PlainButton::create(QStringLiteral("OK"), QStringLiteral("Command1"), this);
    command1->setGeometry(layout.place(720, 1920 + extra, 1335, 375));
    QPushButton* command2 =
        PlainButton::create(QStringLiteral("Cancel"), QStringLiteral("Command2"), this);
    command2->setGeometry(layout.place(2160, 1920 + extra, 1335, 375));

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
