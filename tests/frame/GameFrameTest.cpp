// The frame's device lifecycle and loop on a scripted driver and recording devices: creation,
// pauses, lost devices, mode toggles, size changes, fallbacks and error reports.
#include <gtest/gtest.h>

#include "tests/frame/FrameTestSupport.h"

namespace tamrix {
namespace {

// Drives a TestFrame with a fake driver and a hand-moved clock, then checks which hooks ran, which
// devices were created or reset and which boxes were shown. Create hands the fake driver to the
// frame and keeps a plain pointer to its records; Pass moves the time and runs one idle step,
// which is how frames come about. A frame starts paused and a successful creation releases it, so
// Create comes before frames are expected. The scene number tells a reset from a rebuild: it
// survives the first and goes up with the second.
class GameFrameTest : public ::testing::Test {
protected:
    // Declared in order of dependence: the clock reads now, the pause count takes the clock, and
    // the frame takes the reporter and the pause count. Destruction runs in reverse, so the frame
    // goes while the things it refers to still exist.
    double now = 10.0;
    AppClock clock{[this] { return now; }};
    PauseCount pauses{clock};
    RecordingReporter reporter;
    TestFrame frame{reporter, pauses};
    // Owned by the frame once Create has run. Null before that, and usable only as long as the
    // frame keeps the driver.
    FakeGraphicsDriver* driver = nullptr;
    int exits = 0;

    // A fatal report only adds to a counter here, so the test keeps running and can check how
    // often an exit was asked for.
    void SetUp() override { frame.SetFatalHandler([this] { ++exits; }); }

