// SPDX-License-Identifier: MIT
#include "settings/SettingsDialog.h"
#include "FakeSettingsStore.h"
#include "settings/TimingSettings.h"
#include "settings/UserSettingsStore.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace hourglen {
namespace {

class SettingsDialogTest : public ::testing::Test {
protected:
    // Opens the dialog as the main window does: a fresh one, shown.
    void open(bool idleAvailable = true) {
        dialog = std::make_unique<SettingsDialog>(settings, store, idleAvailable);
        dialog->show();
    }

    template <typename T> T* control(const char* name) const {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* box() const { return control<QCheckBox>(objectNames::idlePauseCheck); }
    QLineEdit* minutes() const { return control<QLineEdit>(objectNames::idleMinutes); }
    QLabel* explanation() const { return control<QLabel>(objectNames::idleExplanation); }
    QLabel* unit() const { return control<QLabel>(objectNames::idleMinutesUnit); }
    QPushButton* ok() const { return control<QPushButton>(objectNames::okButton); }
    QPushButton* cancel() const { return control<QPushButton>(objectNames::cancelButton); }
    QComboBox* language() const { return control<QComboBox>(objectNames::languageChoice); }
    QLabel* languageNote() const { return control<QLabel>(objectNames::languageNote); }
    QCheckBox* notices() const { return control<QCheckBox>(objectNames::idleNoticesCheck); }

    void put(const char* enable, const char* timeout) {
        store_.values[QStringLiteral("Timing/EnableTimeout")] = QString::fromLatin1(enable);
        store_.values[QStringLiteral("Timing/Timeout")] = QString::fromLatin1(timeout);
    }
    bool fieldsEnabled() const {
        return explanation()->isEnabled() && minutes()->isEnabled() && unit()->isEnabled();
    }
    bool fieldsDisabled() const {
        return !explanation()->isEnabled() && !minutes()->isEnabled() && !unit()->isEnabled();
    }
    QString stored(const char* key) const {
        return store_.values.value(QStringLiteral("Timing/") + QString::fromLatin1(key));
    }

    FakeSettingsStore store_;
    SettingsStore& store = store_;
    TimingSettings settings;
    std::unique_ptr<SettingsDialog> dialog;
};

TEST_F(SettingsDialogTest, HasTheDesignedWindowAndControls) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Hourglen Settings"));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    auto* frame = control<QGroupBox>(objectNames::idleFrame);
    EXPECT_EQ(frame->title(), QStringLiteral("Settings"));
    EXPECT_EQ(box()->parentWidget(), frame);
    EXPECT_EQ(box()->text(), QStringLiteral("&Pause active project when idle"));
    EXPECT_EQ(explanation()->text(), QStringLiteral("Register as idle when there has been no "
                                                    "keyboard or mouse activity for this time:"));
    EXPECT_TRUE(explanation()->wordWrap());
    EXPECT_TRUE(minutes()->alignment().testFlag(Qt::AlignRight));
    // Alt+M reaches the minutes through their unit.
    EXPECT_EQ(unit()->text(), QStringLiteral("&minutes"));
    EXPECT_EQ(unit()->buddy(), minutes());
    EXPECT_EQ(ok()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(cancel()->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(notices()->text(), QStringLiteral("&Notify when an idle pause begins and ends"));
    EXPECT_NE(notices()->parentWidget(), frame);
    EXPECT_EQ(dialog->findChild<QLabel*>(QString::fromLatin1(objectNames::noIdleSource)), nullptr);
}

// At the classic dialog font every control sits where the twips put it.
TEST_F(SettingsDialogTest, ControlsSitAtTheirTwipsInTheClassicFont) {
    const AppFont classic(AppFont::classic());
    open();
    const auto twips = &TextFit::twips;
    const TextFit::Places places = {
        {objectNames::idleFrame, twips(120, 120, 3375, 1695)},
        {objectNames::idlePauseCheck, twips(240, 360, 2655, 255)},
        // Drawn one pixel into the text box; it ends where the box begins.
        {objectNames::idleExplanation, twips(240, 720, 3015, 480)},
        // The style's own frame may ask for a few pixels more height.
        {objectNames::idleMinutes, QRect(twips(1920, 1200, 495, 285).topLeft(),
                                         QSize(33, std::max(19, minutes()->sizeHint().height())))},
        {objectNames::idleMinutesUnit, twips(2500, 1275, 615, 255)},
    };
    EXPECT_EQ(TextFit::misplaced(dialog.get(), places), QStringList());
    // The notices' switch stands below the frame, as its check box stands
    // in it, and the language's row below that; the buttons keep their
    // columns, their size and their distance from what is above them, and
    // the dialog keeps its width and grows by the two rows.
    EXPECT_EQ(notices()->geometry().topLeft(), twips(240, 1815 + 60, 0, 0).topLeft());
    const QWidget* language = control<QWidget>(objectNames::languageChoice);
    EXPECT_GT(language->geometry().top(), notices()->geometry().bottom());
    const int buttonsTop = language->geometry().bottom() + 1 + twips(0, 0, 0, 105).height();
    const int drop = buttonsTop - twips(0, 1920, 0, 0).top();
    EXPECT_GT(drop, notices()->height());
    const TextFit::Places buttons = {
        {objectNames::okButton, twips(720, 1920, 1335, 375).translated(0, drop)},
        {objectNames::cancelButton, twips(2160, 1920, 1335, 375).translated(0, drop)},
    };
    EXPECT_EQ(TextFit::misplaced(dialog.get(), buttons), QStringList());
    EXPECT_EQ(dialog->size(), twips(0, 0, 3615, 2415).size() + QSize(0, drop));
    EXPECT_EQ(TextFit::faults(dialog.get()), QStringList());
}

TEST_F(SettingsDialogTest, EveryTextShowsWholeInTheDefaultFont) {
    for (const bool idleAvailable : {true, false}) {
        open(idleAvailable);
        EXPECT_EQ(TextFit::faults(dialog.get()), QStringList()) << idleAvailable;
    }
}

// Enter presses OK, the default button, from the field as from the boxes;
// neither button takes the default from the focus.
TEST_F(SettingsDialogTest, EnterPressesOk) {
    for (const bool fromField : {true, false}) {
        store_.writes.clear();
        open();
        EXPECT_TRUE(ok()->isDefault());
        EXPECT_FALSE(cancel()->isDefault());
        for (QPushButton* button : {ok(), cancel()}) {
            EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
        }
        QWidget* from = fromField ? static_cast<QWidget*>(minutes()) : box();
        minutes()->setText(QStringLiteral("7"));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << fromField;
        EXPECT_TRUE(store_.writes.contains(QStringLiteral("Timing/Timeout=420000"))) << fromField;
    }
}

TEST_F(SettingsDialogTest, TabGoesBoxMinutesNoticesLanguageOkCancel) {
    put("True", "300000");
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), box());
    for (QWidget* next :
         std::initializer_list<QWidget*>{minutes(), notices(), language(), ok(), cancel(), box()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(SettingsDialogTest, OpensWithDefaultsWhenNothingIsStored) {
    open();
    EXPECT_FALSE(box()->isChecked());
    EXPECT_EQ(minutes()->text(), QStringLiteral("5"));
    EXPECT_TRUE(fieldsDisabled());
}

TEST_F(SettingsDialogTest, OpensWithTheStoredValues) {
    put("True", "600000");
    open();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(minutes()->text(), QStringLiteral("10"));
    EXPECT_TRUE(fieldsEnabled());
}

TEST_F(SettingsDialogTest, TheBoxSwitchesTheFieldAndItsLabels) {
    open();
    QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(4, box()->height() / 2));
    EXPECT_TRUE(box()->isChecked());
    EXPECT_TRUE(fieldsEnabled());
    QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(4, box()->height() / 2));
    EXPECT_FALSE(box()->isChecked());
    EXPECT_TRUE(fieldsDisabled());
}

TEST_F(SettingsDialogTest, ShowsWholeMinutesAndStoresThemAgain) {
    put("True", "90000");
    open();
    EXPECT_EQ(minutes()->text(), QStringLiteral("1"));
    ok()->click();
    EXPECT_EQ(stored("Timeout"), QStringLiteral("60000"));
    EXPECT_EQ(settings.timeoutMs, 60000);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    put("True", "59999");
    open();
    EXPECT_EQ(minutes()->text(), QStringLiteral("0"));
}

struct MinutesCase {
    const char* text;
    const char* timeout;
};

class SettingsDialogMinutesTest : public SettingsDialogTest,
                                  public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(SettingsDialogMinutesTest, OkStoresTheMinutesInMilliseconds) {
    put("True", "300000");
    open();
    minutes()->setText(QString::fromLatin1(GetParam().text));
    ok()->click();
    EXPECT_EQ(stored("Timeout"), QString::fromLatin1(GetParam().timeout)) << GetParam().text;
    EXPECT_EQ(QString::number(settings.timeoutMs), QString::fromLatin1(GetParam().timeout));
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingsDialogMinutesTest,
                         ::testing::Values(MinutesCase{"2.5", "150000"},
                                           MinutesCase{"10 min", "600000"}, MinutesCase{"abc", "0"},
                                           MinutesCase{"", "0"}, MinutesCase{"-0", "0"},
                                           MinutesCase{"35791.39", "2147483400"},
                                           // Beyond the 32-bit range the timeout is held to it.
                                           MinutesCase{"35792", "2147483647"}));

// Mend: negative minutes are refused with a warning, and nothing is stored.
TEST_F(SettingsDialogTest, NegativeMinutesAreRefused) {
    put("True", "300000");
    open();
    for (const char* text : {"-1", "-3", " -0.5 min", "-99999999"}) {
        minutes()->setText(QString::fromLatin1(text));
        QString warning;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            warning = box->text();
            box->accept();
        });
        ok()->click();
        EXPECT_EQ(warning, QStringLiteral("The idle time cannot be less than 0 minutes.")) << text;
        EXPECT_TRUE(dialog->isVisible()) << text;
        EXPECT_EQ(stored("Timeout"), QStringLiteral("300000")) << text;
        EXPECT_EQ(settings.timeoutMs, 300000) << text;
    }
}

