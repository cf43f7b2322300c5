// The scripted graphics driver of the frame tests.
#include "tests/frame/FakeGraphicsDriver.h"

#include "frame/DeviceEnumeration.h"

namespace tamrix {

// The tests' expected lists are derived from this data, so a change to a mode or a capability here
// changes what they must expect.
std::unique_ptr<FakeGraphicsDriver> FakeGraphicsDriver::Typical() {
    auto driver = std::make_unique<FakeGraphicsDriver>();
    FakeAdapter adapter;
    adapter.description = "Fake Hardware 9000";
    // The order is deliberately of no help to the code under test: sizes and rates are mixed, so
    // sorted lists must come from the caller. Only one mode is 16-bit, which leaves a single
    // resolution and rate after a switch to that format.
    adapter.modes = {{1024, 768, 75, FORMAT_X8R8G8B8}, {640, 480, 60, FORMAT_X8R8G8B8},
                     {800, 600, 60, FORMAT_X8R8G8B8},  {1024, 768, 60, FORMAT_X8R8G8B8},
                     {800, 600, 60, FORMAT_R5G6B5},    {320, 240, 60, FORMAT_X8R8G8B8}};
    DeviceCaps hal;
    hal.devCaps = DEVCAPS_HWTRANSFORMANDLIGHT | DEVCAPS_PUREDEVICE;
    hal.presentationIntervals = PRESENT_INTERVAL_ONE | PRESENT_INTERVAL_TWO | PRESENT_INTERVAL_IMMEDIATE;
    adapter.devices[DEVTYPE_HAL] = hal;
    // Default caps, without the hardware flags set above, make this device differ from the
    // hardware one in the choices it offers.
    adapter.devices[DEVTYPE_REF] = DeviceCaps{};
    driver->adapters.push_back(adapter);
    return driver;
}

std::uint32_t FakeGraphicsDriver::GetAdapterCount() { return static_cast<std::uint32_t>(adapters.size()); }

Result FakeGraphicsDriver::GetAdapterIdentifier(std::uint32_t adapter, AdapterIdentifier& identifier) {
    if (adapter >= adapters.size()) return ERR_INVALIDCALL;
    identifier.description = adapters[adapter].description;
    return RESULT_OK;
}

// Filters afresh on each call, so a test may edit the adapters at any time before the query. The
// adapter's own order is kept, and an adapter index out of range gives an empty list.
std::vector<DisplayMode> FakeGraphicsDriver::ModesOf(std::uint32_t adapter, Format format) const {
    std::vector<DisplayMode> modes;
    if (adapter >= adapters.size()) return modes;
    for (const DisplayMode& mode : adapters[adapter].modes) {
        if (mode.format == format) modes.push_back(mode);
    }
    return modes;
}

// A bad adapter index yields zero modes here, not an error.
std::uint32_t FakeGraphicsDriver::GetAdapterModeCount(std::uint32_t adapter, Format format) {
    return static_cast<std::uint32_t>(ModesOf(adapter, format).size());
}

Result FakeGraphicsDriver::EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t index,
                                            DisplayMode& mode) {
    // The index counts only modes of the requested format: in the typical adapter, index 0 for
    // R5G6B5 is the fifth entry of the full list. Using the same filter as the count keeps every
    // index below that count valid. A bad adapter gives an empty list, so the check below rejects
    // it too.
    const std::vector<DisplayMode> modes = ModesOf(adapter, format);
    if (index >= modes.size()) return ERR_INVALIDCALL;
    mode = modes[index];
    return RESULT_OK;
}

Result FakeGraphicsDriver::GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) {
    if (adapter >= adapters.size()) return ERR_INVALIDCALL;
    mode = adapters[adapter].desktop;
    return RESULT_OK;
}

Result FakeGraphicsDriver::GetDeviceCaps(std::uint32_t adapter, DeviceType type, DeviceCaps& caps) {
    if (adapter >= adapters.size()) return ERR_INVALIDCALL;
    // An unknown adapter is an invalid call, whereas a known adapter without this device type
    // reports not available. Neither case writes to caps.
    const auto it = adapters[adapter].devices.find(type);
    if (it == adapters[adapter].devices.end()) return ERR_NOTAVAILABLE;
    caps = it->second;
    return RESULT_OK;
}

