// Device enumeration: walks the driver's adapters, modes and devices and keeps every usable
// configuration in preference order.
#include "frame/DeviceEnumeration.h"

#include <algorithm>
#include <array>
#include <new>
#include <tuple>

namespace tamrix {
namespace {

// Enumeration narrows the driver's answers step by step. The modes that pass the size and colour
// limits yield the adapter formats, and these are crossed with each device type, back buffer
// format and full-screen or windowed state. Each cross becomes a combination that is filled with
// depth formats, multisample types, conflicts, vertex processing and present intervals, in that
// order, and is dropped when a required list ends up empty. Devices without combinations and
// adapters without devices are dropped too. The order of these tables is the order of the
// resulting lists.
constexpr std::array<Format, 4> ADAPTER_FORMATS = {FORMAT_X8R8G8B8, FORMAT_X1R5G5B5, FORMAT_R5G6B5,
                                                   FORMAT_A2R10G10B10};
constexpr std::array<DeviceType, 3> DEVICE_TYPES = {DEVTYPE_HAL, DEVTYPE_SW, DEVTYPE_REF};
constexpr std::array<Format, 6> BACK_BUFFER_FORMATS = {FORMAT_A8R8G8B8, FORMAT_X8R8G8B8, FORMAT_A2R10G10B10,
                                                       FORMAT_R5G6B5,   FORMAT_A1R5G5B5, FORMAT_X1R5G5B5};
constexpr std::array<Format, 6> DEPTH_FORMATS = {FORMAT_D32, FORMAT_D24X4S4, FORMAT_D24S8,
                                                 FORMAT_D24X8, FORMAT_D16, FORMAT_D15S1};
constexpr std::uint32_t MAX_MULTISAMPLE_TYPE = 16;

}  // namespace

std::uint32_t BehaviourFlags(VertexProcessingKind kind) {
    switch (kind) {
        case VP_SOFTWARE: return CREATE_SOFTWARE_VERTEXPROCESSING;
        case VP_MIXED: return CREATE_MIXED_VERTEXPROCESSING;
        case VP_HARDWARE: return CREATE_HARDWARE_VERTEXPROCESSING;
        case VP_PURE_HARDWARE: return CREATE_HARDWARE_VERTEXPROCESSING | CREATE_PUREDEVICE;
    }
    return 0;
}

// Looks for the exact pair that BuildConflicts recorded. A pair that was never tested, such as one
// with a depth format that was not kept, therefore counts as free of conflict.
bool DeviceCombination::Conflicts(Format depthFormat, std::uint32_t multiSampleType) const {
    return std::find(depthMultiSampleConflicts.begin(), depthMultiSampleConflicts.end(),
                     std::pair{depthFormat, multiSampleType}) != depthMultiSampleConflicts.end();
}

std::uint32_t DeviceCombination::QualityCount(std::uint32_t multiSampleType) const {
    const auto it = std::find(multiSampleTypes.begin(), multiSampleTypes.end(), multiSampleType);
    if (it == multiSampleTypes.end()) return 0;
    // The position of the type is also the position of its count, so the two vectors must always
    // grow together, as BuildMultiSampleTypes does.
    return multiSampleQualityCounts[static_cast<std::size_t>(it - multiSampleTypes.begin())];
}

// Gives the narrowest colour channel of a format, so R5G6B5 counts as 5 and R3G3B2 as 2. Formats
// not listed give 0 and fail any minimum above zero.
std::uint32_t DeviceEnumeration::ColorChannelBits(Format format) {
    switch (format) {
        case FORMAT_R8G8B8:
        case FORMAT_A8R8G8B8:
        case FORMAT_X8R8G8B8: return 8;
        case FORMAT_R5G6B5:
        case FORMAT_X1R5G5B5:
        case FORMAT_A1R5G5B5: return 5;
        case FORMAT_A4R4G4B4:
        case FORMAT_X4R4G4B4: return 4;
        case FORMAT_R3G3B2:
        case FORMAT_A8R3G3B2: return 2;
        case FORMAT_A2B10G10R10:
        case FORMAT_A2R10G10B10: return 10;
        default: return 0;
    }
}

std::uint32_t DeviceEnumeration::AlphaChannelBits(Format format) {
    switch (format) {
        case FORMAT_A8R8G8B8:
        case FORMAT_A8R3G3B2: return 8;
        case FORMAT_A1R5G5B5: return 1;
        case FORMAT_A4R4G4B4: return 4;
        case FORMAT_A2B10G10R10:
        case FORMAT_A2R10G10B10: return 2;
        default: return 0;
    }
}

std::uint32_t DeviceEnumeration::DepthBits(Format format) {
    switch (format) {
        case FORMAT_D32: return 32;
        case FORMAT_D15S1: return 15;
        case FORMAT_D24S8:
        case FORMAT_D24X8:
        case FORMAT_D24X4S4: return 24;
        case FORMAT_D16: return 16;
        default: return 0;
    }
}

std::uint32_t DeviceEnumeration::StencilBits(Format format) {
    switch (format) {
        case FORMAT_D15S1: return 1;
        case FORMAT_D24S8: return 8;
        case FORMAT_D24X4S4: return 4;
        default: return 0;
    }
}

Result DeviceEnumeration::Enumerate(GraphicsDriver* driver) {
    // Both lists are emptied before the driver check, so a failed call never leaves results of an
    // earlier run behind.
    adapters.clear();
    allowedAdapterFormats.clear();
    if (!driver) return ERR_FAIL;
    try {
        allowedAdapterFormats.assign(ADAPTER_FORMATS.begin(), ADAPTER_FORMATS.end());
        const std::uint32_t count = driver->GetAdapterCount();
        for (std::uint32_t ordinal = 0; ordinal < count; ++ordinal) EnumerateAdapter(*driver, ordinal);
    } catch (const std::bad_alloc&) {
        // Adapters gathered before memory ran out are discarded, so callers see either the full
        // list or none.
        adapters.clear();
        return ERR_OUTOFMEMORY;
    }
    return RESULT_OK;
}

void DeviceEnumeration::EnumerateAdapter(GraphicsDriver& driver, std::uint32_t ordinal) {
    AdapterEntry adapter;
    adapter.adapterOrdinal = ordinal;
    driver.GetAdapterIdentifier(ordinal, adapter.identifier);

    // Collects each format once, in the order its first accepted mode turns up. Windowed
    // combinations are built from this list as well, so an adapter whose modes all fail the limits
    // gets no combinations and is left out.
    std::vector<Format> adapterFormats;
    for (const Format format : allowedAdapterFormats) {
        const std::uint32_t modeCount = driver.GetAdapterModeCount(ordinal, format);
        for (std::uint32_t i = 0; i < modeCount; ++i) {
            DisplayMode mode;
            // A mode that cannot be read is skipped alone; the remaining modes of the format are
            // still tried.
            if (Failed(driver.EnumAdapterModes(ordinal, format, i, mode))) continue;
            if (mode.width < minFullScreenWidth || mode.height < minFullScreenHeight ||
                ColorChannelBits(mode.format) < minColorChannelBits) {
                continue;
            }
            adapter.displayModes.push_back(mode);
            if (std::find(adapterFormats.begin(), adapterFormats.end(), mode.format) == adapterFormats.end()) {
                adapterFormats.push_back(mode.format);
            }
        }
    }
    // Only the modes are sorted. The adapter formats keep the order in which they were probed,
    // which is their order of preference.
    std::sort(adapter.displayModes.begin(), adapter.displayModes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return std::tuple(a.width, a.height, a.format, a.refreshRate) <
               std::tuple(b.width, b.height, b.format, b.refreshRate);
    });

