#include "options/internal/IniValues.h"

#include <algorithm>

namespace tamrix {

// A value read from the file is text; one this process wrote may still be held as the number or
// flag it was set to. A list (written with commas) is not a single value, and reads as an empty
// string so that parsing it fails.
QString ValueText(const QSettings& file, const QString& key) {
    const QVariant value = file.value(key);
    if (!value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::Bool:
        return value.toString().trimmed();
    default:
        return QStringLiteral("");
    }
}

bool ReadInt(const QSettings& file, const QString& key, int minimum, int maximum, int& into) {
    const QString text = ValueText(file, key);
    if (text.isNull()) return true;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < minimum || value > maximum) return false;
    into = value;
    return true;
}

bool ReadChoice(const QSettings& file, const QString& key, std::initializer_list<int> choices, int& into) {
    int value = into;
    if (!ReadInt(file, key, std::min(choices), std::max(choices), value)) return false;
    if (std::find(choices.begin(), choices.end(), value) == choices.end()) return false;
    into = value;
    return true;
}

bool ReadBool(const QSettings& file, const QString& key, bool& into) {
    const QString text = ValueText(file, key);
    if (text.isNull()) return true;
    if (text == QLatin1String("true")) into = true;
    else if (text == QLatin1String("false")) into = false;
    else return false;
    return true;
}

}  // namespace tamrix
