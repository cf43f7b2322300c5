// The Qt and OpenGL graphics driver: probes the context once, then answers from the screens.
#include "frame/QtGraphicsDriver.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/AdapterName.h"
#include "frame/DeviceEnumeration.h"
#include "platform/render/gl/GlDriverProbe.h"
#include "platform/render/gl/GlRenderDevice.h"

namespace tamrix {
namespace {

// Display sizes offered besides the screen's own, where they fit on it.
constexpr std::array<QSize, 18> STANDARD_SIZES = {
    QSize(640, 480),   QSize(800, 600),   QSize(1024, 768),  QSize(1152, 864),  QSize(1280, 720),
    QSize(1280, 800),  QSize(1280, 960),  QSize(1280, 1024), QSize(1366, 768),  QSize(1440, 900),
    QSize(1600, 900),  QSize(1600, 1200), QSize(1680, 1050), QSize(1920, 1080), QSize(1920, 1200),
    QSize(2560, 1440), QSize(2560, 1600), QSize(3840, 2160)};

// Matches parts of the name without regard to case, since renderer strings carry extra text around
// the rasterizer's name. A name matching none of these counts as hardware.
bool IsSoftwareRenderer(const std::string& name) {
    const QString lower = QString::fromStdString(name).toLower();
    return lower.contains("llvmpipe") || lower.contains("softpipe") || lower.contains("software rasterizer") ||
           lower.contains("swrast") || lower.contains("swiftshader");
}

// The screen's own name ("HDMI-1"), or its place in Qt's order when it has no name of its own
// or shares it with another screen.
QString ScreenName(const QScreen& own, std::uint32_t adapter) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QString name = own.name();
    const auto named = [&name](const QScreen* screen) { return screen->name() == name; };
    // The screen's own entry is among those counted, so only a count above 1 means a shared name.
    // Two screens both called "HDMI-1" become "screen 1" and "screen 2".
    if (name.isEmpty() || std::count_if(screens.begin(), screens.end(), named) > 1) {
        return QString("screen %1").arg(adapter + 1);
    }
    return name;
}

// Depths other than 15 and 16, such as 24, 30 or 32, are reported as X8R8G8B8.
Format DesktopFormat(const QScreen& screen) {
    if (screen.depth() == 16) return FORMAT_R5G6B5;
    if (screen.depth() == 15) return FORMAT_X1R5G5B5;
    return FORMAT_X8R8G8B8;
}

}  // namespace

// The constructor is private, so the object is made with new and not make_unique. A failed probe
// destroys the half-filled driver here, and callers never get one without a working context.
std::unique_ptr<QtGraphicsDriver> QtGraphicsDriver::Create() {
    std::unique_ptr<QtGraphicsDriver> driver(new QtGraphicsDriver());
    if (!driver->Probe()) return nullptr;
    return driver;
}

// Members die in reverse order of declaration, so the context goes before the probe surface.
// Devices hold the context by raw pointer and must be destroyed before the driver.
QtGraphicsDriver::~QtGraphicsDriver() = default;

bool QtGraphicsDriver::Probe() {
    context = std::make_unique<QOpenGLContext>();
    // format() reports what was really created, which may be lower than requested. The pair
    // compares major version first, so 3.2 is refused and 4.1 passes.
    if (!context->create() || context->format().version() < qMakePair(3, 3)) return false;
    probeSurface = std::make_unique<QOffscreenSurface>();
    // The surface takes the context's actual format, so this has to follow context->create(); the
    // two must be compatible for the context to be made current on it.
    probeSurface->setFormat(context->format());
    probeSurface->create();
    std::optional<GlDriverCaps> driverCaps = ProbeGlDriver(*context, *probeSurface);
    if (!driverCaps) return false;

    renderer = driverCaps->renderer;
    // One renderer serves all screens, so the driver has a single device type, and ValidDevice
    // refuses requests for another.
    deviceType = IsSoftwareRenderer(renderer) ? DEVTYPE_REF : DEVTYPE_HAL;
    // These two are reported without probing. CreateDevice ignores the behaviour flags, so each
    // vertex-processing choice leads to the same kind of device.
    caps.devCaps = DEVCAPS_HWTRANSFORMANDLIGHT | DEVCAPS_PUREDEVICE;
    // Swap control decides whether intervals other than the default can be asked for.
    caps.presentationIntervals = driverCaps->swapControl ? PRESENT_INTERVAL_ONE | PRESENT_INTERVAL_TWO |
                                                               PRESENT_INTERVAL_THREE | PRESENT_INTERVAL_FOUR |
                                                               PRESENT_INTERVAL_IMMEDIATE
                                                         : 0;
    caps.maxTextureWidth = caps.maxTextureHeight = driverCaps->maxTextureSize;
    sampleCounts = std::move(driverCaps->sampleCounts);
    depthFormats = std::move(driverCaps->depthFormats);
    return true;
}

