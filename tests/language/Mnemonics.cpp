#include "tests/language/Mnemonics.h"

namespace tamrix::test {
namespace {

// Calls each with every access key of text in turn, until it returns false.
template <typename Each>
void ForEachKey(const QString& text, Each each) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&' && !text[i + 1].isSpace() && !each(text[i + 1])) return;
        ++i;  // the character after '&' is the key or the second '&' of a plain one
    }
}

}  // namespace

int MnemonicCount(const QString& text) {
    int count = 0;
    ForEachKey(text, [&count](QChar) {
        ++count;
        return true;
    });
    return count;
}

QChar MnemonicOf(const QString& text) {
    QChar key;
    ForEachKey(text, [&key](QChar found) {
        key = found.toUpper();
        return false;
    });
    return key;
}

}  // namespace tamrix::test