    for (const DeviceType type : DEVICE_TYPES) {
        DeviceEntry device;
        device.adapterOrdinal = ordinal;
        device.deviceType = type;
        // The capabilities must be read before the combinations are built, because vertex
        // processing and present intervals are derived from them. A device type that reports none
        // is skipped.
        if (Failed(driver.GetDeviceCaps(ordinal, type, device.caps))) continue;
        BuildCombinations(driver, device, adapterFormats);
        if (!device.combinations.empty()) adapter.devices.push_back(std::move(device));
    }
    if (!adapter.devices.empty()) adapters.push_back(std::move(adapter));
}

void DeviceEnumeration::BuildCombinations(GraphicsDriver& driver, DeviceEntry& device,
                                          const std::vector<Format>& adapterFormats) {
    for (const Format adapterFormat : adapterFormats) {
        for (const Format backBufferFormat : BACK_BUFFER_FORMATS) {
            if (AlphaChannelBits(backBufferFormat) < minAlphaChannelBits) continue;
            // Full screen is tried before windowed, so it comes first for each format pair.
            // Setting both requirement flags rules out both passes and leaves no combinations at
            // all.
            for (const bool windowed : {false, true}) {
                if (!windowed && requiresWindowed) continue;
                if (windowed && requiresFullScreen) continue;
                if (Failed(driver.CheckDeviceType(device.adapterOrdinal, device.deviceType, adapterFormat,
                                                  backBufferFormat, windowed))) {
                    continue;
                }
                DeviceCombination combination;
                combination.adapterOrdinal = device.adapterOrdinal;
                combination.deviceType = device.deviceType;
                combination.adapterFormat = adapterFormat;
                combination.backBufferFormat = backBufferFormat;
                combination.windowed = windowed;
                // Without a depth buffer the depth list stays empty on purpose. The combination is
                // still kept, and BuildConflicts then has nothing to test.
                if (usesDepthBuffer) {
                    BuildDepthFormats(driver, combination);
                    if (combination.depthStencilFormats.empty()) continue;
                }
                BuildMultiSampleTypes(driver, combination);
                if (combination.multiSampleTypes.empty()) continue;
                // Needs the finished depth and multisample lists, since it tests every pairing of
                // the two.
                BuildConflicts(driver, combination);
                BuildVertexProcessingKinds(device.caps, combination);
                if (combination.vertexProcessingKinds.empty()) continue;
                BuildPresentIntervals(device.caps, combination);
                device.combinations.push_back(std::move(combination));
            }
        }
    }
}

