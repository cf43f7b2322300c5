// GameText over Qt's translators. The translators are asked directly rather than through the
// application object, so texts read before it exists (the command line's) are translated too.
#include "platform/text/GameText.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <mutex>

#include "platform/text/TextLanguage.h"

namespace tamrix {
namespace {

// Keeps the chosen language in one shared record and answers text requests from it.
// UseTextLanguage replaces the folder name and translator list under the lock, and GameText and
// DataLanguage read them under the same lock. GameText holds it until translate returns, so once
// UseTextLanguage is back no lookup still uses the former translators. FormatText and
// DecimalSeparator do not touch the record.
struct TextLanguage {
    std::mutex lock;
    std::string dataLanguage;
    std::vector<const QTranslator*> translators;
};

TextLanguage& Current() {
    static TextLanguage language;
    return language;
}

}  // namespace

void UseTextLanguage(std::string dataLanguage, std::vector<const QTranslator*> translators) {
    TextLanguage& language = Current();
    const std::lock_guard hold(language.lock);
    language.dataLanguage = std::move(dataLanguage);
    language.translators = std::move(translators);
}

std::string GameText(const char* context, const char* source) {
    TextLanguage& language = Current();
    const std::lock_guard hold(language.lock);
    for (auto translator = language.translators.rbegin(); translator != language.translators.rend(); ++translator) {
        const QString text = (*translator)->translate(context, source);
        // An empty result means this translator lacks the text, so the one before it in the list
        // is asked.
        if (!text.isEmpty()) return text.toStdString();
    }
    return source;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        // A character that starts no marker gets arguments.size(), which fails the test below just
        // as a number without an argument does: with two arguments, %3 gives 2 and is copied.
        const std::size_t number = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (number < arguments.size()) {
            // The argument is not scanned in its turn, so a %2 inside it stays as it is.
            text += arguments.begin()[number];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

std::string DataLanguage() {
    TextLanguage& language = Current();
    const std::lock_guard hold(language.lock);
    return language.dataLanguage;
}

}  // namespace tamrix
