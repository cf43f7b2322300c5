#include "options/AssistOptions.h"

#include <QSettings>

#include "options/internal/IniValues.h"

namespace tamrix {

bool ReadSection(const QSettings& file, AssistOptions& into) {
    return ReadChoice(file, "Assists/GameSpeed", {100, 80, 60}, into.gameSpeed);
}

void WriteSection(QSettings& file, const AssistOptions& from) {
    file.setValue("Assists/GameSpeed", from.gameSpeed);
}

}  // namespace tamrix
