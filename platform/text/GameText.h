// The texts the game layers show a player, in the player's language. The program chooses the
// language and hands its translations over (TextLanguage.h); until it does, and for a text they
// do not translate, the English source is the text. lupdate reads GameText(context, source) as
// it reads QCoreApplication::translate, so these texts join the translators' files.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamrix {

// The translation of source (UTF-8) in context, or source itself.
std::string GameText(const char* context, const char* source);

// pattern with each %1 … %9 replaced by the argument of that number; a marker without an
// argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The decimal separator of the player's language: "." in English, "," where that is the custom.
std::string DecimalSeparator();

// The player's language as the name of the folder of translated game data ("de", "pt_BR");
// empty for English, which the untranslated data speaks.
std::string DataLanguage();

}  // namespace tamrix