    Result Create(std::unique_ptr<FakeGraphicsDriver> fake = FakeGraphicsDriver::Typical()) {
        // Taken before the move, which leaves fake empty.
        driver = fake.get();
        return frame.Create(std::move(fake));
    }
    // The cast is unchecked and needs a live device made by the fake driver. Fetch the device
    // again after a rebuild, because the old reference is then dangling.
    RecordingRenderDevice& Device() { return static_cast<RecordingRenderDevice&>(*frame.Device()); }
    // One idle pass after time has moved on.
    void Pass(double seconds = 0.02) {
        // Without this the step would see zero elapsed time and produce no frame.
        now += seconds;
        frame.IdleStep(false);
    }
};

TEST_F(GameFrameTest, CreateBuildsAWindowedDeviceOfTheViewsClientSizeAndActivates) {
    // A new frame counts as paused and holds the clock stopped. Successful creation gives that
    // pause back, which brings the count to 0.
    EXPECT_FALSE(frame.IsActive());
    EXPECT_TRUE(clock.IsStopped());
    ASSERT_EQ(Create(), RESULT_OK);

    EXPECT_TRUE(frame.IsActive());
    EXPECT_EQ(pauses.Count(), 0);
    EXPECT_TRUE(frame.IsWindowed());
    // The window mode is set before there is a device. The restore hook runs on the first build as
    // well as after a reset, so what it makes need not be made in the create hook.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"windowed", "create", "restore"}));
    ASSERT_EQ(driver->creates.size(), 1u);
    const auto& call = driver->creates[0];
    EXPECT_EQ(call.type, DEVTYPE_HAL);
    EXPECT_EQ(call.behaviourFlags, 0x50u);  // pure hardware vertex processing
    EXPECT_TRUE(call.parameters.windowed);
    EXPECT_EQ(call.parameters.backBufferWidth, 640u);
    EXPECT_EQ(call.parameters.backBufferHeight, 480u);
    EXPECT_EQ(call.parameters.backBufferFormat, FORMAT_X8R8G8B8);
    EXPECT_EQ(call.parameters.autoDepthStencilFormat, FORMAT_D24S8);
    EXPECT_EQ(call.parameters.flags, PRESENTFLAG_DISCARD_DEPTHSTENCIL);
    EXPECT_EQ(call.parameters.fullScreenRefreshRate, 0u);
    EXPECT_EQ(call.parameters.deviceWindow, &frame.renderView);
    EXPECT_EQ(frame.BackBufferDesc().width, 640u);
    EXPECT_EQ(frame.BackBufferDesc().height, 480u);
    // TestFrame's ApplyWindowMode never places the view, so this single placement comes from the
    // frame itself, at the bounds the view already had.
    EXPECT_EQ(frame.renderView.placements, std::vector<Rect>{frame.renderView.bounds});
    EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(GameFrameTest, NestedPausesStopFramesUntilTheLastResumeAndDropThePausedTime) {
    ASSERT_EQ(Create(), RESULT_OK);
    frame.Pause(true);
    frame.Pause(true);
    // The pause count is 2 here and 1 during the later 4 seconds. Neither stretch yields a frame,
    // and the first frame after the last resume sees 0.25 seconds, not 7.25.
    Pass(3.0);
    frame.Pause(false);
    EXPECT_FALSE(frame.IsActive());
    EXPECT_TRUE(clock.IsStopped());
    Pass(4.0);
    EXPECT_TRUE(frame.updatedScenes.empty());

    frame.Pause(false);
    EXPECT_TRUE(frame.IsActive());
    Pass(0.25);
    ASSERT_EQ(frame.elapsedTimes.size(), 1u);
    EXPECT_FLOAT_EQ(frame.elapsedTimes[0], 0.25f);
}

TEST_F(GameFrameTest, ZeroElapsedTimeProducesNothing) {
    ASSERT_EQ(Create(), RESULT_OK);
    // The clock has not moved since Create. The step still reports success, but skips the update,
    // the clear and the present.
    EXPECT_EQ(frame.StepFrame(), RESULT_OK);
    EXPECT_TRUE(frame.updatedScenes.empty());
    EXPECT_EQ(Device().ClearCount(), 0);
    EXPECT_EQ(Device().PresentCount(), 0);
    Pass();
    EXPECT_EQ(frame.updatedScenes.size(), 1u);
    EXPECT_EQ(Device().PresentCount(), 1);
}

TEST_F(GameFrameTest, MinimizedLauncherProducesNoFrames) {
    ASSERT_EQ(Create(), RESULT_OK);
    now += 1.0;
    // Time moves once for both steps. The minimized step must not use it up, or the next one would
    // see zero elapsed time and produce nothing.
    EXPECT_FALSE(frame.IdleStep(true));
    EXPECT_TRUE(frame.updatedScenes.empty());
    EXPECT_TRUE(frame.IdleStep(false));
    EXPECT_EQ(frame.updatedScenes.size(), 1u);
}

TEST_F(GameFrameTest, LostWindowedDeviceWaitsThenResetsWithoutAFrameThenResumesWithTheSameScene) {
    ASSERT_EQ(Create(), RESULT_OK);
    Pass();
    Device().SimulateDeviceLost();
    Pass();  // Present reports the loss
    EXPECT_TRUE(frame.IsDeviceLost());
    const auto framesBefore = frame.updatedScenes.size();

    // The device is lost and cannot be reset yet, so these passes neither update the scene nor try
    // a reset.
    Pass();
    Pass();
    EXPECT_EQ(frame.updatedScenes.size(), framesBefore);
    EXPECT_EQ(Device().ResetCount(), 0);

    driver->adapters[0].desktop.refreshRate = 60;  // the desktop changed meanwhile
    frame.calls.clear();
    Device().SimulateDeviceResettable();
    Pass();
    EXPECT_EQ(Device().ResetCount(), 1);
    EXPECT_EQ(frame.updatedScenes.size(), framesBefore);
    // A reset goes through the lost and restore hooks only. Without destroy and create, the scene
    // made at start-up stays in use.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"lost", "restore"}));
    // The desktop mode is read again before the reset, so the windowed settings follow a change
    // made while the device was lost.
    EXPECT_EQ(frame.Settings().windowedPart.displayMode.refreshRate, 60u);

    Pass();
    EXPECT_FALSE(frame.IsDeviceLost());
    // The parentheses mean a count and a value: with framesBefore at 2 this is {1, 1, 1}, one more
    // frame and still scene 1.
    EXPECT_EQ(frame.updatedScenes, (std::vector<int>(framesBefore + 1, 1)));
}

TEST_F(GameFrameTest, ToggleOnTheSameDeviceKeepsTheSceneAndUsesTheFullScreenMode) {
    ASSERT_EQ(Create(), RESULT_OK);
    // Kept to show that the toggle resets this device and does not replace it.
    RenderDevice* device = frame.Device();
    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);

    EXPECT_FALSE(frame.IsWindowed());
    EXPECT_EQ(frame.Device(), device);
    EXPECT_EQ(Device().ResetCount(), 1);
    EXPECT_TRUE(frame.fullScreenWindow.fullScreen);
    EXPECT_TRUE(frame.fullScreenWindow.cursorConfined);
    const PresentParameters& p = Device().GetPresentParameters();
    EXPECT_FALSE(p.windowed);
    // The size comes from the full-screen display mode, not from the window: the fake full-screen
    // window still reports a 640 x 480 client area.
    EXPECT_EQ(p.backBufferWidth, 1024u);
    EXPECT_EQ(p.backBufferHeight, 768u);
    EXPECT_EQ(p.fullScreenRefreshRate, 75u);
    EXPECT_EQ(p.deviceWindow, &frame.fullScreenWindow);
    EXPECT_TRUE(frame.IsActive());
    Pass();

    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    EXPECT_TRUE(frame.IsWindowed());
    EXPECT_FALSE(frame.fullScreenWindow.visible);
    EXPECT_FALSE(frame.fullScreenWindow.cursorConfined);
    EXPECT_EQ(Device().GetPresentParameters().backBufferWidth, 640u);
    // One placement from creation and one from the return to windowed mode.
    EXPECT_EQ(frame.renderView.placements.size(), 2u);
    Pass();
    EXPECT_EQ(frame.scenesCreated, 1);
    EXPECT_EQ(frame.updatedScenes, (std::vector<int>{1, 1}));
}

TEST_F(GameFrameTest, ToggleAcrossDeviceTypesRebuildsTheScene) {
    ASSERT_EQ(Create(), RESULT_OK);
    // Leaves the full-screen settings on a reference device while the frame is running on a
    // hardware one.
    ASSERT_TRUE(frame.PickFullScreenDevice(false, true));
    // Keeps the settings in step with the running windowed device, so the toggle heads for full
    // screen and uses the device just picked.
    frame.Settings().windowed = true;
    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    EXPECT_EQ(driver->creates.back().type, DEVTYPE_REF);
    // A reset cannot change the device type. The old device is given up and the create hook runs
    // again, making scene 2.
    EXPECT_EQ(frame.scenesCreated, 2);
    Pass();
    EXPECT_EQ(frame.updatedScenes, std::vector<int>{2});
}

TEST_F(GameFrameTest, LostFullScreenDeviceReturnsToWindowedThroughAFullRebuild) {
    ASSERT_EQ(Create(), RESULT_OK);
    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    Device().SimulateDeviceLost();
    frame.calls.clear();
    Pass();

    EXPECT_TRUE(frame.IsWindowed());
    EXPECT_TRUE(frame.Settings().windowed);
    // Unlike a windowed loss, this one tears the device down before the window changes, then
    // follows the same order as the first creation.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"lost", "destroy", "windowed", "create", "restore"}));
    // The toggle only reset the device, so the two creations are the first one and this rebuild.
    EXPECT_EQ(driver->creates.size(), 2u);
    EXPECT_TRUE(driver->creates.back().parameters.windowed);
    EXPECT_EQ(frame.scenesCreated, 2);
    EXPECT_TRUE(frame.IsActive());
    EXPECT_TRUE(frame.updatedScenes.empty());  // the resume restarted the clock on this pass
    Pass();
    EXPECT_EQ(frame.updatedScenes, std::vector<int>{2});
}

TEST_F(GameFrameTest, NoWindowedCombinationStartsFullScreen) {
    auto fake = FakeGraphicsDriver::Typical();
    // Refuses each windowed combination and accepts a full-screen one only if the adapter and back
    // buffer formats match.
    fake->deviceTypeCheck = [](std::uint32_t, DeviceType, Format af, Format bb, bool windowed) {
        return !windowed && af == bb;
    };
    ASSERT_EQ(Create(std::move(fake)), RESULT_OK);
    EXPECT_FALSE(frame.IsWindowed());
    EXPECT_TRUE(frame.fullScreenWindow.fullScreen);
    EXPECT_FALSE(driver->creates.back().parameters.windowed);
    // A lost device with nowhere windowed to go stays as it is.
    Device().SimulateDeviceLost();
    EXPECT_EQ(frame.ReturnToWindowed(), ERR_FAIL);
    EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(GameFrameTest, WindowSizeChangeResetsToTheNewClientSize) {
    ASSERT_EQ(Create(), RESULT_OK);
    // The client area still matches the back buffer, so the check succeeds without a reset.
    EXPECT_EQ(frame.CheckWindowSize(), RESULT_OK);
    EXPECT_EQ(Device().ResetCount(), 0);

    frame.renderView.client = {0, 0, 800, 600};
    EXPECT_EQ(frame.CheckWindowSize(), RESULT_OK);
    EXPECT_EQ(Device().ResetCount(), 1);
    EXPECT_EQ(frame.BackBufferDesc().width, 800u);
    EXPECT_EQ(frame.BackBufferDesc().height, 600u);
    EXPECT_TRUE(frame.IsActive());

    // Another new size is needed, or the check would never reach the reset that is set to fail.
    // The caller gets FRAMEERR_RESET_FAILED in place of the device's own code.
    frame.renderView.client = {0, 0, 320, 240};
    Device().FailNextReset(ERR_DEVICELOST);
    EXPECT_EQ(frame.CheckWindowSize(), FRAMEERR_RESET_FAILED);
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text, "Could not reset the Direct3D device.\n\nThis program will now exit.");
}

TEST_F(GameFrameTest, FailedHardwareCreationFallsBackToTheReferenceDeviceWithAWarning) {
    // createFailure is what the driver returns for the hardware device, and hookFailure what the
    // first create hook returns. message is the opening of the expected box; the ending depends on
    // fallsBack.
    struct Case {
        Result createFailure;
        Result hookFailure;
        bool fallsBack;
        std::string message;
    };
    // Missing media ends creation whether the driver or the hook reports it. The other failures
    // here lead to a second try on the reference device.
    const std::vector<Case> cases = {
        {ERR_NOTAVAILABLE, RESULT_OK, true, "Generic application error. Enable\ndebug output for detailed information."},
        {ERR_OUTOFVIDEOMEMORY, RESULT_OK, true, "Not enough video memory."},
        {RESULT_OK, ERR_OUTOFMEMORY, true, "Not enough memory."},
        {FRAMEERR_MEDIA_NOT_FOUND, RESULT_OK, false, "Could not load required media."},
        {RESULT_OK, ERR_FILENOTFOUND, false, "Could not load required media."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case has its own clock, pause count, reporter and frame, so boxes and pauses do not
        // carry over from the case before.
        double t = 0.0;
        AppClock caseClock([&t] { return t; });
        PauseCount casePauses(caseClock);
        RecordingReporter caseReporter;
        TestFrame caseFrame(caseReporter, casePauses);
        auto fake = FakeGraphicsDriver::Typical();
        fake->createResults[DEVTYPE_HAL] = c.createFailure;
        FakeGraphicsDriver* fakeDriver = fake.get();
        // The hook uses this up on its first call and then succeeds, so the retry on the reference
        // device can complete.
        caseFrame.createResult = c.hookFailure;
        const Result result = caseFrame.Create(std::move(fake));

        // There is one box either way: a warning when creation goes on, an error when it ends.
        ASSERT_EQ(caseReporter.boxes.size(), 1u);
        const auto& box = caseReporter.boxes[0];
        EXPECT_EQ(box.caption, "D3D9 Application");
        if (c.fallsBack) {
            EXPECT_EQ(result, RESULT_OK);
            EXPECT_EQ(box.icon, MessageReporter::ICON_WARNING);
            EXPECT_EQ(box.text, c.message +
                                    "\n\nSwitching to the reference rasterizer,\na software device that implements "
                                    "the entire\nDirect3D feature set, but runs very slowly.");
            EXPECT_EQ(fakeDriver->creates.back().type, DEVTYPE_REF);
            EXPECT_EQ(fakeDriver->creates.back().behaviourFlags, std::uint32_t{CREATE_SOFTWARE_VERTEXPROCESSING});
            EXPECT_TRUE(caseFrame.IsWindowed());
            EXPECT_TRUE(caseFrame.IsActive());
        } else {
            EXPECT_TRUE(Failed(result));
            EXPECT_EQ(box.icon, MessageReporter::ICON_ERROR);
            EXPECT_EQ(box.text, c.message + "\n\nThis program will now exit.");
            EXPECT_EQ(caseFrame.Device(), nullptr);
            EXPECT_FALSE(caseFrame.IsActive());
        }
    }
}

TEST_F(GameFrameTest, StartUpFailuresAreFatal) {
    EXPECT_EQ(frame.Create(nullptr), FRAMEERR_NO_DIRECT3D);
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text,
              "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is correctly "
              "installed on your\nsystem.\n\nThis program will now exit.");
    EXPECT_EQ(exits, 1);

    // A frame shows no further box after its first fatal one, so the second failure needs a new
    // frame and reporter. This frame has no fatal handler and leaves exits alone.
    RecordingReporter secondReporter;
    TestFrame second(secondReporter, pauses);
    auto empty = std::make_unique<FakeGraphicsDriver>();
    EXPECT_EQ(second.Create(std::move(empty)), FRAMEERR_NO_COMPATIBLE_DEVICES);
    ASSERT_EQ(secondReporter.boxes.size(), 1u);
    EXPECT_EQ(secondReporter.boxes[0].text,
              "Could not find any compatible Direct3D\ndevices.\n\nThis program will now exit.");
    EXPECT_EQ(second.Driver(), nullptr);
}

TEST_F(GameFrameTest, DriverInternalErrorIsAlwaysFatalAndOnlyTheFirstFatalReportShows) {
    EXPECT_EQ(frame.ReportFrameError(FRAMEERR_NULL_REF_DEVICE, REPORT_WARNING), FRAMEERR_NULL_REF_DEVICE);
    // Asked for as a warning, but raised to fatal. The two reports after it show nothing, yet each
    // call returns the code it was given, so a caller can pass it on.
    EXPECT_EQ(frame.ReportFrameError(ERR_DRIVERINTERNALERROR, REPORT_WARNING), ERR_DRIVERINTERNALERROR);
    EXPECT_EQ(frame.ReportFrameError(FRAMEERR_RESET_FAILED, REPORT_FATAL), FRAMEERR_RESET_FAILED);
    EXPECT_EQ(frame.ReportFrameError(FRAMEERR_NULL_REF_DEVICE, REPORT_WARNING), FRAMEERR_NULL_REF_DEVICE);

    ASSERT_EQ(reporter.boxes.size(), 2u);
    EXPECT_EQ(reporter.boxes[0].text, "Warning: Nothing will be rendered.");
    EXPECT_EQ(reporter.boxes[0].icon, MessageReporter::ICON_WARNING);
    EXPECT_EQ(reporter.boxes[1].text,
              "A serious problem occurred inside the display driver.\n\nThis program will now exit.");
    EXPECT_EQ(reporter.boxes[1].icon, MessageReporter::ICON_ERROR);
    EXPECT_EQ(exits, 1);
}

TEST_F(GameFrameTest, NullReferenceDeviceWarnsAndCreationContinues) {
    auto fake = FakeGraphicsDriver::Typical();
    // Marks the hardware device as one that draws nothing. That earns a warning, not a failed
    // creation.
    fake->adapters[0].devices[DEVTYPE_HAL].primitiveMiscCaps = PMISCCAPS_NULLREFERENCE;
    ASSERT_EQ(Create(std::move(fake)), RESULT_OK);
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text, "Warning: Nothing will be rendered.");
    EXPECT_NE(frame.Device(), nullptr);
}

TEST_F(GameFrameTest, DeviceStillHeldAtTeardownIsFatal) {
    ASSERT_EQ(Create(), RESULT_OK);
    // Locking the weak pointer adds an owner outside the frame, so the device outlives the frame's
    // own release and the reference check fires.
    const std::shared_ptr<RecordingRenderDevice> held = driver->lastDevice.lock();
    frame.TearDownDevice();
    EXPECT_EQ(frame.Device(), nullptr);
    EXPECT_EQ(frame.calls.back(), "destroy");
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text, "A D3D object has a non-zero reference\ncount.\n\nThis program will now exit.");
}