void DeviceEnumeration::BuildDepthFormats(GraphicsDriver& driver, DeviceCombination& combination) const {
    for (const Format format : DEPTH_FORMATS) {
        // With the default limits of 15 depth bits and 0 stencil bits all six formats pass. Asking
        // for 8 stencil bits leaves only D24S8.
        if (DepthBits(format) < minDepthBits || StencilBits(format) < minStencilBits) continue;
        // A format must pass both tests: usable as a depth surface under this adapter format, and
        // usable together with this back buffer format.
        if (Succeeded(driver.CheckDeviceFormat(combination.adapterOrdinal, combination.deviceType,
                                               combination.adapterFormat, USAGE_DEPTHSTENCIL, RTYPE_SURFACE,
                                               format)) &&
            Succeeded(driver.CheckDepthStencilMatch(combination.adapterOrdinal, combination.deviceType,
                                                    combination.adapterFormat, combination.backBufferFormat,
                                                    format))) {
            combination.depthStencilFormats.push_back(format);
        }
    }
}

void DeviceEnumeration::BuildMultiSampleTypes(GraphicsDriver& driver, DeviceCombination& combination) const {
    for (std::uint32_t type = MULTISAMPLE_NONE; type <= MAX_MULTISAMPLE_TYPE; ++type) {
        std::uint32_t qualityLevels = 0;
        if (Succeeded(driver.CheckDeviceMultiSampleType(combination.adapterOrdinal, combination.deviceType,
                                                        combination.backBufferFormat, combination.windowed, type,
                                                        &qualityLevels))) {
            // Type and quality count are appended as a pair to keep their indexes equal, which
            // QualityCount relies on.
            combination.multiSampleTypes.push_back(type);
            combination.multiSampleQualityCounts.push_back(qualityLevels);
        }
    }
}

void DeviceEnumeration::BuildConflicts(GraphicsDriver& driver, DeviceCombination& combination) const {
    for (const Format depthFormat : combination.depthStencilFormats) {
        for (const std::uint32_t type : combination.multiSampleTypes) {
            // The multisample types were accepted for the back buffer only, so each is asked again
            // for the depth format. A refusal records the pair but removes neither side, as both
            // may still work with other partners. No quality count is requested because only the
            // back buffer's is stored.
            if (Failed(driver.CheckDeviceMultiSampleType(combination.adapterOrdinal, combination.deviceType,
                                                         depthFormat, combination.windowed, type, nullptr))) {
                combination.depthMultiSampleConflicts.emplace_back(depthFormat, type);
            }
        }
    }
}

void DeviceEnumeration::BuildVertexProcessingKinds(const DeviceCaps& caps, DeviceCombination& combination) const {
    // Every hardware kind depends on this bit; the pure kind also needs its own. A device with
    // both bits gets pure hardware, hardware and software by default, with mixed placed before
    // software when it is enabled.
    const bool hardwareTransform = (caps.devCaps & DEVCAPS_HWTRANSFORMANDLIGHT) != 0;
    std::vector<VertexProcessingKind> candidates;
    if (hardwareTransform && (caps.devCaps & DEVCAPS_PUREDEVICE)) candidates.push_back(VP_PURE_HARDWARE);
    if (hardwareTransform) candidates.push_back(VP_HARDWARE);
    if (hardwareTransform && usesMixedVertexProcessing) candidates.push_back(VP_MIXED);
    // Software processing needs no capability, so the list of candidates is never empty. Only the
    // callback can reject every kind, and the caller then drops the combination.
    candidates.push_back(VP_SOFTWARE);
    for (const VertexProcessingKind kind : candidates) {
        if (!acceptDevice ||
            acceptDevice(caps, kind, combination.adapterFormat, combination.backBufferFormat)) {
            combination.vertexProcessingKinds.push_back(kind);
        }
    }
}

void DeviceEnumeration::BuildPresentIntervals(const DeviceCaps& caps, DeviceCombination& combination) {
    constexpr std::array<std::uint32_t, 6> intervals = {PRESENT_INTERVAL_DEFAULT, PRESENT_INTERVAL_IMMEDIATE,
                                                        PRESENT_INTERVAL_ONE,     PRESENT_INTERVAL_TWO,
                                                        PRESENT_INTERVAL_THREE,   PRESENT_INTERVAL_FOUR};
    for (const std::uint32_t interval : intervals) {
        // The default interval skips the capability test, so each combination has at least one
        // interval.
        if (interval != PRESENT_INTERVAL_DEFAULT) {
            if (!(caps.presentationIntervals & interval)) continue;
            const bool multiFrame = interval == PRESENT_INTERVAL_TWO || interval == PRESENT_INTERVAL_THREE ||
                                    interval == PRESENT_INTERVAL_FOUR;
            // Windowed combinations get at most the default, immediate and one-frame intervals,
            // even if the device reports longer ones.
            if (combination.windowed && multiFrame) continue;
        }
        combination.presentIntervals.push_back(interval);
    }
}

}  // namespace tamrix
