// The frame's choices of a windowed and a full-screen configuration from the enumeration, and
// the initial choice made from the two at start-up.
#pragma once

#include <cstdint>

#include "frame/DeviceEnumeration.h"
#include "frame/DeviceSettings.h"
#include "frame/GraphicsDriver.h"

namespace tamrix {

// Fills the windowed part of settings with the best windowed configuration on the primary
// adapter's desktop format and sets settings.windowed. clientWidth and clientHeight are the
// render window's client size. False, with settings untouched, when there is none.
bool PickWindowedDevice(const DeviceEnumeration& enumeration, GraphicsDriver& driver, std::int32_t clientWidth,
                        std::int32_t clientHeight, bool requireHal, bool requireRef, DeviceSettings& settings);

// Fills the full-screen part of settings with the best full-screen configuration and the mode
// nearest the desktop's, and clears settings.windowed. False, with settings untouched, when
// there is none.
bool PickFullScreenDevice(const DeviceEnumeration& enumeration, GraphicsDriver& driver, bool requireHal,
                          bool requireRef, DeviceSettings& settings);

// Picks both parts; the device starts windowed whenever a windowed choice exists.
// FRAMEERR_NO_COMPATIBLE_DEVICES when there is neither.
Result ChooseInitialSettings(const DeviceEnumeration& enumeration, GraphicsDriver& driver, std::int32_t clientWidth,
                             std::int32_t clientHeight, DeviceSettings& settings);

}  // namespace tamrix
