// Reading one value of the options file: a missing value keeps the default, one that is there
// but unusable makes the read fail.
#pragma once

#include <QSettings>
#include <QString>

#include <initializer_list>

namespace tamrix {

// An integer written in decimal, within [minimum, maximum].
bool ReadInt(const QSettings& file, const QString& key, int minimum, int maximum, int& into);
// An integer that must be one of the choices.
bool ReadChoice(const QSettings& file, const QString& key, std::initializer_list<int> choices, int& into);
// "true" or "false".
bool ReadBool(const QSettings& file, const QString& key, bool& into);

}  // namespace tamrix
