// SPDX-License-Identifier: MIT
#include "SettingsDialog.h"

#include "LanguageSetting.h"
#include "MinutesText.h"
#include "language/Languages.h"
#include "language/Wording.h"
#include "shell/DesignSize.h"
#include "shell/ImageList.h"
#include "shell/Mnemonic.h"
#include "shell/ObjectNames.h"
#include "shell/PlainButton.h"
#include "shell/WindowIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSize>
#include <QVBoxLayout>

#include <algorithm>

namespace hourglen {

namespace {

// The dialog's measures in logical pixels: at the classic small dialog font
// each control gets this place and size; a larger font makes the rows, the
// frame and the dialog grow with their texts.
constexpr QSize idleFrameSize{225, 113};
constexpr QSize checkSize{177, 17};
// The explanation ends where the minutes' box begins.
constexpr QSize explanationSize{201, 32};
constexpr int minutesBoxWidth = 33;
constexpr int minutesBoxHeight = 19;
constexpr QSize unitSize{41, 17};
constexpr QSize noIdleSize{225, 34};
constexpr QSize buttonSize{89, 25};
// Inside the frame, from its outer edge.
constexpr QMargins frameInside{16, 24, 8, 11};
constexpr int checkToExplanation = 7;
constexpr int minutesIndent = 112;
constexpr int boxToUnit = 6;
// The unit stands a little lower than the box, on its text's line.
constexpr int unitDrop = 5;
constexpr int dialogMargin = 8;
constexpr int frameToButtons = 7;
constexpr int frameToNoIdle = 4;
constexpr int noIdleToButtons = 7;
constexpr int buttonGap = 7;
constexpr int frameToNotices = 4;
constexpr int noticesIndent = 8;
constexpr int noticesToLanguage = 4;
constexpr int languageIndent = 8;
constexpr int captionToChoice = 6;
constexpr int languageToNote = 2;
constexpr QSize languageNoteSize{225, 34};

} // namespace

SettingsDialog::SettingsDialog(TimingSettings& settings, SettingsStore& store, bool idleAvailable,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings), store_(store) {
    setWindowTitle(tr("Hourglen Settings"));

    auto* frame = new QGroupBox(tr("Settings"), this);
    frame->setObjectName(objectNames::idleFrame);
    DesignSize::keep(frame, idleFrameSize);

    idlePauseCheck_ = new QCheckBox(tr("&Pause active project when idle"), frame);
    idlePauseCheck_->setObjectName(objectNames::idlePauseCheck);
    idlePauseCheck_->setAccessibleName(spokenCaption(idlePauseCheck_->text()));
    DesignSize::keep(idlePauseCheck_, checkSize);

    idleExplanation_ = new QLabel(
        tr("Register as idle when there has been no keyboard or mouse activity for this time:"),
        frame);
    idleExplanation_->setObjectName(objectNames::idleExplanation);
    idleExplanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DesignSize::wrap(idleExplanation_, explanationSize);

    idleMinutes_ = new QLineEdit(QStringLiteral("5"), frame);
    idleMinutes_->setObjectName(objectNames::idleMinutes);
    idleMinutes_->setAlignment(Qt::AlignRight);
    // Room for any timeout that fits, "-35791" at the most, and its frame.
    const QMargins textMargins = idleMinutes_->textMargins();
    idleMinutes_->setFixedWidth(std::max(
        minutesBoxWidth, idleMinutes_->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) +
                             textMargins.left() + textMargins.right() + 8));
    idleMinutes_->setMinimumHeight(minutesBoxHeight);

    //: The unit of the idle time, shown after its field.
    idleMinutesUnit_ = new QLabel(tr("&minutes"), frame);
    idleMinutesUnit_->setObjectName(objectNames::idleMinutesUnit);
    DesignSize::keep(idleMinutesUnit_, unitSize);
    idleMinutesUnit_->setBuddy(idleMinutes_);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setSpacing(0);
    // The frame already keeps its border and title clear of the layout.
    const QMargins border = frame->contentsMargins();
    inFrame->setContentsMargins(std::max(0, frameInside.left() - border.left()),
                                std::max(0, frameInside.top() - border.top()),
                                std::max(0, frameInside.right() - border.right()),
                                std::max(0, frameInside.bottom() - border.bottom()));
    inFrame->addWidget(idlePauseCheck_, 0, Qt::AlignLeft);
    inFrame->addSpacing(checkToExplanation);
    inFrame->addWidget(idleExplanation_);
    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(0);
    minutes->addSpacing(minutesIndent);
    minutes->addWidget(idleMinutes_, 0, Qt::AlignTop);
    minutes->addSpacing(boxToUnit);
    auto* unit = new QVBoxLayout;
    unit->setContentsMargins(0, unitDrop, 0, 0);
    unit->addWidget(idleMinutesUnit_);
    unit->addStretch();
    minutes->addLayout(unit);
    minutes->addStretch();
    inFrame->addLayout(minutes);

    auto* dialog = new QVBoxLayout(this);
    dialog->setSpacing(0);
    dialog->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    dialog->addWidget(frame);

    if (!idleAvailable) {
        auto* noIdle = new QLabel(tr("Idle detection is not available on this desktop, so the "
                                     "active project is never paused by itself."),
                                  this);
        noIdle->setObjectName(objectNames::noIdleSource);
        noIdle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        DesignSize::wrap(noIdle, noIdleSize);
        dialog->addSpacing(frameToNoIdle);
        dialog->addWidget(noIdle);
        dialog->addSpacing(noIdleToButtons);
    }

