// Enumeration of a scripted driver and the windowed, full-screen and initial picks.
#include <gtest/gtest.h>

#include <tuple>

#include "frame/DeviceEnumeration.h"
#include "frame/DevicePicks.h"
#include "frame/FrameResult.h"
#include "tests/frame/FakeGraphicsDriver.h"

namespace tamrix {
namespace {

using Combo = std::tuple<Format, Format, bool>;  // adapter format, back-buffer format, windowed

// Reduces each combination to the three fields that tell them apart and keeps their order, so
// comparing two lists also checks the preference order.
std::vector<Combo> Combos(const DeviceEntry& device) {
    std::vector<Combo> combos;
    for (const DeviceCombination& c : device.combinations) combos.emplace_back(c.adapterFormat, c.backBufferFormat, c.windowed);
    return combos;
}

TEST(DeviceEnumerationTest, ListsEverythingInPreferenceOrder) {
    auto driver = FakeGraphicsDriver::Typical();
    DeviceEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    ASSERT_EQ(enumeration.Adapters().size(), 1u);
    const AdapterEntry& adapter = enumeration.Adapters()[0];
    EXPECT_EQ(adapter.identifier.description, "Fake Hardware 9000");

    // 320 x 240 is too small; sorted by width, height, format, refresh rate.
    const std::vector<DisplayMode> modes = {{640, 480, 60, FORMAT_X8R8G8B8},
                                            {800, 600, 60, FORMAT_X8R8G8B8},
                                            {800, 600, 60, FORMAT_R5G6B5},
                                            {1024, 768, 60, FORMAT_X8R8G8B8},
                                            {1024, 768, 75, FORMAT_X8R8G8B8}};
    EXPECT_EQ(adapter.displayModes, modes);

    // Both of the driver's devices survive, the hardware one ahead of the reference one.
    ASSERT_EQ(adapter.devices.size(), 2u);
    const DeviceEntry& hal = adapter.devices[0];
    EXPECT_EQ(hal.deviceType, DEVTYPE_HAL);
    EXPECT_EQ(adapter.devices[1].deviceType, DEVTYPE_REF);
    // For each adapter format the back buffers come in order of preference, each full screen first
    // and then windowed. A 32-bit adapter format is paired with 32-bit back buffers and a 16-bit
    // one with 16-bit back buffers.
    const std::vector<Combo> combos = {
        {FORMAT_X8R8G8B8, FORMAT_A8R8G8B8, false}, {FORMAT_X8R8G8B8, FORMAT_A8R8G8B8, true},
        {FORMAT_X8R8G8B8, FORMAT_X8R8G8B8, false}, {FORMAT_X8R8G8B8, FORMAT_X8R8G8B8, true},
        {FORMAT_R5G6B5, FORMAT_R5G6B5, false},     {FORMAT_R5G6B5, FORMAT_R5G6B5, true},
        {FORMAT_R5G6B5, FORMAT_A1R5G5B5, false},   {FORMAT_R5G6B5, FORMAT_A1R5G5B5, true},
        {FORMAT_R5G6B5, FORMAT_X1R5G5B5, false},   {FORMAT_R5G6B5, FORMAT_X1R5G5B5, true}};
    EXPECT_EQ(Combos(hal), combos);

    // Entries 0 and 1 have the same formats and differ in being full screen or windowed, so the
    // different present intervals checked below come from that alone.
    const DeviceCombination& fullScreen = hal.combinations[0];
    EXPECT_EQ(fullScreen.depthStencilFormats, (std::vector<Format>{FORMAT_D24S8, FORMAT_D24X8, FORMAT_D16}));
    EXPECT_EQ(fullScreen.multiSampleTypes, (std::vector<std::uint32_t>{0, 1, 2, 4}));
    // Runs parallel to the list of types above: type 1 has 4 quality levels and the other three
    // have 1 each.
    EXPECT_EQ(fullScreen.multiSampleQualityCounts, (std::vector<std::uint32_t>{1, 4, 1, 1}));
    EXPECT_EQ(fullScreen.QualityCount(1), 4u);
    EXPECT_EQ(fullScreen.vertexProcessingKinds,
              (std::vector<VertexProcessingKind>{VP_PURE_HARDWARE, VP_HARDWARE, VP_SOFTWARE}));
    EXPECT_EQ(fullScreen.presentIntervals,
              (std::vector<std::uint32_t>{PRESENT_INTERVAL_DEFAULT, PRESENT_INTERVAL_IMMEDIATE, PRESENT_INTERVAL_ONE,
                                          PRESENT_INTERVAL_TWO}));
    // Intervals above one are never offered in a window.
    EXPECT_EQ(hal.combinations[1].presentIntervals,
              (std::vector<std::uint32_t>{PRESENT_INTERVAL_DEFAULT, PRESENT_INTERVAL_IMMEDIATE, PRESENT_INTERVAL_ONE}));
    // The reference device is offered software vertex processing and neither of the hardware
    // kinds.
    EXPECT_EQ(adapter.devices[1].combinations[0].vertexProcessingKinds, std::vector<VertexProcessingKind>{VP_SOFTWARE});
}

TEST(DeviceEnumerationTest, CandidatesFailingAChecksAreDropped) {
    auto driver = FakeGraphicsDriver::Typical();
    // 2 samples cannot go with a 16-bit depth buffer; the reference device has no depth format.
    driver->multiSampleLevels = [](DeviceType, Format surface, std::uint32_t type) -> std::uint32_t {
        if (type == 2 && surface == FORMAT_D16) return 0;
        return type <= 2 ? 1 : 0;
    };
    driver->depthFormatCheck = [](DeviceType type, Format format) {
        return type == DEVTYPE_HAL && (format == FORMAT_D32 || format == FORMAT_D16 || format == FORMAT_D15S1);
    };
    DeviceEnumeration enumeration;
    // Refuses one kind of vertex processing and not the device, so the combinations must stay with
    // the remaining kinds.
    enumeration.acceptDevice = [](const DeviceCaps&, VertexProcessingKind kind, Format, Format) {
        return kind != VP_PURE_HARDWARE;
    };
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    const AdapterEntry& adapter = enumeration.Adapters()[0];
    // The reference device was refused every depth format, so it has no usable combination and
    // disappears from the list.
    ASSERT_EQ(adapter.devices.size(), 1u);
    const DeviceCombination& c = adapter.devices[0].combinations[0];
    EXPECT_EQ(c.depthStencilFormats, (std::vector<Format>{FORMAT_D32, FORMAT_D16, FORMAT_D15S1}));
    // Type 2 stays although D16 cannot use it, because D32 and D15S1 can. The bad pairing is
    // recorded as a conflict instead, here the single pair of D16 and 2.
    EXPECT_EQ(c.multiSampleTypes, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(c.depthMultiSampleConflicts, (std::vector<std::pair<Format, std::uint32_t>>{{FORMAT_D16, 2}}));
    EXPECT_TRUE(c.Conflicts(FORMAT_D16, 2));
    EXPECT_FALSE(c.Conflicts(FORMAT_D32, 2));
    EXPECT_EQ(c.vertexProcessingKinds, (std::vector<VertexProcessingKind>{VP_HARDWARE, VP_SOFTWARE}));

    // Without a depth buffer no depth format is needed.
    enumeration.usesDepthBuffer = false;
    // Enumerating again replaces the earlier results, so the lists are fetched anew below and the
    // references taken above are not used any more.
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    // The driver still refuses depth formats on the reference device, but that no longer counts
    // against it, so it is back with an empty depth list.
    EXPECT_EQ(enumeration.Adapters()[0].devices.size(), 2u);
    EXPECT_TRUE(enumeration.Adapters()[0].devices[1].combinations[0].depthStencilFormats.empty());

    // A null driver is an error, and it also clears what the previous run had found.
    EXPECT_EQ(enumeration.Enumerate(nullptr), ERR_FAIL);
    EXPECT_TRUE(enumeration.Adapters().empty());
}

TEST(DeviceEnumerationTest, SixteenBitOnlyDesktopOffersSixteenBitModesAndSupportedBackBuffers) {
    auto driver = FakeGraphicsDriver::Typical();
    FakeAdapter& fake = driver->adapters[0];
    fake.desktop = {800, 600, 60, FORMAT_R5G6B5};
    // The modes are given out of order, and 512 x 384 is below the smallest size kept, so the
    // result must be the other two with 640 x 480 first.
    fake.modes = {{800, 600, 60, FORMAT_R5G6B5}, {640, 480, 60, FORMAT_X1R5G5B5}, {512, 384, 60, FORMAT_R5G6B5}};
    // 32-bit back buffers only on the R5G6B5 adapter format.
    driver->deviceTypeCheck = [](std::uint32_t, DeviceType, Format af, Format bb, bool) {
        // A back buffer equal to the adapter format always passes. X1R5G5B5 therefore gets a
        // single choice and R5G6B5 gets two.
        return bb == af || (af == FORMAT_R5G6B5 && bb == FORMAT_A8R8G8B8);
    };
    DeviceEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    const AdapterEntry& adapter = enumeration.Adapters()[0];
    EXPECT_EQ(adapter.displayModes,
              (std::vector<DisplayMode>{{640, 480, 60, FORMAT_X1R5G5B5}, {800, 600, 60, FORMAT_R5G6B5}}));
    // The 32-bit back buffer is listed ahead of the matching 16-bit one on R5G6B5, which makes the
    // picks below meaningful: they cannot simply take the first entry.
    const std::vector<Combo> combos = {
        {FORMAT_X1R5G5B5, FORMAT_X1R5G5B5, false}, {FORMAT_X1R5G5B5, FORMAT_X1R5G5B5, true},
        {FORMAT_R5G6B5, FORMAT_A8R8G8B8, false},   {FORMAT_R5G6B5, FORMAT_A8R8G8B8, true},
        {FORMAT_R5G6B5, FORMAT_R5G6B5, false},     {FORMAT_R5G6B5, FORMAT_R5G6B5, true}};
    EXPECT_EQ(Combos(adapter.devices[0]), combos);

    DeviceSettings settings;
    ASSERT_EQ(ChooseInitialSettings(enumeration, *driver, 640, 480, settings), RESULT_OK);
    EXPECT_TRUE(settings.windowed);
    const DeviceCombination* windowed = settings.windowedPart.combination;
    // The back buffer that matches the adapter format wins over A8R8G8B8, although that comes
    // earlier in the list. The full-screen pick below does the same.
    EXPECT_EQ(windowed->backBufferFormat, FORMAT_R5G6B5);
    EXPECT_EQ(settings.fullScreenPart.combination->backBufferFormat, FORMAT_R5G6B5);
    // The desktop's own mode is chosen although 640 x 480 is listed before it.
    EXPECT_EQ(settings.fullScreenPart.displayMode, (DisplayMode{800, 600, 60, FORMAT_R5G6B5}));
}

TEST(DevicePicksTest, WindowedPickPrefersHardwareWithMatchingFormatsOnTheDesktopFormat) {
    auto driver = FakeGraphicsDriver::Typical();
    DeviceEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    DeviceSettings settings;
    // Set to the opposite beforehand, so the check below proves that the pick itself switches to
    // windowed.
    settings.windowed = false;
    ASSERT_TRUE(PickWindowedDevice(enumeration, *driver, 640, 480, false, false, settings));
    EXPECT_TRUE(settings.windowed);
    const DeviceSettings::Part& part = settings.windowedPart;
    EXPECT_EQ(part.device->deviceType, DEVTYPE_HAL);
    EXPECT_EQ(part.combination->adapterFormat, FORMAT_X8R8G8B8);
    EXPECT_EQ(part.combination->backBufferFormat, FORMAT_X8R8G8B8);
    EXPECT_TRUE(part.combination->windowed);
    // A window leaves the display mode alone, so the part carries the desktop's mode, and the
    // requested size goes into the windowed width and height.
    EXPECT_EQ(part.displayMode, driver->adapters[0].desktop);
    EXPECT_EQ(settings.windowedWidth, 640);
    EXPECT_EQ(settings.windowedHeight, 480);
    // Depth format and vertex processing are the first entries of the combination's lists, which
    // are sorted by preference.
    EXPECT_EQ(part.depthStencilFormat, FORMAT_D24S8);
    EXPECT_EQ(part.vertexProcessing, VP_PURE_HARDWARE);

    // With the last flag set the reference device is picked although the hardware one is still
    // available.
    ASSERT_TRUE(PickWindowedDevice(enumeration, *driver, 640, 480, false, true, settings));
    EXPECT_EQ(settings.windowedPart.device->deviceType, DEVTYPE_REF);
    EXPECT_EQ(settings.windowedPart.vertexProcessing, VP_SOFTWARE);

    // Nothing windowed on the desktop's format.
    driver->adapters[0].desktop.format = FORMAT_A2R10G10B10;
    DeviceSettings untouched;
    EXPECT_FALSE(PickWindowedDevice(enumeration, *driver, 640, 480, false, false, untouched));
    // A failed pick returns false and leaves the combination unset.
    EXPECT_EQ(untouched.windowedPart.combination, nullptr);
}

TEST(DevicePicksTest, FullScreenModeFollowsTheDesktopOf1024By768At75Hz) {
    struct Case {
        const char* name;
        std::vector<DisplayMode> modes;
        DisplayMode expected;
    };
    // The rules apply to the sorted modes, not to the order given here. In the first case the
    // exact mode wins even though 85 Hz sorts after it. In the second no mode matches exactly, and
    // the modes 1024 wide sort as 1024 x 600, then 1024 x 768 at 60 and at 70, so the last is 70
    // Hz. In the third nothing is 1024 wide, and the smallest mode sorts first.
    const std::vector<Case> cases = {
        {"the desktop's own mode",
         {{1280, 1024, 60, FORMAT_X8R8G8B8}, {1024, 768, 75, FORMAT_X8R8G8B8}, {1024, 768, 85, FORMAT_X8R8G8B8},
          {640, 480, 60, FORMAT_X8R8G8B8}},
         {1024, 768, 75, FORMAT_X8R8G8B8}},
        {"the last of the desktop's width",
         {{1024, 768, 70, FORMAT_X8R8G8B8}, {1024, 600, 60, FORMAT_X8R8G8B8}, {1024, 768, 60, FORMAT_X8R8G8B8},
          {640, 480, 60, FORMAT_X8R8G8B8}, {1280, 1024, 75, FORMAT_X8R8G8B8}},
         {1024, 768, 70, FORMAT_X8R8G8B8}},
        {"the first listed",
         {{1280, 1024, 75, FORMAT_X8R8G8B8}, {800, 600, 75, FORMAT_X8R8G8B8}, {640, 480, 60, FORMAT_X8R8G8B8}},
         {640, 480, 60, FORMAT_X8R8G8B8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto driver = FakeGraphicsDriver::Typical();
        // Must be replaced before Enumerate, which is where the modes are read and sorted.
        driver->adapters[0].modes = c.modes;
        DeviceEnumeration enumeration;
        ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
        DeviceSettings settings;
        ASSERT_TRUE(PickFullScreenDevice(enumeration, *driver, false, false, settings));
        EXPECT_FALSE(settings.windowed);
        EXPECT_EQ(settings.fullScreenPart.displayMode, c.expected);
        EXPECT_EQ(settings.fullScreenPart.combination->backBufferFormat, FORMAT_X8R8G8B8);
        EXPECT_FALSE(settings.fullScreenPart.combination->windowed);
        EXPECT_EQ(settings.fullScreenPart.presentInterval, PRESENT_INTERVAL_DEFAULT);
    }
}

TEST(DevicePicksTest, InitialChoiceStartsWindowedWhenPossibleAndFailsWithNothing) {
    auto driver = FakeGraphicsDriver::Typical();
    DeviceEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
    DeviceSettings settings;
    ASSERT_EQ(ChooseInitialSettings(enumeration, *driver, 640, 480, settings), RESULT_OK);
    EXPECT_TRUE(settings.windowed);
    // The full-screen part is filled in as well, even though the program starts windowed.
    EXPECT_NE(settings.fullScreenPart.combination, nullptr);

    FakeGraphicsDriver empty;
    // A driver without adapters enumerates successfully with an empty list. The failure comes from
    // the choice below, which is still given the typical driver, so the empty enumeration alone
    // causes it.
    ASSERT_EQ(enumeration.Enumerate(&empty), RESULT_OK);
    EXPECT_EQ(ChooseInitialSettings(enumeration, *driver, 640, 480, settings), FRAMEERR_NO_COMPATIBLE_DEVICES);
}

}  // namespace
}  // namespace tamrix
