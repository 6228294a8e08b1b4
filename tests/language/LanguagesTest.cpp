// SPDX-License-Identifier: MIT
#include "language/Languages.h"
#include "language/Wording.h"

#include "core/Moment.h"
#include "core/Text.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace hourglen {

// Readable names in the failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

struct MatchCase {
    const char* name;
    const char* language;
};

// A locale's name finds the translation of its language and script, its own
// region's first; a language the program has no translation of finds none,
// English needs none, and the made-up languages are found by their codes.
TEST(LanguagesTest, ALocaleFindsTheTranslationOfItsLanguage) {
    const MatchCase cases[] = {
        {"de", "de"},       {"de_AT", "de"},    {"de-CH", "de"},    {"pt_BR", "pt_BR"},
        {"pt-PT", "pt_BR"}, {"pt", "pt_BR"},    {"zh_CN", "zh_CN"}, {"zh-Hans-SG", "zh_CN"},
        {"zh_TW", ""},      {"zh-Hant", ""},    {"ja-JP", "ja"},    {"en_GB", "en"},
        {"en", "en"},       {"sv_SE", ""},      {"C", ""},          {"", ""},
        {"xx", ""},         {"en_XA", "en_XA"}, {"ar-XB", "ar_XB"}, {"nl_BE", "nl"},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(Languages::match(QString::fromLatin1(c.name)), QString::fromLatin1(c.language))
            << c.name;
    }
}

struct ChoiceCase {
    const char* chosen;
    QStringList uiLanguages;
    const char* shown;
};

TEST(LanguagesTest, TheChoiceComesFirstThenTheUsersLanguagesInTheirOrder) {
    const ChoiceCase cases[] = {
        {"", {"sv-SE", "sv", "de-DE", "de"}, "de"},
        {"", {"en-US", "en", "de"}, "en"},
        {"", {"C"}, "en"},
        {"", {}, "en"},
        {"fr", {"de-DE"}, "fr"},
        {"en", {"ja-JP"}, "en"},
        // A setting the program cannot follow any more leaves the choice to
        // the user's languages.
        {"xx", {"ja-JP"}, "ja"},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(Languages::choose(QString::fromLatin1(c.chosen), c.uiLanguages),
                  QString::fromLatin1(c.shown))
            << c.chosen << " " << c.uiLanguages.join(QLatin1Char(',')).toStdString();
    }
}

TEST(LanguagesTest, FormatsFollowTheSystemsRegionWhereItSpeaksTheLanguage) {
    const QLocale austria(QLocale::German, QLocale::Austria);
    EXPECT_EQ(Languages::localeFor(QStringLiteral("de"), austria), austria);
    EXPECT_EQ(Languages::localeFor(QStringLiteral("ja"), austria).name(), QStringLiteral("ja_JP"));
    EXPECT_EQ(Languages::localeFor(QStringLiteral("de"), QLocale::c()).name(),
              QStringLiteral("de_DE"));
    EXPECT_EQ(Languages::localeFor(QStringLiteral("en"), QLocale::c()), QLocale::c());
    EXPECT_EQ(Languages::localeFor(QStringLiteral("pt_BR"), QLocale(QStringLiteral("pt_PT"))),
              QLocale(QStringLiteral("pt_PT")));
    EXPECT_EQ(Languages::localeFor(Languages::mirroredPseudo, QLocale::c()).textDirection(),
              Qt::RightToLeft);
}

TEST(LanguagesTest, EveryTranslationIsListedByItsOwnName) {
    const std::vector<Language> list = Languages::available();
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list.front().code, Languages::english);
    QStringList names;
    for (const Language& language : list) {
        names << language.ownName;
    }
    EXPECT_EQ(names,
              (QStringList{"English", "Deutsch", "Español", "Français", "Italiano", "日本語",
                           "Nederlands", "Polski", "Português (Brasil)", "Русский", "简体中文"}));
}

// In English, the sources' own language, the figure reads as core writes it,
// for every count of minutes: the plural forms change nothing of it.
TEST(WordingTest, TheEnglishFigureIsCoresOwn) {
    const std::int64_t minutes[] = {0,  1,   59,         60,          61,        125,
                                    -1, -61, 2147483647, -2147483648, 1LL << 40, -(1LL << 40)};
    for (const std::int64_t m : minutes) {
        EXPECT_EQ(minutesText(m).toStdString(), formatMinutes(m)) << m;
    }
    EXPECT_EQ(minutesText(60), QStringLiteral("1 hrs 0 mins"));
}

// A translation shown for as long as it lives.
class Translation {
public:
    explicit Translation(const char* code) {
        loaded_ = translator_.load(QStringLiteral(":/i18n/hourglen_") + QLatin1String(code));
        QCoreApplication::installTranslator(&translator_);
    }
    ~Translation() { QCoreApplication::removeTranslator(&translator_); }
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

struct FigureCase {
    std::int64_t minutes;
    const char* text;
};

// Each number takes its own plural form by the language's rules, also past
// the range of a translation's count and below zero.
TEST(WordingTest, FiguresTakeTheLanguagesPluralForms) {
    const QLocale original;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    {
        const Translation russian("ru");
        ASSERT_TRUE(russian.loaded());
        const FigureCase cases[] = {
            {0, "0 часов 0 минут"},
            {61, "1 час 1 минута"},
            {2 * 60 + 3, "2 часа 3 минуты"},
            {5 * 60 + 11, "5 часов 11 минут"},
            {21 * 60 + 22, "21 час 22 минуты"},
            {-61, "-1 час -1 минута"},
            {2147483647, "35 791 394 часа 7 минут"},
            // 18,325,193,796 hours and 16 minutes: 96 takes the form of 6.
            {1LL << 40, "18 325 193 796 часов 16 минут"},
        };
        for (const FigureCase& c : cases) {
            EXPECT_EQ(minutesText(c.minutes).replace(QChar(0xA0), QLatin1Char(' ')),
                      QString::fromUtf8(c.text))
                << c.minutes;
        }
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        const Translation german("de");
        ASSERT_TRUE(german.loaded());
        EXPECT_EQ(minutesText(125), QStringLiteral("2 Std. 5 Min."));
        EXPECT_EQ(minutesText(2147483647), QStringLiteral("35.791.394 Std. 7 Min."));
    }
    QLocale::setDefault(original);
}

// Core's texts are worded in the language shown, each part in its place and
// a part that is a text of its own worded too; a name is never read as a
// place.
TEST(WordingTest, CoresTextsAreWordedInTheLanguageShown) {
    const Text reason(words("SystemError", "Permission denied"));
    const Text failure(words("FileSystem", "Could not write %1: %2"), {"a%1.csv", reason});
    const Text text(words("Catalogue", "Project %1 could not be created: %2"), {"a%1", failure});
    EXPECT_EQ(worded(text).toStdString(), text.english());
    const Translation german("de");
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(worded(text), QStringLiteral("Das Projekt a%1 konnte nicht angelegt werden: a%1.csv "
                                           "konnte nicht geschrieben werden: Zugriff verweigert"));
}

} // namespace
} // namespace hourglen
