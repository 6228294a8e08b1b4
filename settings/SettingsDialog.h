// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"
#include "TimingSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace hourglen {

// The modal dialog for the idle-pause switch and the idle timeout in minutes,
// and the language the program is shown in. Each opening reloads the values
// from the store; OK stores them.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `idleAvailable` false shows that idle detection does not work on this desktop.
    SettingsDialog(TimingSettings& settings, SettingsStore& store, bool idleAvailable,
                   QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void applyEnabling();
    void storeAndClose();

    TimingSettings& settings_;
    SettingsStore& store_;
    QCheckBox* idlePauseCheck_;
    QLabel* idleExplanation_;
    QLineEdit* idleMinutes_;
    QLabel* idleMinutesUnit_;
    QCheckBox* idleNotices_;
    QComboBox* languageChoice_;
    QLabel* languageNote_;
    // The language the store held at opening: empty follows the system.
    QString storedLanguage_;
};

} // namespace hourglen