TEST_F(GameFrameTest, FailedToggleGoesBackToWindowedAndReportsFatally) {
    ASSERT_EQ(Create(), RESULT_OK);
    Device().FailNextReset(ERR_OUTOFVIDEOMEMORY);
    // The toggle returns the reset's own error, where CheckWindowSize returns
    // FRAMEERR_RESET_FAILED. Mode, settings and windows are back to windowed by then.
    EXPECT_EQ(frame.ToggleFullScreen(), ERR_OUTOFVIDEOMEMORY);
    EXPECT_TRUE(frame.IsWindowed());
    EXPECT_TRUE(frame.Settings().windowed);
    EXPECT_FALSE(frame.fullScreenWindow.visible);
    EXPECT_FALSE(frame.IsActive());  // the toggle's pause stays until the program ends
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text, "Not enough video memory.\n\nThis program will now exit.");
    EXPECT_EQ(exits, 1);
}

TEST_F(GameFrameTest, PaintRedrawsOnlyWhileInactiveAndWindowed) {
    ASSERT_EQ(Create(), RESULT_OK);
    frame.Paint();
    EXPECT_EQ(Device().PresentCount(), 0);
    frame.Pause(true);
    // Paint does not depend on elapsed time: it draws and presents although the clock has not
    // moved since Create.
    frame.Paint();
    EXPECT_EQ(Device().ClearCount(), 1);
    EXPECT_EQ(Device().PresentCount(), 1);
}

TEST_F(GameFrameTest, WithoutADeviceNothingTouchesOneAndAToggleBuildsAgain) {
    ASSERT_EQ(Create(), RESULT_OK);
    frame.TearDownDevice();
    Pass();
    // Paint draws only while paused, so the pause makes the absent device the one thing that stops
    // it.
    frame.Pause(true);
    frame.Paint();
    frame.Pause(false);
    EXPECT_TRUE(frame.updatedScenes.empty());
    EXPECT_EQ(frame.ResetDevice(), ERR_INVALIDCALL);

    // With no device to reset, the toggle creates one directly in full-screen mode, and the create
    // hook makes scene 2.
    EXPECT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    ASSERT_NE(frame.Device(), nullptr);
    EXPECT_FALSE(frame.IsWindowed());
    EXPECT_EQ(frame.scenesCreated, 2);
}

}  // namespace
}  // namespace tamrix
