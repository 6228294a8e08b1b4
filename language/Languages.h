// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace hourglen {

// One language the program can be shown in.
struct Language {
    // As the setting and --language name it: "de", "pt_BR".
    QString code;
    // The language's name in that language: "Deutsch".
    QString ownName;
};

// The languages the program carries and the one it shows. English is the
// language of the sources and needs no translation; every other language is
// a translation built into the program. Two made-up languages serve the
// tests: en_XA, every text lengthened and accented between brackets, and
// ar_XB, the same texts right to left.
class Languages {
public:
    static inline const QString english = QStringLiteral("en");
    static inline const QString longPseudo = QStringLiteral("en_XA");
    static inline const QString mirroredPseudo = QStringLiteral("ar_XB");

    // English, then the translations in the order of their codes. The
    // made-up languages are not among them.
    static std::vector<Language> available();
    // The language that `name` asks for: a code of the list or of a made-up
    // language, or a locale's name ("de_AT", "pt-PT") that a language of the
    // list serves; empty when none does.
    static QString match(const QString& name);
    // The language to show: the one chosen (by --language or the setting),
    // else the first of the user's languages, in their order, that the
    // program has, else English.
    static QString choose(const QString& chosen, const QStringList& uiLanguages);
    // The locale whose formats go with the language: the system's own where
    // it is of that language, so that its region's conventions hold, else
    // the language's.
    static QLocale localeFor(const QString& code, const QLocale& system);
    // Shows the program in that language from here on: its translation and
    // Qt's own (for standard buttons and dialogs) are installed, and its
    // locale becomes the default. Called once, before any window is made.
    static void use(const QString& code);
};

} // namespace hourglen
