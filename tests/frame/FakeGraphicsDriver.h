// A graphics driver scripted by the test: adapters with their modes and device types, answers to
// every capability check, and device creation into recording devices with chosen failures.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/GraphicsDriver.h"
#include "platform/render/recording/RecordingRenderDevice.h"

namespace tamrix {

struct FakeAdapter {
    std::string description = "Fake Adapter";
    DisplayMode desktop{1024, 768, 75, FORMAT_X8R8G8B8};
    std::vector<DisplayMode> modes;  // any order, any formats
    std::map<DeviceType, DeviceCaps> devices;
};

class FakeGraphicsDriver : public GraphicsDriver {
public:
    struct CreateCall {
        std::uint32_t adapter;
        DeviceType type;
        std::uint32_t behaviourFlags;
        PresentParameters parameters;
    };

    // One adapter with a 32-bit desktop of 1024 x 768 at 75 Hz, a handful of modes and a
    // hardware device with transform and lighting and a reference device.
    static std::unique_ptr<FakeGraphicsDriver> Typical();

    std::vector<FakeAdapter> adapters;
    // Scripted answers; the defaults describe ordinary hardware (see the source).
    std::function<bool(std::uint32_t, DeviceType, Format adapterFormat, Format backBufferFormat, bool windowed)>
        deviceTypeCheck;
    std::function<bool(DeviceType, Format depthFormat)> depthFormatCheck;
    // Quality levels of a multisample type on a surface format; 0 means unsupported.
    std::function<std::uint32_t(DeviceType, Format surfaceFormat, std::uint32_t multiSampleType)> multiSampleLevels;
    // Creation result per device type (success when absent).
    std::map<DeviceType, Result> createResults;

    std::vector<CreateCall> creates;
    std::weak_ptr<RecordingRenderDevice> lastDevice;

    std::uint32_t GetAdapterCount() override;
    Result GetAdapterIdentifier(std::uint32_t adapter, AdapterIdentifier& identifier) override;
    std::uint32_t GetAdapterModeCount(std::uint32_t adapter, Format format) override;
    Result EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t index, DisplayMode& mode) override;
    Result GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) override;
    Result GetDeviceCaps(std::uint32_t adapter, DeviceType type, DeviceCaps& caps) override;
    Result CheckDeviceType(std::uint32_t adapter, DeviceType type, Format adapterFormat, Format backBufferFormat,
                           bool windowed) override;
    Result CheckDeviceFormat(std::uint32_t adapter, DeviceType type, Format adapterFormat, std::uint32_t usage,
                             std::uint32_t resourceType, Format checkFormat) override;
    Result CheckDepthStencilMatch(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                  Format renderTargetFormat, Format depthStencilFormat) override;
    Result CheckDeviceMultiSampleType(std::uint32_t adapter, DeviceType type, Format surfaceFormat, bool windowed,
                                      std::uint32_t multiSampleType, std::uint32_t* qualityLevels) override;
    Result CreateDevice(std::uint32_t adapter, DeviceType type, FrameWindow* focusWindow, std::uint32_t behaviourFlags,
                        PresentParameters& parameters, std::shared_ptr<RenderDevice>& device) override;

private:
    std::vector<DisplayMode> ModesOf(std::uint32_t adapter, Format format) const;
};

}  // namespace tamrix
