// Text form of adapters, modes, devices, combinations and chosen settings.
#include "DevicePrinter.h"

#include "frame/FormatName.h"

namespace tamrix {
namespace {

// Prints an enumeration or a settings choice to a stream as indented text, where deeper
// indentation means a narrower scope: adapter, device, combination. The name functions turn enum
// values into words for both public functions, which also share PrintMode. Nothing is kept between
// calls, and the printed objects are only read.
const char* DeviceTypeName(DeviceType type) {
    switch (type) {
        case DEVTYPE_HAL: return "HAL";
        case DEVTYPE_REF: return "Reference";
        case DEVTYPE_SW: return "Software";
    }
    return "Unknown";
}

// With no default label, a compiler can warn when a new kind lacks a case; a value outside the
// four falls through to "unknown".
const char* VertexProcessingName(VertexProcessingKind kind) {
    switch (kind) {
        case VP_SOFTWARE: return "software";
        case VP_MIXED: return "mixed";
        case VP_HARDWARE: return "hardware";
        case VP_PURE_HARDWARE: return "pure hardware";
    }
    return "unknown";
}

// The whole value is compared, so two interval flags combined in one number would print as
// "unknown".
const char* IntervalName(std::uint32_t interval) {
    switch (interval) {
        case PRESENT_INTERVAL_DEFAULT: return "default";
        case PRESENT_INTERVAL_ONE: return "one";
        case PRESENT_INTERVAL_TWO: return "two";
        case PRESENT_INTERVAL_THREE: return "three";
        case PRESENT_INTERVAL_FOUR: return "four";
        case PRESENT_INTERVAL_IMMEDIATE: return "immediate";
    }
    return "unknown";
}

void PrintMode(std::ostream& out, const DisplayMode& mode) {
    out << mode.width << " x " << mode.height << " at " << mode.refreshRate << " Hz, " << FormatName(mode.format);
}

void PrintPart(std::ostream& out, const char* name, const DeviceSettings::Part& part) {
    out << name << ":";
    // The combination is dereferenced from here on, so a part without one has to return first.
    if (!part.combination) {
        out << " none\n";
        return;
    }
    // The adapter pointer is tested apart from the combination: when it is null the ordinal still
    // prints, followed by empty parentheses.
    out << "\n  adapter " << part.combination->adapterOrdinal << " ("
        << (part.adapter ? part.adapter->identifier.description : "") << "), "
        << DeviceTypeName(part.combination->deviceType) << ", adapter format "
        << FormatName(part.combination->adapterFormat) << ", back buffer "
        << FormatName(part.combination->backBufferFormat) << "\n  mode ";
    PrintMode(out, part.displayMode);
    out << "\n  depth " << FormatName(part.depthStencilFormat) << ", multisample " << part.multiSampleType
        << " quality " << part.multiSampleQuality << ", " << VertexProcessingName(part.vertexProcessing)
        << " vertex processing, interval " << IntervalName(part.presentInterval) << "\n";
}

}  // namespace

void PrintEnumeration(std::ostream& out, const DeviceEnumeration& enumeration) {
    for (const AdapterEntry& adapter : enumeration.Adapters()) {
        out << "Adapter " << adapter.adapterOrdinal << ": " << adapter.identifier.description << "\n";
        out << " Modes:\n";
        for (const DisplayMode& mode : adapter.displayModes) {
            out << "  ";
            PrintMode(out, mode);
            out << "\n";
        }
        for (const DeviceEntry& device : adapter.devices) {
            out << " Device " << DeviceTypeName(device.deviceType) << " (max texture " << device.caps.maxTextureWidth
                << ")\n";
            for (const DeviceCombination& c : device.combinations) {
                out << "  " << FormatName(c.adapterFormat) << " / " << FormatName(c.backBufferFormat)
                    << (c.windowed ? ", windowed" : ", full screen") << "\n   depth:";
                for (const Format f : c.depthStencilFormats) out << " [" << FormatName(f) << "]";
                out << "\n   multisample (quality levels):";
                // The two lists run in parallel: entry i of the counts belongs to type i, so the
                // counts must be at least as long. Types 0 and 4 with counts 1 and 2 print as " 0
                // (1) 4 (2)".
                for (std::size_t i = 0; i < c.multiSampleTypes.size(); ++i) {
                    out << " " << c.multiSampleTypes[i] << " (" << c.multiSampleQualityCounts[i] << ")";
                }
                out << "\n   conflicts:";
                // Each conflict is a pair of one depth format and one multisample type, so a
                // format that conflicts with two types appears twice.
                for (const auto& [depth, type] : c.depthMultiSampleConflicts) {
                    out << " [" << FormatName(depth) << "] with " << type << ";";
                }
                out << "\n   vertex processing:";
                for (const VertexProcessingKind kind : c.vertexProcessingKinds) out << " " << VertexProcessingName(kind) << ";";
                out << "\n   present intervals:";
                for (const std::uint32_t interval : c.presentIntervals) out << " " << IntervalName(interval);
                out << "\n";
            }
        }
    }
}

// The windowed flag decides only the first line; both parts are printed whichever mode is chosen.
void PrintSettings(std::ostream& out, const DeviceSettings& settings) {
    out << "Starts " << (settings.windowed ? "windowed" : "full screen") << "\n";
    PrintPart(out, "Windowed", settings.windowedPart);
    PrintPart(out, "Full screen", settings.fullScreenPart);
}

}  // namespace tamrix