// The screen list is read afresh on each call, so an adapter number is only as lasting as Qt's
// order: after a screen is unplugged it may give null or a different screen.
QScreen* QtGraphicsDriver::Screen(std::uint32_t adapter) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return adapter < static_cast<std::uint32_t>(screens.size()) ? screens[static_cast<int>(adapter)] : nullptr;
}

// With a software renderer, DEVTYPE_REF passes and DEVTYPE_HAL fails for each existing screen. A
// true result also means Screen(adapter) was not null.
bool QtGraphicsDriver::ValidDevice(std::uint32_t adapter, DeviceType type) const {
    return Screen(adapter) && type == deviceType;
}

std::uint32_t QtGraphicsDriver::GetAdapterCount() { return static_cast<std::uint32_t>(QGuiApplication::screens().size()); }

Result QtGraphicsDriver::GetAdapterIdentifier(std::uint32_t adapter, AdapterIdentifier& identifier) {
    const QScreen* screen = Screen(adapter);
    if (!screen) return ERR_INVALIDCALL;
    identifier.description = AdapterDescription(renderer, ScreenName(*screen, adapter).toStdString());
    return RESULT_OK;
}

Result QtGraphicsDriver::GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) {
    return DesktopMode(adapter, mode) ? RESULT_OK : ERR_INVALIDCALL;
}

bool QtGraphicsDriver::DesktopMode(std::uint32_t adapter, DisplayMode& mode) const {
    const QScreen* screen = Screen(adapter);
    if (!screen) return false;
    // Qt's size is in logical units; the ratio turns it into device pixels. 1536 x 864 at 1.25
    // gives 1920 x 1080.
    const QSize size = screen->size() * screen->devicePixelRatio();
    mode.width = static_cast<std::uint32_t>(size.width());
    mode.height = static_cast<std::uint32_t>(size.height());
    // Fractional rates are rounded to whole Hz, so 59.94 becomes 60.
    mode.refreshRate = static_cast<std::uint32_t>(std::lround(screen->refreshRate()));
    mode.format = DesktopFormat(*screen);
    return true;
}

// Lists the standard sizes that fit, then the desktop mode last. A 1920 x 1080 desktop gives 12
// standard sizes plus its own, 13 in all. An adapter that does not exist gives an empty list.
std::vector<DisplayMode> QtGraphicsDriver::Modes(std::uint32_t adapter) const {
    std::vector<DisplayMode> modes;
    DisplayMode desktop;
    if (!DesktopMode(adapter, desktop)) return modes;
    for (const QSize& size : STANDARD_SIZES) {
        const auto width = static_cast<std::uint32_t>(size.width());
        const auto height = static_cast<std::uint32_t>(size.height());
        // Both sides must fit: 1600 x 1200 is dropped on a 1920 x 1080 screen because of its
        // height.
        if (width > desktop.width || height > desktop.height) continue;
        // The desktop's own size is added after the loop; skipping it here keeps it from being
        // listed twice.
        if (width == desktop.width && height == desktop.height) continue;
        modes.push_back({width, height, desktop.refreshRate, desktop.format});
    }
    modes.push_back(desktop);
    return modes;
}

// Modes() gives each entry the desktop's format, so the result is either the whole list or 0.
std::uint32_t QtGraphicsDriver::GetAdapterModeCount(std::uint32_t adapter, Format format) {
    const std::vector<DisplayMode> modes = Modes(adapter);
    return static_cast<std::uint32_t>(
        std::count_if(modes.begin(), modes.end(), [format](const DisplayMode& m) { return m.format == format; }));
}

Result QtGraphicsDriver::EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t index,
                                          DisplayMode& mode) {
    std::uint32_t seen = 0;
    for (const DisplayMode& m : Modes(adapter)) {
        if (m.format != format) continue;
        // The index counts only modes of the requested format, in the same order
        // GetAdapterModeCount counts them. An index past the end leaves mode untouched and fails.
        if (seen++ == index) {
            mode = m;
            return RESULT_OK;
        }
    }
    return ERR_INVALIDCALL;
}

Result QtGraphicsDriver::GetDeviceCaps(std::uint32_t adapter, DeviceType type, DeviceCaps& deviceCaps) {
    if (!ValidDevice(adapter, type)) return ERR_NOTAVAILABLE;
    // The probed capabilities belong to the shared context, so each screen gets the same answer.
    deviceCaps = caps;
    return RESULT_OK;
}

