// The access keys written into a text: "&Language:", "C&lear", "语言(&L)"; "&&" is a plain ampersand.
#pragma once

#include <QChar>
#include <QString>

namespace tamrix::test {

// How many access keys text has: each '&' before a character other than '&' or a space.
int MnemonicCount(const QString& text);
// The first access key of text, upper case; null without one.
QChar MnemonicOf(const QString& text);

}  // namespace tamrix::test
