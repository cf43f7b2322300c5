#include "options/ControlOptions.h"

#include <QSettings>

namespace tamrix {

bool ReadSection(const QSettings&, ControlOptions&) { return true; }

void WriteSection(QSettings&, const ControlOptions&) {}

}  // namespace tamrix