TEST_F(SettingsDialogTest, ThePointIsTheDecimalPointInAnyLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    minutes()->setText(QStringLiteral("2.5"));
    ok()->click();
    QLocale::setDefault(before);
    EXPECT_EQ(stored("Timeout"), QStringLiteral("150000"));
}

TEST_F(SettingsDialogTest, OkWithTheBoxUntickedStoresFalseAndStillTakesTheMinutes) {
    put("True", "600000");
    open();
    box()->click();
    ASSERT_FALSE(minutes()->isEnabled());
    minutes()->setText(QStringLiteral("7"));
    ok()->click();
    EXPECT_EQ(store_.writes, QStringList({QStringLiteral("Timing/EnableTimeout=False"),
                                          QStringLiteral("Timing/Timeout=420000"),
                                          QStringLiteral("Timing/IdleNotices=True")}));
    EXPECT_FALSE(settings.enableTimeout);
}

// The notices of the idle pause: on unless turned off, with the idle pause
// they belong to.
TEST_F(SettingsDialogTest, TheNoticesSwitchOpensAsStoredAndFollowsTheIdleBox) {
    open();
    EXPECT_TRUE(notices()->isChecked());
    EXPECT_FALSE(notices()->isEnabled());
    box()->click();
    EXPECT_TRUE(notices()->isEnabled());
    notices()->click();
    ok()->click();
    EXPECT_EQ(stored("IdleNotices"), QStringLiteral("False"));
    EXPECT_FALSE(settings.idleNotices);
    open();
    EXPECT_FALSE(notices()->isChecked());
}