Result QtGraphicsDriver::CheckDeviceType(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                         Format backBufferFormat, bool /*windowed*/) {
    // Only the desktop's current format is accepted as the adapter format. ValidDevice has to be
    // tested first, because the second test dereferences the screen.
    if (!ValidDevice(adapter, type) || adapterFormat != DesktopFormat(*Screen(adapter))) return ERR_NOTAVAILABLE;
    // Back buffers are RGBA8 framebuffers: A8R8G8B8 always works, others at the desktop's depth.
    if (backBufferFormat == FORMAT_A8R8G8B8) return RESULT_OK;
    const bool sameDepth =
        DeviceEnumeration::ColorChannelBits(backBufferFormat) == DeviceEnumeration::ColorChannelBits(adapterFormat);
    // A2R10G10B10 is refused whatever the depth, since an RGBA8 framebuffer cannot hold ten bits
    // per channel.
    return sameDepth && backBufferFormat != FORMAT_A2R10G10B10 ? RESULT_OK : ERR_NOTAVAILABLE;
}

Result QtGraphicsDriver::CheckDeviceFormat(std::uint32_t adapter, DeviceType type, Format /*adapterFormat*/,
                                           std::uint32_t usage, std::uint32_t resourceType, Format checkFormat) {
    if (!ValidDevice(adapter, type) || usage != USAGE_DEPTHSTENCIL || resourceType != RTYPE_SURFACE) {
        return ERR_NOTAVAILABLE;
    }
    return depthFormats.count(checkFormat) ? RESULT_OK : ERR_NOTAVAILABLE;
}

Result QtGraphicsDriver::CheckDepthStencilMatch(std::uint32_t adapter, DeviceType type, Format /*adapterFormat*/,
                                                Format /*renderTargetFormat*/, Format depthStencilFormat) {
    // The colour format plays no part: a depth format the driver can allocate is accepted with any
    // render target.
    return ValidDevice(adapter, type) && depthFormats.count(depthStencilFormat) ? RESULT_OK : ERR_NOTAVAILABLE;
}

Result QtGraphicsDriver::CheckDeviceMultiSampleType(std::uint32_t adapter, DeviceType type, Format surfaceFormat,
                                                    bool /*windowed*/, std::uint32_t multiSampleType,
                                                    std::uint32_t* qualityLevels) {
    if (!ValidDevice(adapter, type)) return ERR_NOTAVAILABLE;
    // Depth formats are looked up under their own entry; all other surface formats share the
    // counts stored for X8R8G8B8.
    const Format storage = depthFormats.count(surfaceFormat) ? surfaceFormat : FORMAT_X8R8G8B8;
    const auto counts = sampleCounts.find(storage);
    // A storage format with no entry supports no sample count, so only MULTISAMPLE_NONE can
    // succeed for it.
    const auto supported = [&](std::uint32_t count) {
        return counts != sampleCounts.end() && counts->second.count(count) > 0;
    };
    // Stays 0 when the type is unsupported. The non-maskable type tries 2, 4, 8 and 16 samples and
    // stops at the first gap, so that quality levels stay contiguous: counts {2, 4, 16} give 2
    // levels, not 3.
    std::uint32_t levels = 0;
    if (multiSampleType == MULTISAMPLE_NONE) {
        levels = 1;
    } else if (multiSampleType == MULTISAMPLE_NONMASKABLE) {
        // The GL device gives quality q 2^(q+1) samples, q from 0 to 3.
        while (levels < 4 && supported(2u << levels)) ++levels;
    } else if (supported(multiSampleType)) {
        // Other types are taken as an exact sample count, with a single quality level.
        levels = 1;
    }
    if (levels == 0) return ERR_NOTAVAILABLE;
    if (qualityLevels) *qualityLevels = levels;
    return RESULT_OK;
}

Result QtGraphicsDriver::CreateDevice(std::uint32_t adapter, DeviceType type, FrameWindow* /*focusWindow*/,
                                      std::uint32_t /*behaviourFlags*/, PresentParameters& parameters,
                                      std::shared_ptr<RenderDevice>& device) {
    if (!ValidDevice(adapter, type)) return ERR_NOTAVAILABLE;
    // The cast from void* is unchecked, so the parameters must carry a QWindow pointer and nothing
    // else.
    auto* window = static_cast<QWindow*>(parameters.deviceWindow);
    if (!window) return ERR_INVALIDCALL;
    // The context is made for the adapter's screen; on X11 a screen of its own may need its own.
    if (context->screen() != Screen(adapter)) {
        // A new screen takes effect only when the context is created again. That replaces the
        // native context, so no earlier device may still be using it.
        context->setScreen(Screen(adapter));
        context->create();
    }
    auto created = std::make_shared<GlRenderDevice>(context.get(), window, parameters);
    // A constructor cannot return a code, so the device keeps its own. On failure it is destroyed
    // here and the caller's pointer is left unchanged.
    if (Failed(created->CreationResult())) return created->CreationResult();
    // Moving keeps no reference here, so the caller's release destroys the device, as the base
    // class expects.
    device = std::move(created);
    return RESULT_OK;
}

}  // namespace tamrix