Result FakeGraphicsDriver::CheckDeviceType(std::uint32_t adapter, DeviceType type, Format adapterFormat,
                                           Format backBufferFormat, bool windowed) {
    // A script replaces the default rule completely. Without one, the adapter index, device type
    // and windowed flag play no part: X8R8G8B8 with A8R8G8B8 passes, and X8R8G8B8 with R5G6B5 does
    // not.
    if (deviceTypeCheck) {
        return deviceTypeCheck(adapter, type, adapterFormat, backBufferFormat, windowed) ? RESULT_OK
                                                                                          : ERR_NOTAVAILABLE;
    }
    // By default a back buffer of the adapter format's channel depth works in both modes.
    return DeviceEnumeration::ColorChannelBits(adapterFormat) == DeviceEnumeration::ColorChannelBits(backBufferFormat)
               ? RESULT_OK
               : ERR_NOTAVAILABLE;
}

Result FakeGraphicsDriver::CheckDeviceFormat(std::uint32_t /*adapter*/, DeviceType type, Format /*adapterFormat*/,
                                             std::uint32_t usage, std::uint32_t resourceType, Format checkFormat) {
    // Only depth-stencil surfaces are answered for, and this test comes before the script, so a
    // script is never asked about another usage.
    if (usage != USAGE_DEPTHSTENCIL || resourceType != RTYPE_SURFACE) return ERR_NOTAVAILABLE;
    if (depthFormatCheck) return depthFormatCheck(type, checkFormat) ? RESULT_OK : ERR_NOTAVAILABLE;
    // By default the usual hardware set: no 32-bit depth, no 15-bit depth with stencil.
    return checkFormat == FORMAT_D24S8 || checkFormat == FORMAT_D24X8 || checkFormat == FORMAT_D16 ? RESULT_OK
                                                                                                  : ERR_NOTAVAILABLE;
}

Result FakeGraphicsDriver::CheckDepthStencilMatch(std::uint32_t /*adapter*/, DeviceType /*type*/,
                                                  Format /*adapterFormat*/, Format /*renderTargetFormat*/,
                                                  Format /*depthStencilFormat*/) {
    // Every pairing matches, so a test that needs a depth conflict creates it through the scripted
    // format or multisample answers.
    return RESULT_OK;
}

Result FakeGraphicsDriver::CheckDeviceMultiSampleType(std::uint32_t /*adapter*/, DeviceType type, Format surfaceFormat,
                                                      bool /*windowed*/, std::uint32_t multiSampleType,
                                                      std::uint32_t* qualityLevels) {
    // Zero stands for unsupported throughout, so a type that no branch below handles, such as 3,
    // ends as not available.
    std::uint32_t levels = 0;
    if (multiSampleLevels) {
        levels = multiSampleLevels(type, surfaceFormat, multiSampleType);
    } else if (multiSampleType == MULTISAMPLE_NONE) {
        levels = 1;
    } else if (multiSampleType == MULTISAMPLE_NONMASKABLE) {
        levels = 4;
    } else if (multiSampleType == 2 || multiSampleType == 4) {
        levels = 1;
    }
    if (levels == 0) return ERR_NOTAVAILABLE;
    // The caller may pass null to ask only about support. On failure the output is left unwritten.
    if (qualityLevels) *qualityLevels = levels;
    return RESULT_OK;
}

Result FakeGraphicsDriver::CreateDevice(std::uint32_t adapter, DeviceType type, FrameWindow* /*focusWindow*/,
                                        std::uint32_t behaviourFlags, PresentParameters& parameters,
                                        std::shared_ptr<RenderDevice>& device) {
    // Recorded before any outcome is decided, so failed attempts are in the log too, in call order
    // and with a copy of the parameters as they came in.
    creates.push_back({adapter, type, behaviourFlags, parameters});
    const auto failure = createResults.find(type);
    // A scripted success does not end the call here; creation goes on and still needs the adapter
    // to have this device type.
    if (failure != createResults.end() && Failed(failure->second)) return failure->second;
    DeviceCaps caps;
    if (Failed(GetDeviceCaps(adapter, type, caps))) return ERR_NOTAVAILABLE;
    auto recording = std::make_shared<RecordingRenderDevice>(parameters);
    recording->caps = caps;
    // Held weakly, so the fake does not prolong the device's life and a test can tell when the
    // last owner has released it.
    lastDevice = recording;
    device = recording;
    return RESULT_OK;
}

}  // namespace tamrix
