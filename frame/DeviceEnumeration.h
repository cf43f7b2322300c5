// Every display configuration the game can run with, found once at start-up: adapters with
// their display modes, device types, and per adapter/back-buffer format pair the usable depth
// formats, multisample types, vertex-processing kinds and present intervals. Every list is in
// preference order.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "frame/GraphicsDriver.h"

namespace tamrix {

enum VertexProcessingKind : std::uint32_t {
    VP_SOFTWARE = 0,
    VP_MIXED = 1,
    VP_HARDWARE = 2,
    VP_PURE_HARDWARE = 3,
};

// Device-creation behaviour flags for a vertex-processing kind (0 for an unknown kind).
std::uint32_t BehaviourFlags(VertexProcessingKind kind);

struct DeviceCombination {
    std::uint32_t adapterOrdinal = 0;
    DeviceType deviceType = DEVTYPE_HAL;
    Format adapterFormat = FORMAT_UNKNOWN;
    Format backBufferFormat = FORMAT_UNKNOWN;
    bool windowed = false;
    std::vector<Format> depthStencilFormats;
    std::vector<std::uint32_t> multiSampleTypes;
    std::vector<std::uint32_t> multiSampleQualityCounts;  // parallel to multiSampleTypes
    std::vector<std::pair<Format, std::uint32_t>> depthMultiSampleConflicts;
    std::vector<VertexProcessingKind> vertexProcessingKinds;
    std::vector<std::uint32_t> presentIntervals;

    bool Conflicts(Format depthFormat, std::uint32_t multiSampleType) const;
    // Quality levels of a kept multisample type; 0 for a type not kept.
    std::uint32_t QualityCount(std::uint32_t multiSampleType) const;
};

struct DeviceEntry {
    std::uint32_t adapterOrdinal = 0;
    DeviceType deviceType = DEVTYPE_HAL;
    DeviceCaps caps;
    std::vector<DeviceCombination> combinations;
};

struct AdapterEntry {
    std::uint32_t adapterOrdinal = 0;
    AdapterIdentifier identifier;
    std::vector<DisplayMode> displayModes;  // ascending by width, height, format, refresh rate
    std::vector<DeviceEntry> devices;
};

class DeviceEnumeration {
public:
    // Decides whether a vertex-processing kind is usable with a device and format pair.
    using AcceptCallback = std::function<bool(const DeviceCaps&, VertexProcessingKind, Format adapterFormat,
                                              Format backBufferFormat)>;

    std::uint32_t minFullScreenWidth = 640;
    std::uint32_t minFullScreenHeight = 480;
    std::uint32_t minColorChannelBits = 5;
    std::uint32_t minAlphaChannelBits = 0;
    std::uint32_t minDepthBits = 15;
    std::uint32_t minStencilBits = 0;
    bool usesDepthBuffer = true;
    bool usesMixedVertexProcessing = false;
    bool requiresWindowed = false;
    bool requiresFullScreen = false;
    AcceptCallback acceptDevice;  // none accepts every kind

    // Builds the lists from the driver, replacing earlier ones. ERR_FAIL without a driver,
    // ERR_OUTOFMEMORY when a list cannot grow.
    Result Enumerate(GraphicsDriver* driver);

    const std::vector<AdapterEntry>& Adapters() const { return adapters; }
    const std::vector<Format>& AllowedAdapterFormats() const { return allowedAdapterFormats; }

    static std::uint32_t ColorChannelBits(Format format);
    static std::uint32_t AlphaChannelBits(Format format);
    static std::uint32_t DepthBits(Format format);
    static std::uint32_t StencilBits(Format format);

private:
    void EnumerateAdapter(GraphicsDriver& driver, std::uint32_t ordinal);
    void BuildCombinations(GraphicsDriver& driver, DeviceEntry& device, const std::vector<Format>& adapterFormats);
    void BuildDepthFormats(GraphicsDriver& driver, DeviceCombination& combination) const;
    void BuildMultiSampleTypes(GraphicsDriver& driver, DeviceCombination& combination) const;
    void BuildConflicts(GraphicsDriver& driver, DeviceCombination& combination) const;
    void BuildVertexProcessingKinds(const DeviceCaps& caps, DeviceCombination& combination) const;
    static void BuildPresentIntervals(const DeviceCaps& caps, DeviceCombination& combination);

    std::vector<AdapterEntry> adapters;
    std::vector<Format> allowedAdapterFormats;
};

}  // namespace tamrix
