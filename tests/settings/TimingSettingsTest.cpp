// SPDX-License-Identifier: MIT
#include "settings/TimingSettings.h"
#include "language/Wording.h"
#include "settings/UserSettingsStore.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTranslator>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

namespace hourglen {
namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

class SettingsTest : public ::testing::Test {
protected:
    QString iniPath() const { return QString::fromStdString(temp_.path() + "Hourglen.ini"); }

    void store(const QString& key, const QString& text) {
        UserSettingsStore writer(iniPath());
        const Status written = writer.write("Timing", key, text);
        ASSERT_TRUE(written.ok()) << written.reason();
    }

    QString iniText() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TempDir temp_;
};

TEST_F(SettingsTest, NothingStoredGivesTheDefaults) {
    UserSettingsStore store(iniPath());
    TimingSettings settings;
    settings.loadSettings(store);
    EXPECT_FALSE(settings.enableTimeout);
    EXPECT_EQ(settings.timeoutMs, 300000);
}

struct SwitchCase {
    std::optional<QString> stored; // nothing stored when absent
    bool before;
    bool after;
};

class SwitchTest : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Only the exact text "True" turns the switch on, and loading never turns it off.
TEST_P(SwitchTest, OnlyTrueTurnsItOn) {
    if (GetParam().stored) {
        store("EnableTimeout", *GetParam().stored);
    }
    UserSettingsStore store(iniPath());
    TimingSettings settings;
    settings.enableTimeout = GetParam().before;
    settings.loadSettings(store);
    EXPECT_EQ(settings.enableTimeout, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Texts, SwitchTest,
                         ::testing::Values(SwitchCase{QString("True"), false, true},
                                           SwitchCase{QString("true"), false, false},
                                           SwitchCase{QString("TRUE"), false, false},
                                           SwitchCase{QString(" True"), false, false},
                                           SwitchCase{QString("1"), false, false},
                                           SwitchCase{QString(""), false, false},
                                           SwitchCase{std::nullopt, false, false},
                                           SwitchCase{QString("False"), true, true},
                                           SwitchCase{std::nullopt, true, true}));

struct TimeoutCase {
    const char* stored;
    std::int32_t expected;
};

class TimeoutTest : public SettingsTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(TimeoutTest, NumberIsRoundedAndHeldToTheRangeAnythingElseIsTheDefault) {
    store("Timeout", QString::fromUtf8(GetParam().stored));
    UserSettingsStore store(iniPath());
    TimingSettings settings;
    settings.timeoutMs = 12345;
    settings.loadSettings(store);
    EXPECT_EQ(settings.timeoutMs, GetParam().expected) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeoutTest,
    ::testing::Values(
        TimeoutCase{"120000", 120000}, TimeoutCase{"0", 0}, TimeoutCase{"-60000", 0},
        TimeoutCase{"90000.5", 90000}, TimeoutCase{"90001.5", 90002}, TimeoutCase{"-2.5", 0},
        TimeoutCase{"+5", 5}, TimeoutCase{"1e3", 1000}, TimeoutCase{"1.5E2", 150},
        TimeoutCase{"2.", 2}, TimeoutCase{".5", 0}, TimeoutCase{"007", 7},
        TimeoutCase{"2147483647", int32Max}, TimeoutCase{"2147483647.5", int32Max},
        TimeoutCase{"2147483646.5", 2147483646}, TimeoutCase{"3000000000", int32Max},
        TimeoutCase{"-3000000000", 0}, TimeoutCase{"1e400", int32Max}, TimeoutCase{"-1e400", 0},
        TimeoutCase{"1e-400", 0}, TimeoutCase{"abc", 300000}, TimeoutCase{"", 300000},
        TimeoutCase{" 5", 300000}, TimeoutCase{"5 ", 300000}, TimeoutCase{"1,000", 300000},
        TimeoutCase{"1 000", 300000}, TimeoutCase{"0x10", 300000}, TimeoutCase{"inf", 300000},
        TimeoutCase{"nan", 300000}, TimeoutCase{"1e", 300000}, TimeoutCase{".", 300000},
        TimeoutCase{"-", 300000}, TimeoutCase{"5-", 300000},
        TimeoutCase{"\xD9\xA1\xD9\xA2", 300000}));

TEST_F(SettingsTest, SaveWritesBothKeysAsText) {
    UserSettingsStore store(iniPath());
    TimingSettings settings;
    settings.enableTimeout = false;
    settings.timeoutMs = 300000;
    const Status saved = settings.saveSettings(store);
    ASSERT_TRUE(saved.ok()) << saved.reason();
    EXPECT_EQ(store.read("Timing", "EnableTimeout"), "False");
    EXPECT_EQ(store.read("Timing", "Timeout"), "300000");
    EXPECT_TRUE(iniText().contains("[Timing]"));
    EXPECT_TRUE(iniText().contains("EnableTimeout=False"));
    EXPECT_TRUE(iniText().contains("Timeout=300000"));

    settings.enableTimeout = true;
    settings.timeoutMs = 60000;
    ASSERT_TRUE(settings.saveSettings(store).ok());
    TimingSettings loaded;
    loaded.loadSettings(store);
    EXPECT_TRUE(loaded.enableTimeout);
    EXPECT_EQ(loaded.timeoutMs, 60000);
}

TEST_F(SettingsTest, ChangeByAnotherCopyIsSeenAtTheNextLoad) {
    UserSettingsStore mine(iniPath());
    UserSettingsStore theirs(iniPath());
    TimingSettings settings;
    store("EnableTimeout", "True");
    store("Timeout", "60000");
    settings.loadSettings(mine);
    ASSERT_TRUE(settings.enableTimeout);

    ASSERT_TRUE(theirs.write("Timing", "EnableTimeout", "False").ok());
    ASSERT_TRUE(theirs.write("Timing", "Timeout", "120000").ok());
    settings.loadSettings(mine);
    EXPECT_TRUE(settings.enableTimeout);
    EXPECT_EQ(settings.timeoutMs, 120000);
}

TEST_F(SettingsTest, StoreThatCannotBeWrittenSaysSo) {
    // A file where the store's folder would have to be.
    std::ofstream(nativePath(temp_.path() + "blocker")) << "x";
    const QString path = QString::fromStdString(temp_.path() + "blocker/Hourglen.ini");
    UserSettingsStore store(path);
    TimingSettings settings;
    const Status saved = settings.saveSettings(store);
    EXPECT_FALSE(saved.ok());
    // In the platform's separators, as the user would look for the file.
    EXPECT_TRUE(QString::fromStdString(saved.reason()).contains(QDir::toNativeSeparators(path)))
        << saved.reason();

    // Reading the same store gives the defaults and no trouble.
    settings.loadSettings(store);
    EXPECT_EQ(settings.timeoutMs, 300000);
}

// A folder, or a device or a pipe, where the store's file should be is not
// opened (tests/settings/PipeSettingsTest.cpp: a pipe, which would never let
// the read go), and the store says so.
TEST_F(SettingsTest, AStoreThatIsNoOrdinaryFileIsNotOpened) {
    std::filesystem::create_directory(nativePath(temp_.path() + "Hourglen.ini"));
    UserSettingsStore folderStore(iniPath());
    TimingSettings settings;
    settings.loadSettings(folderStore);
    EXPECT_FALSE(settings.enableTimeout);
    EXPECT_EQ(settings.timeoutMs, 300000);
    EXPECT_EQ(folderStore.problem(),
              QStringLiteral("The settings file %1 is no ordinary file, so it was not read; the "
                             "default settings hold.")
                  .arg(iniPath()));
    const Status saved = settings.saveSettings(folderStore);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(QString::fromStdString(saved.reason()).contains("no ordinary file"))
        << saved.reason();
    // An ordinary file in its place is read again.
    std::filesystem::remove(nativePath(temp_.path() + "Hourglen.ini"));
    store("Timeout", "60000");
    settings.loadSettings(folderStore);
    EXPECT_EQ(settings.timeoutMs, 60000);
    EXPECT_TRUE(folderStore.problem().isEmpty());
}

// The store's warnings are shown as they stand, so they are made in the
// user's language.
TEST_F(SettingsTest, TheStoresWarningsComeInTheUsersLanguage) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/hourglen_de")));
    QCoreApplication::installTranslator(&german);
    std::filesystem::create_directory(nativePath(temp_.path() + "Hourglen.ini"));
    UserSettingsStore folderStore(iniPath());
    TimingSettings settings;
    settings.loadSettings(folderStore);
    const Status saved = settings.saveSettings(folderStore);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(folderStore.problem(),
              QStringLiteral("Die Einstellungsdatei %1 ist keine gewöhnliche Datei und wurde daher "
                             "nicht gelesen; es gelten die Standardeinstellungen.")
                  .arg(iniPath()));
    EXPECT_EQ(worded(saved),
              QStringLiteral("Die Einstellungen konnten nicht in %1 gespeichert werden: Es ist "
                             "keine gewöhnliche Datei.")
                  .arg(iniPath()));
}

} // namespace
} // namespace hourglen