TEST_F(SettingsDialogTest, CancelAndTheCloseBoxWriteNothing) {
    put("True", "600000");
    open();
    box()->click();
    minutes()->setText(QStringLiteral("3"));
    cancel()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(store_.writes.isEmpty());
    EXPECT_TRUE(settings.enableTimeout);
    EXPECT_EQ(settings.timeoutMs, 600000);

    open();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(minutes()->text(), QStringLiteral("10"));
    box()->click();
    minutes()->setText(QStringLiteral("3"));
    dialog->close();
    EXPECT_TRUE(store_.writes.isEmpty());

    open();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(minutes()->text(), QStringLiteral("10"));
}

// "System", then every language by its own name; only a change is stored,
// beside the timing settings, and the dialog says it waits for the next start.
TEST_F(SettingsDialogTest, TheLanguageIsStoredOnlyWhenChanged) {
    const QString key = QStringLiteral("Interface/Language");
    store_.values[key] = QStringLiteral("de");
    open();
    EXPECT_EQ(language()->itemText(0), QStringLiteral("System"));
    EXPECT_EQ(language()->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(language()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_GE(language()->findText(QStringLiteral("日本語")), 0);
    EXPECT_FALSE(languageNote()->isVisibleTo(dialog.get()));
    ok()->click();
    EXPECT_FALSE(store_.writes.join(QLatin1Char(' ')).contains(key));

    open();
    language()->setCurrentIndex(language()->findData(QStringLiteral("fr")));
    EXPECT_TRUE(languageNote()->isVisibleTo(dialog.get()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(TextFit::faults(dialog.get()), QStringList());
    cancel()->click();
    EXPECT_EQ(store_.values[key], QStringLiteral("de"));

    open();
    language()->setCurrentIndex(language()->findData(QStringLiteral("fr")));
    ok()->click();
    EXPECT_EQ(store_.writes.last(), key + QStringLiteral("=fr"));

    open();
    EXPECT_EQ(language()->currentText(), QStringLiteral("Français"));
    language()->setCurrentIndex(0);
    ok()->click();
    EXPECT_EQ(store_.writes.last(), key + QLatin1Char('='));
    open();
    EXPECT_EQ(language()->currentIndex(), 0);
    EXPECT_FALSE(languageNote()->isVisibleTo(dialog.get()));
}

TEST_F(SettingsDialogTest, EachShowingReloadsTheStore) {
    open();
    EXPECT_EQ(minutes()->text(), QStringLiteral("5"));
    dialog->hide();
    put("True", "120000");
    dialog->show();
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(minutes()->text(), QStringLiteral("2"));
}

TEST_F(SettingsDialogTest, ASwitchTurnedOffInTheStoreStaysOnWhileRunning) {
    // Loading never turns the switch off, so the dialog shows it on.
    put("True", "300000");
    open();
    dialog->close();
    put("False", "300000");
    open();
    EXPECT_TRUE(box()->isChecked());
}

TEST_F(SettingsDialogTest, AFailedSaveIsShownAndTheDialogCloses) {
    store_.failWrites = true;
    open();
    box()->click();
    minutes()->setText(QStringLiteral("4"));
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    ok()->click();
    EXPECT_EQ(title, QStringLiteral("Hourglen"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The settings file cannot be written.")))
        << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(dialog->isVisible());
    // The new values still apply to this run.
    EXPECT_TRUE(settings.enableTimeout);
    EXPECT_EQ(settings.timeoutMs, 240000);
}

TEST_F(SettingsDialogTest, SaysSoWhenIdleDetectionIsUnavailable) {
    open(false);
    auto* note = control<QLabel>(objectNames::noIdleSource);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("not available")));
    // The buttons move below the note, still inside the window.
    EXPECT_GE(ok()->geometry().top(), note->geometry().bottom());
    EXPECT_LE(ok()->geometry().bottom(), dialog->height());
    // The switch can still be set, for desktops where detection works.
    box()->click();
    ok()->click();
    EXPECT_EQ(stored("EnableTimeout"), QStringLiteral("True"));
}

TEST(SettingsDialogStoreTest, OkReachesTheUserSettingsFileAndTheNextOpening) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Hourglen.ini"));
    UserSettingsStore store(ini);
    TimingSettings settings;
    {
        SettingsDialog dialog(settings, store, true);
        dialog.show();
        dialog.findChild<QCheckBox*>(QString::fromLatin1(objectNames::idlePauseCheck))->click();
        dialog.findChild<QLineEdit*>(QString::fromLatin1(objectNames::idleMinutes))
            ->setText(QStringLiteral("7"));
        dialog.findChild<QPushButton*>(QString::fromLatin1(objectNames::okButton))->click();
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("EnableTimeout=True")) << content.toStdString();
    EXPECT_TRUE(content.contains("Timeout=420000")) << content.toStdString();

    TimingSettings fresh;
    SettingsDialog dialog(fresh, store, true);
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QString::fromLatin1(objectNames::idlePauseCheck))
                    ->isChecked());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::fromLatin1(objectNames::idleMinutes))->text(),
              QStringLiteral("7"));
}

} // namespace
} // namespace hourglen
