#include "language/ShippedLanguages.h"

#include <QLocale>

namespace tamrix {

QStringList ShippedLanguages() { return QString(TAMRIX_LANGUAGES).split(',', Qt::SkipEmptyParts); }

QString LanguageName(const QString& code) {
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (code.contains('_')) name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    // Names are shown in a list of choices, where each starts with a capital where the script has them.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

}  // namespace tamrix
