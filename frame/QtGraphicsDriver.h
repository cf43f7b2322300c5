// The graphics driver of the program, answering from Qt and OpenGL: one adapter per screen,
// named by the OpenGL renderer and the screen; the screen's own mode and the standard smaller sizes; sample
// counts and depth formats the driver really allocates; a software renderer reported as the
// reference device type. Devices are GlRenderDevices sharing the driver's one OpenGL context.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/GraphicsDriver.h"

class QScreen;

namespace tamrix {

class QtGraphicsDriver : public GraphicsDriver {
public:
    // Null when no OpenGL 3.3 context can be made (the graphics system cannot start). Needs a
    // QGuiApplication; uses the default surface format.
    static std::unique_ptr<QtGraphicsDriver> Create();
    ~QtGraphicsDriver() override;

    // The context every device of this driver renders with.
    QOpenGLContext* Context() const { return context.get(); }
    const std::string& RendererName() const { return renderer; }
    // The screen an adapter stands for (adapters are the screens in Qt's order), or null.
    static QScreen* Screen(std::uint32_t adapter);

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
    // Presents into parameters.deviceWindow, which must be a QWindow of OpenGL surface type.
    Result CreateDevice(std::uint32_t adapter, DeviceType type, FrameWindow* focusWindow, std::uint32_t behaviourFlags,
                        PresentParameters& parameters, std::shared_ptr<RenderDevice>& device) override;

private:
    QtGraphicsDriver() = default;
    bool Probe();
    bool ValidDevice(std::uint32_t adapter, DeviceType type) const;
    // The screen's current mode; false for an adapter that does not exist.
    bool DesktopMode(std::uint32_t adapter, DisplayMode& mode) const;
    std::vector<DisplayMode> Modes(std::uint32_t adapter) const;

    std::unique_ptr<QOffscreenSurface> probeSurface;
    std::unique_ptr<QOpenGLContext> context;
    std::string renderer;
    DeviceType deviceType = DEVTYPE_HAL;
    DeviceCaps caps;
    // Sample counts from 2 to 16 each storage can be allocated with, exactly (see GlDriverCaps).
    std::map<Format, std::set<std::uint32_t>> sampleCounts;
    std::set<Format> depthFormats;
};

}  // namespace tamrix
