/*
 * Goes through the system's languages in order of preference and lets Match compare each with the
 * shipped codes by language, script and territory.
 */
#include "language/LanguageChoice.h"

#include <QLocale>

#include "language/ShippedLanguages.h"

namespace tamrix {
namespace {

// The shipped language a system language asks for, or an empty string.
QString Match(const QString& wanted, const QStringList& shipped) {
    const QLocale asked(wanted);
    // QLocale turns a name it does not know into the C locale, which must match nothing.
    if (asked.language() == QLocale::C) return {};
    QString sameLanguage;
    for (const QString& code : shipped) {
        const QLocale offered(code);
        if (offered.language() != asked.language() || offered.script() != asked.script()) continue;
        // A code without a country serves them all, so "de" answers "de-AT" at once; "pt_BR" is
        // only remembered for "pt-PT" while the search goes on.
        if (offered.territory() == asked.territory() || !code.contains('_')) return code;
        if (sameLanguage.isEmpty()) sameLanguage = code;
    }
    return sameLanguage;
}

}  // namespace

QString ChooseLanguage(const QString& choice, const QStringList& systemLanguages, const QStringList& shipped) {
    if (choice == ENGLISH || shipped.contains(choice)) return choice;
    for (const QString& wanted : systemLanguages) {
        if (QLocale(wanted).language() == QLocale::English) return ENGLISH;
        if (const QString code = Match(wanted, shipped); !code.isEmpty()) return code;
    }
    return ENGLISH;
}

}  // namespace tamrix
