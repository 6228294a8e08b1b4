// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/RecordsDialog.h"
#include "core/RecordEditor.h"
#include "language/Languages.h"
#include "platform/LocalFileSystem.h"
#include "report/ReportWindow.h"
#include "settings/FakeSettingsStore.h"
#include "settings/SettingsDialog.h"
#include "settings/TimingSettings.h"
#include "shell/AboutDialog.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QTranslator>

#include <gtest/gtest.h>

namespace hourglen {
namespace {

// The key a caption marks, as Alt and the key find it (in either case);
// none where the caption marks no key.
QChar markedKey(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so an empty caption or a lone
    // '&' at the end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A doubled '&' is a literal ampersand. Both are stepped over, or the second would
            // count as a mark: "A && &B" gives 'b', not a space.
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            // The first mark wins, in lower case, so that "&Pause" and "&print" meet under the
            // same 'p'.
            return caption[i + 1].toLower();
        }
    }
    return {};
}

// Each key that two controls of one window, or two entries of one menu,
// both mark, with their captions.
QStringList sharedKeys(const QMap<QChar, QStringList>& marked, const QString& where) {
    QStringList shared;
    for (auto it = marked.begin(); it != marked.end(); ++it) {
        // One caption under a key is no clash. With "&Pause" and "&Print" under 'p', the line
        // reads "p: &Pause / &Print in main window".
        if (it.value().size() > 1) {
            shared << QStringLiteral("%1: %2 in %3").arg(it.key(), it.value().join(u" / "), where);
        }
    }
    return shared;
}

// Gathers the captions as they stand at the call, from hidden controls too, since findChildren
// does not look at visibility. The window's controls share one map, while each menu gets its own.
QStringList sharedKeys(const QWidget* window, const QString& where) {
    QMap<QChar, QStringList> marked;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren descends into menus and child dialogs as well. Those are windows of their
        // own, whose keys do not compete with this one's.
        if (w->window() != window) {
            continue;
        }
        QString caption;
        // A button takes its own key, but a label only passes it to its buddy, so a label without
        // one is left out. Other widgets keep an empty caption, which yields no key.
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            caption = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w);
                   label != nullptr && label->buddy() != nullptr) {
            caption = label->text();
        }
        if (const QChar key = markedKey(caption); !key.isNull()) {
            marked[key] << caption;
        }
    }
    QStringList shared = sharedKeys(marked, where);
    // Entries are compared within their own menu only, so an entry may repeat a key of the window
    // or of another menu. Separators without text drop out.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QMap<QChar, QStringList> entries;
        for (const QAction* action : menu->actions()) {
            if (const QChar key = markedKey(action->text()); !key.isNull()) {
                entries[key] << action->text();
            }
        }
        shared << sharedKeys(entries, where + QStringLiteral("'s menu"));
    }
    return shared;
}

// Installs a language's translation for as long as it lives.
class LanguageShown {
public:
    explicit LanguageShown(const QString& code) {
        if (code != Languages::english) {
            // The translator is installed only if its file loads. English needs none and leaves
            // loaded_ false, which loaded() allows for.
            loaded_ = translator_.load(QStringLiteral(":/i18n/hourglen_") + code) &&
                      QCoreApplication::installTranslator(&translator_);
        }
    }
    // For English, or after a failed load, nothing was installed and this removes nothing.
    ~LanguageShown() { QCoreApplication::removeTranslator(&translator_); }
    LanguageShown(const LanguageShown&) = delete;
    LanguageShown& operator=(const LanguageShown&) = delete;

    bool loaded(const QString& code) const { return code == Languages::english || loaded_; }

private:
    // The application keeps a pointer to this object, so it has to stay in place while installed.
    QTranslator translator_;
    bool loaded_ = false;
};

class StillClock final : public Clock {
public:
    // A fixed time, later than the one record's start, gives the report the same present on every
    // run.
    CivilTime localNow() const override { return {2026, 12, 25, 15, 0, 0}; }
};

// A window's keys are its own in every language, whichever of its captions
// a state shows: Alt and a key always reach one control.
TEST(MnemonicsTest, NoTwoControlsOfAWindowMarkTheSameKeyInAnyLanguage) {
    TempDir dir;
    LocalFileSystem files;
    const std::string file = dir.path() + "Alpha.csv";
    {
        // The inner block closes the file, and so writes it out, before the editor and the report
        // are given its path.
        QFile records(QString::fromStdString(file));
        ASSERT_TRUE(records.open(QIODevice::WriteOnly));
        records.write("#2026-12-05 23:30:00#,5\r\n");
    }
    const StillClock clock;
    QPixmap marker(16, 16);
    marker.fill(Qt::green);
    for (const Language& language : Languages::available()) {
        SCOPED_TRACE(language.code.toStdString());
        const LanguageShown shown(language.code);
        // Without its translation a language would show the English captions, and the checks below
        // would pass without testing it.
        ASSERT_TRUE(shown.loaded(language.code));

        MainWindow window{QIcon(marker), QIcon(marker), [] { return true; }};
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the keys and captions that clash.
        EXPECT_EQ(sharedKeys(&window, QStringLiteral("main window")), QStringList());
        // Timed and paused: Resume in place of Pause, and the idle time on offer.
        window.showCommands({true, true, true, true, true});
        window.showTiming({ProjectId{1}, true, QStringLiteral("caption"),
                           QStringLiteral("00:00:01"), QStringLiteral("00:00:01"),
                           QStringLiteral("paused"), QStringLiteral("idle")});
        EXPECT_EQ(sharedKeys(&window, QStringLiteral("paused main window")), QStringList());
        window.allowClose();

        FakeSettingsStore store;
        TimingSettings settings;
        const SettingsDialog dialog(settings, store, true);
        EXPECT_EQ(sharedKeys(&dialog, QStringLiteral("settings")), QStringList());
        const AboutDialog about;
        EXPECT_EQ(sharedKeys(&about, QStringLiteral("about")), QStringList());

        // Declared before the dialog that uses it, the editor is destroyed after it.
        RecordEditor editor(files);
        ASSERT_TRUE(editor.open(file).ok());
        const RecordsDialog records(editor, QStringLiteral("Alpha"), Separators{});
        EXPECT_EQ(sharedKeys(&records, QStringLiteral("records")), QStringList());

        const ReportWindow report({{QStringLiteral("Alpha"), file, true}}, files, clock, dir.path(),
                                  [] { return QString(); });
        EXPECT_EQ(sharedKeys(&report, QStringLiteral("report")), QStringList());
    }
}

} // namespace
} // namespace hourglen
