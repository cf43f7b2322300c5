// The graphics driver the frame asks about adapters, display modes and device capabilities, and
// through which it creates its render device. Shaped after the Direct3D 9 object; values are
// Direct3D's, so stored settings keep their meaning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTypes.h"

namespace tamrix {

class FrameWindow;

enum DeviceType : std::uint32_t {
    DEVTYPE_HAL = 1,
    DEVTYPE_REF = 2,
    DEVTYPE_SW = 3,
};

// Resource usage and type of a format query (only depth/stencil surfaces are asked about).
enum : std::uint32_t {
    USAGE_DEPTHSTENCIL = 0x00000002,
    RTYPE_SURFACE = 1,
};

// Device-creation behaviour flags.
enum : std::uint32_t {
    CREATE_PUREDEVICE = 0x00000010,
    CREATE_SOFTWARE_VERTEXPROCESSING = 0x00000020,
    CREATE_HARDWARE_VERTEXPROCESSING = 0x00000040,
    CREATE_MIXED_VERTEXPROCESSING = 0x00000080,
};

struct DisplayMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refreshRate = 0;  // Hz; 0 is the adapter's default rate
    Format format = FORMAT_UNKNOWN;
    constexpr bool operator==(const DisplayMode&) const = default;
};

struct AdapterIdentifier {
    std::string description;  // names the adapter in the settings dialog and the stored settings
};

class GraphicsDriver {
public:
    GraphicsDriver() = default;
    virtual ~GraphicsDriver() = default;
    GraphicsDriver(const GraphicsDriver&) = delete;
    GraphicsDriver& operator=(const GraphicsDriver&) = delete;

    virtual std::uint32_t GetAdapterCount() = 0;
    virtual Result GetAdapterIdentifier(std::uint32_t adapter, AdapterIdentifier& identifier) = 0;
    // Modes of one format, listed by index from 0 to the count - 1.
    virtual std::uint32_t GetAdapterModeCount(std::uint32_t adapter, Format format) = 0;
    virtual Result EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t index, DisplayMode& mode) = 0;
    // The adapter's current desktop mode.
    virtual Result GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) = 0;
    // Fails when the adapter has no device of this type.
    virtual Result GetDeviceCaps(std::uint32_t adapter, DeviceType type, DeviceCaps& caps) = 0;
    virtual Result CheckDeviceType(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                   Format backBufferFormat, bool windowed) = 0;
    virtual Result CheckDeviceFormat(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                     std::uint32_t usage, std::uint32_t resourceType, Format checkFormat) = 0;
    virtual Result CheckDepthStencilMatch(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                          Format renderTargetFormat, Format depthStencilFormat) = 0;
    // qualityLevels, when given, receives the number of quality levels of the type.
    virtual Result CheckDeviceMultiSampleType(std::uint32_t adapter, DeviceType type, Format surfaceFormat,
                                              bool windowed, std::uint32_t multiSampleType,
                                              std::uint32_t* qualityLevels) = 0;
    // Creates a device presenting into parameters.deviceWindow. On success device holds it; the
    // caller should be its only owner, so that releasing it destroys it.
    virtual Result CreateDevice(std::uint32_t adapter, DeviceType type, FrameWindow* focusWindow,
                                std::uint32_t behaviourFlags, PresentParameters& parameters,
                                std::shared_ptr<RenderDevice>& device) = 0;
};

// Makes the driver when start-up needs it; null when the graphics system cannot start.
using GraphicsDriverFactory = std::function<std::unique_ptr<GraphicsDriver>()>;

}  // namespace tamrix
