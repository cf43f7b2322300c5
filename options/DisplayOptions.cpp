#include "options/DisplayOptions.h"

#include <QSettings>

namespace tamrix {

bool ReadSection(const QSettings&, DisplayOptions&) { return true; }

void WriteSection(QSettings&, const DisplayOptions&) {}

}  // namespace tamrix