    // Below the frame, whose controls keep their places.
    idleNotices_ = new QCheckBox(tr("&Notify when an idle pause begins and ends"), this);
    idleNotices_->setObjectName(objectNames::idleNoticesCheck);
    idleNotices_->setAccessibleName(spokenCaption(idleNotices_->text()));
    auto* notices = new QHBoxLayout;
    notices->setContentsMargins(noticesIndent, 0, 0, 0);
    notices->addWidget(idleNotices_);
    dialog->addSpacing(idleAvailable ? frameToNotices : 0);
    dialog->addLayout(notices);
    dialog->addSpacing(noticesToLanguage);

    // The language the program is shown in, from its next start.
    languageChoice_ = new QComboBox(this);
    languageChoice_->setObjectName(objectNames::languageChoice);
    //: The choice of language that follows the system's own.
    languageChoice_->addItem(tr("System"), QString());
    for (const Language& language : Languages::available()) {
        languageChoice_->addItem(language.ownName, language.code);
    }
    auto* languageCaption = new QLabel(tr("&Language:"), this);
    languageCaption->setBuddy(languageChoice_);
    languageNote_ =
        new QLabel(tr("Hourglen shows the language chosen when it starts again."), this);
    languageNote_->setObjectName(objectNames::languageNote);
    languageNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Margins of its own, so that it takes no room while it is hidden.
    languageNote_->setContentsMargins(languageIndent, languageToNote, 0, 0);
    DesignSize::wrap(languageNote_, languageNoteSize);
    languageNote_->setVisible(false);
    auto* language = new QHBoxLayout;
    language->setSpacing(0);
    language->setContentsMargins(languageIndent, 0, 0, 0);
    language->addWidget(languageCaption);
    language->addSpacing(captionToChoice);
    language->addWidget(languageChoice_);
    language->addStretch();
    dialog->addLayout(language);
    dialog->addWidget(languageNote_);
    dialog->addSpacing(frameToButtons);

    QPushButton* ok = PlainButton::create(tr("&OK"), objectNames::okButton, this);
    QPushButton* cancel = PlainButton::create(tr("&Cancel"), objectNames::cancelButton, this);
    // Enter stores the settings, from any control; Escape closes as Cancel.
    ok->setDefault(true);
    DesignSize::keep(ok, buttonSize);
    DesignSize::keep(cancel, buttonSize);
    DesignSize::equalWidths({ok, cancel}, buttonSize.width());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(buttonGap);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    dialog->addLayout(buttons);

    setTabOrder(idlePauseCheck_, idleMinutes_);
    setTabOrder(idleMinutes_, idleNotices_);
    setTabOrder(idleNotices_, languageChoice_);
    setTabOrder(languageChoice_, ok);
    setTabOrder(ok, cancel);

    connect(idlePauseCheck_, &QCheckBox::toggled, this, &SettingsDialog::applyEnabling);
    connect(languageChoice_, &QComboBox::currentIndexChanged, this, [this] {
        languageNote_->setVisible(languageChoice_->currentData().toString() != storedLanguage_);
    });
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);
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
    idlePauseCheck_->setChecked(settings_.enableTimeout);
    idleMinutes_->setText(MinutesText::fromTimeout(settings_.timeoutMs));
    idleNotices_->setChecked(settings_.idleNotices);
    storedLanguage_ = LanguageSetting::load(store_);
    const int stored = languageChoice_->findData(storedLanguage_);
    languageChoice_->setCurrentIndex(stored >= 0 ? stored : 0);
    languageNote_->setVisible(false);
    applyEnabling();
    idlePauseCheck_->setFocus();
}

void SettingsDialog::applyEnabling() {
    const bool on = idlePauseCheck_->isChecked();
    idleExplanation_->setEnabled(on);
    idleMinutes_->setEnabled(on);
    idleMinutesUnit_->setEnabled(on);
    idleNotices_->setEnabled(on);
}

// The minutes are taken from the field even while it is disabled.
void SettingsDialog::storeAndClose() {
    const double minutes = MinutesText::readMinutes(idleMinutes_->text());
    if (minutes < 0) {
        // A negative timeout would pause the timing for good.
        QMessageBox::warning(this, QStringLiteral("Hourglen"),
                             tr("The idle time cannot be less than 0 minutes."));
        idleMinutes_->setFocus();
        return;
    }
    settings_.enableTimeout = idlePauseCheck_->isChecked();
    settings_.timeoutMs = MinutesText::toTimeout(minutes);
    settings_.idleNotices = idleNotices_->isChecked();
    Status saved = settings_.saveSettings(store_);
    // Only a change of language is stored: it takes effect at the next start.
    if (const QString language = languageChoice_->currentData().toString();
        language != storedLanguage_) {
        if (Status languageSaved = LanguageSetting::save(store_, language);
            saved.ok() && !languageSaved.ok()) {
            saved = std::move(languageSaved);
        }
    }
    if (!saved.ok()) {
        // The values already apply to the running timing; only keeping them failed.
        //: %1 says why the settings could not be stored.
        QMessageBox::warning(
            this, QStringLiteral("Hourglen"),
            tr("%1 The new settings apply until Hourglen ends.").arg(worded(saved)));
    }
    accept();
}

} // namespace hourglen
