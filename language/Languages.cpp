// SPDX-License-Identifier: MIT
#include "language/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

namespace hourglen {

namespace {

// Where the build puts the translations in the program's resources.
const QString translationsFolder = QStringLiteral(":/i18n");
// A folder of its own keeps the made-up languages out of translatedCodes, and so out of the list
// that available() gives.
const QString pseudoFolder = QStringLiteral(":/i18n/pseudo");
const QString filePrefix = QStringLiteral("hourglen_");

// Each language's name as its speakers write it in a list of languages.
QString ownNameOf(const QString& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"de", "Deutsch"},    {"en", "English"},     {"es", "Español"},
        {"fr", "Français"},   {"it", "Italiano"},    {"ja", "日本語"},
        {"nl", "Nederlands"}, {"pl", "Polski"},      {"pt_BR", "Português (Brasil)"},
        {"ru", "Русский"},    {"zh_CN", "简体中文"},
    };
    for (const auto& [known, name] : names) {
        if (code == QLatin1String(known)) {
            return QString::fromUtf8(name);
        }
    }
    // A translation missing from the table above still gets a name, the one Qt knows.
    return QLocale(code).nativeLanguageName();
}

QStringList translatedCodes() {
    QStringList codes;
    const QStringList files =
        QDir(translationsFolder)
            .entryList({filePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The 3 is the length of ".qm": "hourglen_pt_BR.qm" has 17 characters, so 5 are taken from
        // position 9, giving "pt_BR".
        codes << file.mid(filePrefix.size(), file.size() - filePrefix.size() - 3);
    }
    return codes;
}

bool isPseudo(const QString& code) {
    return code == Languages::longPseudo || code == Languages::mirroredPseudo;
}

// The locale a made-up language stands for.
QLocale localeOfCode(const QString& code) {
    if (code == Languages::longPseudo) {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    if (code == Languages::mirroredPseudo) {
        return QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    return QLocale(code);
}

// The region is left out, so de_AT and de count as the same; the script keeps simplified and
// traditional Chinese apart.
bool sameLanguage(const QLocale& a, const QLocale& b) {
    return a.language() == b.language() && a.script() == b.script();
}

} // namespace

std::vector<Language> Languages::available() {
    // English needs no translation file, since the patterns themselves are in English.
    std::vector<Language> list{{english, ownNameOf(english)}};
    for (const QString& code : translatedCodes()) {
        list.push_back({code, ownNameOf(code)});
    }
    return list;
}

QString Languages::match(const QString& name) {
    QString code = name;
    // Systems may write "pt-BR" where the translation files have "pt_BR".
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (code == english || isPseudo(code)) {
        return code;
    }
    const QStringList translated = translatedCodes();
    if (translated.contains(code)) {
        return code;
    }
    const QLocale wanted(code);
    // Qt gives the C locale for a name it cannot read; the empty result lets choose() go on to the
    // next name.
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage) {
        return {};
    }
    // English of another region, such as en_GB, has no file to be found below, so it is settled
    // here.
    if (wanted.language() == QLocale::English) {
        return english;
    }
    // A region of its own, or none: the translation of the same language and
    // script serves it, the one of the same region first.
    QString sameScript;
    for (const QString& candidate : translated) {
        const QLocale locale(candidate);
        if (!sameLanguage(locale, wanted)) {
            continue;
        }
        if (locale.territory() == wanted.territory()) {
            return candidate;
        }
        // The first candidate in name order is kept while the search goes on for one of the same
        // region: pt_PT ends with pt_BR if no closer file exists.
        if (sameScript.isEmpty()) {
            sameScript = candidate;
        }
    }
    return sameScript;
}

QString Languages::choose(const QString& chosen, const QStringList& uiLanguages) {
    // A chosen language that has no translation falls through to the system's list instead of
    // failing.
    if (const QString code = match(chosen); !chosen.isEmpty() && !code.isEmpty()) {
        return code;
    }
    for (const QString& name : uiLanguages) {
        if (const QString code = match(name); !code.isEmpty()) {
            return code;
        }
    }
    return english;
}

QLocale Languages::localeFor(const QString& code, const QLocale& system) {
    const QLocale wanted = localeOfCode(code);
    // A system without a locale (C) keeps its plain formats in English.
    if (sameLanguage(system, wanted) ||
        (system.language() == QLocale::C && wanted.language() == QLocale::English)) {
        // Keeps the user's regional formats: on a de_AT system, code "de" gives de_AT, while "fr"
        // gives the French locale.
        return system;
    }
    return wanted;
}

void Languages::use(const QString& code) {
    const QLocale locale = localeFor(code, QLocale::system());
    // Set before the return below, so that English gets its number and date formats too.
    QLocale::setDefault(locale);
    if (code == english) {
        return;
    }
    // Installing a translator does not hand over its ownership; the application as parent keeps it
    // alive, so the application object must exist before this call.
    auto* own = new QTranslator(QCoreApplication::instance());
    const QString folder = isPseudo(code) ? pseudoFolder : translationsFolder;
    // If the file does not load, the texts stay in English.
    if (own->load(filePrefix + code, folder)) {
        QCoreApplication::installTranslator(own);
    }
    // Qt's own texts: Debian's copy, or on Windows the one in the program's
    // folder.
    auto* qt = new QTranslator(QCoreApplication::instance());
    for (const QString& place :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        // Asks by the code's own locale, as a made-up language has no Qt texts under its code. The
        // first folder that has them ends the search.
        if (qt->load(localeOfCode(code), QStringLiteral("qtbase"), QStringLiteral("_"), place)) {
            QCoreApplication::installTranslator(qt);
            break;
        }
    }
}

} // namespace hourglen
