// Writes a device enumeration and a settings choice as readable text.
#pragma once

#include <ostream>

#include "frame/DeviceEnumeration.h"
#include "frame/DeviceSettings.h"

namespace tamrix {

void PrintEnumeration(std::ostream& out, const DeviceEnumeration& enumeration);
void PrintSettings(std::ostream& out, const DeviceSettings& settings);

}  // namespace tamrix
