// The windowed, full-screen and initial configuration choices.
#include "frame/DevicePicks.h"

#include "frame/FrameResult.h"

namespace tamrix {
namespace {

// Chooses the start-up display configurations by walking the enumeration's adapters, devices and
// combinations and keeping the best candidate so far. Both pickers prefer a hardware device, then
// formats that match the desktop's, and stop at the first combination that offers both. The winner
// is stored as pointers into the enumeration, which must therefore outlive the settings, together
// with the first entry of its option lists. The initial choice runs the full-screen pick before
// the windowed one, because each success sets the shared windowed flag and the later one decides
// it.
bool Skipped(const DeviceEntry& device, bool requireHal, bool requireRef) {
    return (requireHal && device.deviceType != DEVTYPE_HAL) || (requireRef && device.deviceType != DEVTYPE_REF);
}

// The preferred first entries of a combination's lists, with quality 0.
void FillFromCombination(const AdapterEntry& adapter, const DeviceEntry& device, const DeviceCombination& combination,
                         DeviceSettings::Part& part) {
    part.adapter = &adapter;
    part.device = &device;
    part.combination = &combination;
    part.depthStencilFormat =
        combination.depthStencilFormats.empty() ? FORMAT_UNKNOWN : combination.depthStencilFormats.front();
    // The sample types and processing kinds are read without an emptiness test, so a combination
    // must hold at least one of each; here only the depth list may be empty.
    part.multiSampleType = combination.multiSampleTypes.front();
    part.multiSampleQuality = 0;
    part.vertexProcessing = combination.vertexProcessingKinds.front();
}

}  // namespace

bool PickWindowedDevice(const DeviceEnumeration& enumeration, GraphicsDriver& driver, std::int32_t clientWidth,
                        std::int32_t clientHeight, bool requireHal, bool requireRef, DeviceSettings& settings) {
    DisplayMode desktop;
    // Adapter 0's desktop format is the yardstick for every adapter in the walk, so without it
    // there is nothing to compare and settings stays as it was.
    if (Failed(driver.GetAdapterDisplayMode(0, desktop))) return false;

    const AdapterEntry* bestAdapter = nullptr;
    const DeviceEntry* bestDevice = nullptr;
    const DeviceCombination* best = nullptr;
    // Walks until the first hardware combination whose back buffer has the desktop's format.
    const auto search = [&] {
        for (const AdapterEntry& adapter : enumeration.Adapters()) {
            for (const DeviceEntry& device : adapter.devices) {
                if (Skipped(device, requireHal, requireRef)) continue;
                for (const DeviceCombination& combination : device.combinations) {
                    if (!combination.windowed || combination.adapterFormat != desktop.format) continue;
                    const bool hal = combination.deviceType == DEVTYPE_HAL;
                    const bool matching = combination.backBufferFormat == combination.adapterFormat;
                    // A candidate wins as the first one found, as hardware over non-hardware, or
                    // as hardware with matching formats. Hardware without matching formats never
                    // replaces earlier hardware, so such ties go to enumeration order.
                    if (!best || (best->deviceType != DEVTYPE_HAL && hal) || (hal && matching)) {
                        bestAdapter = &adapter;
                        bestDevice = &device;
                        best = &combination;
                        // Returning from the lambda leaves all three loops at once; a break would
                        // end only the innermost.
                        if (hal && matching) return;
                    }
                }
            }
        }
    };
    search();
    if (!best) return false;

    DeviceSettings::Part& part = settings.windowedPart;
    FillFromCombination(*bestAdapter, *bestDevice, *best, part);
    part.displayMode = desktop;
    part.presentInterval = best->presentIntervals.front();
    settings.windowedWidth = clientWidth;
    settings.windowedHeight = clientHeight;
    settings.windowed = true;
    return true;
}

bool PickFullScreenDevice(const DeviceEnumeration& enumeration, GraphicsDriver& driver, bool requireHal,
                          bool requireRef, DeviceSettings& settings) {
    const AdapterEntry* bestAdapter = nullptr;
    const DeviceEntry* bestDevice = nullptr;
    const DeviceCombination* best = nullptr;
    DisplayMode bestDesktop;
    // Walks until the first hardware combination in the desktop's format throughout.
    const auto search = [&] {
        for (const AdapterEntry& adapter : enumeration.Adapters()) {
            DisplayMode desktop;
            // Unlike the windowed walk, each adapter is measured against its own desktop mode.
            driver.GetAdapterDisplayMode(adapter.adapterOrdinal, desktop);
            for (const DeviceEntry& device : adapter.devices) {
                if (Skipped(device, requireHal, requireRef)) continue;
                for (const DeviceCombination& combination : device.combinations) {
                    if (combination.windowed) continue;
                    const bool hal = combination.deviceType == DEVTYPE_HAL;
                    const bool onDesktopFormat = combination.adapterFormat == desktop.format;
                    const bool matching = onDesktopFormat && combination.backBufferFormat == combination.adapterFormat;
                    // Hardware candidates climb in steps. With desktop format D, a best of adapter
                    // format E gives way to D with another back buffer format, and that gives way
                    // to D with back buffer D, which ends the walk.
                    if (!best || (best->deviceType != DEVTYPE_HAL && hal) ||
                        (hal && best->adapterFormat != desktop.format && onDesktopFormat) || (hal && matching)) {
                        bestAdapter = &adapter;
                        bestDevice = &device;
                        best = &combination;
                        // The desktop mode is kept with its winner, since the mode search below
                        // needs the one of the winning adapter, not of the last one walked.
                        bestDesktop = desktop;
                        if (hal && matching) return;
                    }
                }
            }
        }
    };
    search();
    if (!best) return false;

    // The desktop's mode if listed, else the last mode of the desktop's width, else the first.
    DisplayMode chosen;
    bool taken = false;
    // For a desktop of 1280x1024 at 75 Hz and modes 640x480, 1280x720 and 1280x1024, all at 60 Hz,
    // each mode replaces the one before: the first because nothing is taken yet, the others
    // because their width fits. A 75 Hz entry of the same size would end the loop at once.
    for (const DisplayMode& mode : bestAdapter->displayModes) {
        if (mode.format != best->adapterFormat) continue;
        if (mode.width == bestDesktop.width && mode.height == bestDesktop.height &&
            mode.refreshRate == bestDesktop.refreshRate) {
            chosen = mode;
            break;
        }
        if (mode.width == bestDesktop.width || !taken) {
            chosen = mode;
            taken = true;
        }
    }

    DeviceSettings::Part& part = settings.fullScreenPart;
    FillFromCombination(*bestAdapter, *bestDevice, *best, part);
    part.displayMode = chosen;
    part.presentInterval = PRESENT_INTERVAL_DEFAULT;
    settings.windowed = false;
    return true;
}

Result ChooseInitialSettings(const DeviceEnumeration& enumeration, GraphicsDriver& driver, std::int32_t clientWidth,
                             std::int32_t clientHeight, DeviceSettings& settings) {
    const bool fullScreen = PickFullScreenDevice(enumeration, driver, false, false, settings);
    const bool windowed = PickWindowedDevice(enumeration, driver, clientWidth, clientHeight, false, false, settings);
    // One configuration is enough to start. A part whose pick failed keeps whatever it held
    // before.
    if (!fullScreen && !windowed) return FRAMEERR_NO_COMPATIBLE_DEVICES;
    if (!windowed) settings.windowed = false;
    return RESULT_OK;
}

}  // namespace tamrix
