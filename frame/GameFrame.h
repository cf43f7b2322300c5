// The application frame: owns the graphics driver and the render device with everything whose
// lifetime follows the device, chooses the display configuration, builds, resets and tears the
// device down, switches between windowed and full-screen rendering and produces one frame per
// idle pass against the pausable frame clock. Device failures are reported with fixed messages.
//
// The launcher derives from GameFrame, hands it the render view (device window) and the
// full-screen window (focus window), implements the hooks, and drives it:
//   - once: SetDeviceWindow(renderView), SetFocusWindow(fullScreenWindow), SetFatalHandler(quit),
//     Create(driver);
//   - from a zero-interval timer: IdleStep(launcherMinimized);
//   - on resize and at the end of a move or size: CheckWindowSize(); on paint: Paint();
//     minimum window size MINIMUM_TRACKING_SIZE square;
//   - at exit: TearDownDevice(), ReleaseDriver().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "frame/AppClock.h"
#include "frame/DeviceEnumeration.h"
#include "frame/DeviceSettings.h"
#include "frame/FramePacer.h"
#include "frame/FrameRateMeter.h"
#include "frame/FrameResult.h"
#include "frame/FrameWindow.h"
#include "frame/GraphicsDriver.h"
#include "frame/MessageReporter.h"
#include "frame/RenderScaleController.h"
#include "platform/render/RenderDevice.h"

namespace tamrix {

class GameFrame {
    Q_DECLARE_TR_FUNCTIONS(GameFrame)

public:
    static constexpr int MINIMUM_TRACKING_SIZE = 100;

    // Starts paused (the clock stopped) until Create succeeds. Message boxes go to reporter; the
    // pause count is normally the process-wide one. The pacer's clock times frames for the frame
    // cap, the Auto render scale and the frame rate.
    explicit GameFrame(MessageReporter& reporter, PauseCount& pauseCount = PauseCount::Instance(),
                       FramePacer framePacer = FramePacer());
    virtual ~GameFrame();
    GameFrame(const GameFrame&) = delete;
    GameFrame& operator=(const GameFrame&) = delete;

    // --- windows and program exit, set by the launcher before Create ---
    void SetDeviceWindow(FrameWindow* window) { deviceWindow = window; }
    void SetFocusWindow(FrameWindow* window) { focusWindow = window; }
    FrameWindow* DeviceWindow() const { return deviceWindow; }
    FrameWindow* FocusWindow() const { return focusWindow; }
    // Called after a fatal report's box is dismissed; it ends the program the way closing the
    // launcher does.
    void SetFatalHandler(std::function<void()> handler) { fatalHandler = std::move(handler); }

    // --- lifecycle ---
    // Enumerates the driver's configurations, chooses the initial one, starts the clock and
    // builds the first device; then the frame is active. A null driver stands for a graphics
    // system that cannot start. Failures are reported as fatal and returned.
    Result Create(std::unique_ptr<GraphicsDriver> graphicsDriver);
    // Releases the driver (after TearDownDevice at exit).
    void ReleaseDriver() { driver.reset(); }

    // One pass of the application's idle processing. Returns false (wait for messages) while
    // the launcher is minimized, true otherwise.
    bool IdleStep(bool launcherMinimized);
    // Produces at most one frame: update, render, present. Produces nothing without a device,
    // while the device is lost, on the pass that resets it, and when no time has elapsed.
    Result StepFrame();
    // A full-screen device that stops working returns to windowed rendering.
    void CheckFullScreenDevice();
    // Paint while inactive: redraws the last frame into the window.
    void Paint();

    // Nestable: two pauses need two resumes. Stops the clock at the first pause and restarts it
    // when the count returns to 0.
    void Pause(bool pause);
    Result ToggleFullScreen();
    Result ReturnToWindowed();
    // Resizes the back buffer to the device window's client size when that has changed.
    Result CheckWindowSize();

    Result BuildDevice();
    Result ResetDevice();
    void TearDownDevice();
    void FillPresentParameters();

    Result ChooseInitialSettings();
    bool PickWindowedDevice(bool requireHal, bool requireRef);
    bool PickFullScreenDevice(bool requireHal, bool requireRef);

    // Shows the message for code (once per process for fatal reports) and returns code.
    Result ReportFrameError(Result code, ReportKind kind);
    // The message text for a code, without the appended texts.
    static std::string ErrorMessage(Result code);

