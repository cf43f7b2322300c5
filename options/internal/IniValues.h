// Reading one value of the options file: a missing value keeps the default, one that is there
// but unusable makes the read fail.
#pragma once

#include <QSettings>
#include <QString>

#include <initializer_list>
#include <optional>

namespace tamrix {

// The value as trimmed text; a null string when it is missing, an empty one when it is not a
// single value.
QString ValueText(const QSettings& file, const QString& key);

// An integer written in decimal, within [minimum, maximum].
bool ReadInt(const QSettings& file, const QString& key, int minimum, int maximum, int& into);
// An integer that must be one of the choices.
bool ReadChoice(const QSettings& file, const QString& key, std::initializer_list<int> choices, int& into);
// "true" or "false".
bool ReadBool(const QSettings& file, const QString& key, bool& into);
// A value parse turns into a T (parse returns std::optional<T>, nullopt when unusable).
template <typename T, typename Parse>
bool ReadParsed(const QSettings& file, const QString& key, Parse parse, T& into) {
    const QString text = ValueText(file, key);
    if (text.isNull()) return true;
    const std::optional<T> value = parse(text);
    if (!value) return false;
    into = *value;
    return true;
}

}  // namespace tamrix
