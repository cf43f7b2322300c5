// The languages the game speaks: English, which its texts are written in, and the translations
// it ships.
#pragma once

#include <QString>
#include <QStringList>

namespace tamrix {

// English's code; it has no translation file.
inline const QString ENGLISH = QStringLiteral("en");

// The codes of the shipped translations ("de", "pt_BR", "zh_CN"), without English.
QStringList ShippedLanguages();

// A language's name as its speakers write it, with the country where the code names one:
// "Deutsch", "Português (Brasil)", "English".
QString LanguageName(const QString& code);

}  // namespace tamrix
