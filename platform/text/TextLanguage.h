// The program's side of GameText: the language's translators and data folder name.
#pragma once

#include <string>
#include <vector>

class QTranslator;

namespace tamrix {

// From now on GameText asks these translators, the last first (the caller keeps them alive
// until it calls this again), DataLanguage() is dataLanguage, and DecimalSeparator() follows
// the default QLocale. An empty list and name go back to English.
void UseTextLanguage(std::string dataLanguage, std::vector<const QTranslator*> translators);

}  // namespace tamrix
