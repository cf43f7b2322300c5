// Which shipped language a player gets.
#pragma once

#include <QString>
#include <QStringList>

namespace tamrix {

// The player's choice when it is shipped, else the first of the system's languages (in the
// order the desktop prefers them: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as
// QLocale::uiLanguages gives them) that one of the shipped languages speaks, else ENGLISH.
// A system language matches a shipped one of the same language and script, its own country
// first ("pt-PT" gets "pt_BR", "zh-TW" does not get "zh_CN"). An empty choice is the system's.
QString ChooseLanguage(const QString& choice, const QStringList& systemLanguages, const QStringList& shipped);

}  // namespace tamrix