    // --- frame rate and render scale ---
    // The share of the view's pixels the 3D scene is drawn at: Auto (lowered while frames miss
    // 1/60 s, or 1/30 s under a cap of 30) or a fixed share.
    void SetRenderScale(RenderScaleChoice choice) { renderScale.SetChoice(choice); }
    const RenderScaleController& RenderScale() const { return renderScale; }
    // Frames per second at most; 0 for no cap.
    void SetFrameCap(int framesPerSecond);
    int FrameCap() const { return pacer.Cap(); }
    // Presented frames per second, refreshed twice a second; 0 until then.
    double FrameRate() const { return frameRate.FramesPerSecond(); }

    // --- state ---
    GraphicsDriver* Driver() const { return driver.get(); }
    RenderDevice* Device() const { return device.get(); }
    DeviceEnumeration& Enumeration() { return enumeration; }
    const DeviceEnumeration& Enumeration() const { return enumeration; }
    DeviceSettings& Settings() { return settings; }
    const DeviceSettings& Settings() const { return settings; }
    bool IsWindowed() const { return windowed; }
    void SetWindowed(bool value) { windowed = value; }
    bool IsActive() const { return active; }
    bool IsDeviceLost() const { return deviceLost; }
    bool ObjectsCreated() const { return objectsCreated; }
    bool ObjectsRestored() const { return objectsRestored; }
    PresentParameters& GetPresentParameters() { return presentParameters; }
    const DeviceCaps& GetDeviceCaps() const { return deviceCaps; }
    // Back buffer 0 as of the last creation or reset; its size gives the camera's aspect ratio.
    const SurfaceDesc& BackBufferDesc() const { return backBufferDesc; }
    const Rect& WindowBounds() const { return windowBounds; }
    const Rect& ClientRect() const { return clientRect; }
    // Seconds since the previous produced frame, set just before UpdateFrame.
    float ElapsedTime() const { return elapsedTime; }
    const std::string& WindowTitle() const { return windowTitle; }
    // Puts the device window back at the saved bounds and shows it.
    void PlaceDeviceWindow();

protected:
    // --- hooks, in order; each returns a result code, negative for failure ---
    // After every change of the windowed flag: select and show the device window.
    virtual Result ApplyWindowMode() { return RESULT_OK; }
    // For every candidate vertex-processing kind during enumeration.
    virtual Result AcceptDevice(const DeviceCaps& caps, std::uint32_t behaviourFlags, Format adapterFormat,
                                Format backBufferFormat);
    // Once, inside Create.
    virtual Result InitScene() { return RESULT_OK; }
    // After each successful device creation.
    virtual Result OnCreateDevice() { return RESULT_OK; }
    // After OnCreateDevice and after every reset.
    virtual Result OnDeviceRestored() { return RESULT_OK; }
    // Once per produced frame, with ElapsedTime() set.
    virtual Result UpdateFrame() { return RESULT_OK; }
    // Once per produced frame, and on paint while inactive.
    virtual Result RenderFrame() { return RESULT_OK; }
    // Before a reset and before teardown, when objects are restored.
    virtual Result OnDeviceLost() { return RESULT_OK; }
    // At teardown, when objects were created.
    virtual Result OnDestroyDevice() { return RESULT_OK; }

private:
    void ReadWindowRects();
    void ReadBackBufferAndCursor();
    // The codes a failed reset or rebuild is reported with.
    static Result ResetFailureCode(Result code);

    DeviceEnumeration enumeration;
    DeviceSettings settings;
    bool windowed = true;
    bool active = false;
    bool deviceLost = false;
    bool ignoreSizeChange = false;
    bool objectsCreated = false;
    bool objectsRestored = false;
    PresentParameters presentParameters;
    FrameWindow* deviceWindow = nullptr;
    FrameWindow* focusWindow = nullptr;
    std::unique_ptr<GraphicsDriver> driver;
    std::shared_ptr<RenderDevice> device;
    DeviceCaps deviceCaps;
    SurfaceDesc backBufferDesc;
    Rect windowBounds;
    Rect clientRect;
    float elapsedTime = 0.0f;
    //: The caption of the display's message boxes
    std::string windowTitle = QT_TRANSLATE_NOOP("GameFrame", "D3D9 Application");

    MessageReporter& reporter;
    PauseCount& pauses;
    FramePacer pacer;
    RenderScaleController renderScale;
    FrameRateMeter frameRate;
    std::function<void()> fatalHandler;
};

}  // namespace tamrix
