/*
 * Moves the assist options to and from the settings file under the same two keys; a speed that
 * fails to read ends the reading before the jewels flag.
 */
#include "options/AssistOptions.h"

#include <QSettings>

#include "options/internal/IniValues.h"

namespace tamrix {

bool ReadSection(const QSettings& file, AssistOptions& into) {
    return ReadChoice(file, "Assists/GameSpeed", {100, 80, 60}, into.gameSpeed) &&
           ReadBool(file, "Assists/BrightJewels", into.brightJewels);
}

void WriteSection(QSettings& file, const AssistOptions& from) {
    file.setValue("Assists/GameSpeed", from.gameSpeed);
    file.setValue("Assists/BrightJewels", from.brightJewels);
}

}  // namespace tamrix
