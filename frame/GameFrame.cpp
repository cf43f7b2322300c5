// The frame's device lifecycle, frame loop, mode switches and error reports.
#include "frame/GameFrame.h"

#include <utility>

#include "frame/DevicePicks.h"

namespace tamrix {

// Takes a render device from enumeration to teardown and runs the game's frames on it. Create
// enumerates, chooses settings and calls BuildDevice; after that IdleStep drives StepFrame while
// the frame is active. Mode and size changes pause the frame, then either reset the device in
// place or tear it down and build another. objectsCreated and objectsRestored record which scene
// callbacks have succeeded, so teardown undoes just those. settings holds the choice, and windowed
// and presentParameters must agree with it before a device is made or reset.
GameFrame::GameFrame(MessageReporter& messageReporter, PauseCount& pauseCount, FramePacer framePacer)
    : reporter(messageReporter), pauses(pauseCount), pacer(std::move(framePacer)) {
    // A new frame is inactive, its clock stopped, until Create succeeds.
    Pause(true);
}

GameFrame::~GameFrame() = default;

// Accepts every combination by default; a failing Result makes the callback set in Create turn
// that combination down.
Result GameFrame::AcceptDevice(const DeviceCaps& /*caps*/, std::uint32_t /*behaviourFlags*/, Format /*adapterFormat*/,
                               Format /*backBufferFormat*/) {
    return RESULT_OK;
}

Result GameFrame::Create(std::unique_ptr<GraphicsDriver> graphicsDriver) {
    driver = std::move(graphicsDriver);
    if (!driver) return ReportFrameError(FRAMEERR_NO_DIRECT3D, REPORT_FATAL);

    // The callback keeps this, so the frame must stay at its address for as long as the
    // enumeration may call it.
    enumeration.acceptDevice = [this](const DeviceCaps& caps, VertexProcessingKind kind, Format adapterFormat,
                                      Format backBufferFormat) {
        return Succeeded(AcceptDevice(caps, BehaviourFlags(kind), adapterFormat, backBufferFormat));
    };
    Result result = enumeration.Enumerate(driver.get());
    if (Failed(result)) {
        driver.reset();
        return ReportFrameError(result, REPORT_FATAL);
    }

    // The client size feeds the choice of settings, so the rectangles have to be read first.
    ReadWindowRects();
    result = ChooseInitialSettings();
    if (Succeeded(result)) {
        pauses.Clock().Start();
        // The scene is set up before BuildDevice, so InitScene has no device to work with; device
        // objects belong in OnCreateDevice and OnDeviceRestored.
        result = InitScene();
    }
    if (Succeeded(result)) result = BuildDevice();
    if (Failed(result)) {
        driver.reset();
        return ReportFrameError(result, REPORT_FATAL);
    }
    // Releases the pause taken in the constructor. The failing paths above return with it still
    // held.
    Pause(false);
    return RESULT_OK;
}

bool GameFrame::IdleStep(bool launcherMinimized) {
    if (launcherMinimized) return false;
    if (active) {
        // Runs before the step so that a full-screen device that is lost has been replaced by a
        // windowed one when StepFrame looks at it.
        CheckFullScreenDevice();
        StepFrame();
    }
    return true;
}

Result GameFrame::StepFrame() {
    if (!device) return ERR_INVALIDCALL;
    if (deviceLost) {
        const Result level = device->TestCooperativeLevel();
        // The device cannot be reset yet; reporting success skips this frame and lets the next
        // step ask again.
        if (level == ERR_DEVICELOST) return RESULT_OK;
        if (level == ERR_DEVICENOTRESET) {
            // The desktop format may have changed while the device was lost, and the windowed back
            // buffer follows it, so the mode is read again before the reset.
            if (windowed && driver && settings.windowedPart.adapter) {
                DeviceSettings::Part& part = settings.windowedPart;
                driver->GetAdapterDisplayMode(part.adapter->adapterOrdinal, part.displayMode);
                presentParameters.backBufferFormat = part.displayMode.format;
            }
            // deviceLost stays set even after a successful reset. The next step tests the device
            // again, clears the flag and goes on to draw.
            return ResetDevice();
        }
        if (Failed(level)) return level;
        deviceLost = false;
    }

    pacer.WaitForNextFrame();
    const double start = pacer.Now();
    const float elapsed = pauses.Clock().ElapsedTime();
    // No game time has passed, so there is nothing to advance; the frame is neither drawn nor
    // counted in the rate or the scene scale.
    if (elapsed == 0.0f) return RESULT_OK;
    elapsedTime = elapsed;
    Result result = UpdateFrame();
    if (Failed(result)) return result;
    // A key action in the update may have rebuilt the device, or failed to.
    if (!device) return ERR_INVALIDCALL;
    // Set after the update because the update may have put a new device in place of the one the
    // step began with.
    device->SetSceneScale(renderScale.Scale());
    result = RenderFrame();
    if (Failed(result)) return result;
    // A loss is only noted here; the recovery at the top of the next step deals with it.
    if (device->Present() == ERR_DEVICELOST) deviceLost = true;
    // The frame's own work, without the cap's wait: what a larger or smaller scene would change.
    const double end = pacer.Now();
    renderScale.AddFrame(end - start);
    frameRate.AddFrame(end);
    return RESULT_OK;
}

void GameFrame::SetFrameCap(int framesPerSecond) {
    pacer.SetCap(framesPerSecond);
    // Auto holds 60 frames per second, or the cap's rate when that is lower.
    renderScale.SetBudget(1.0 / (pacer.Cap() > 0 && pacer.Cap() < 60 ? pacer.Cap() : 60));
}

void GameFrame::CheckFullScreenDevice() {
    // A device lost in full-screen mode is never reset in place.
    if (!windowed && device && Failed(device->TestCooperativeLevel())) ReturnToWindowed();
}

// Redraws a paused window, since no StepFrame does so while the frame is inactive. Both flags are
// required because RenderFrame draws with objects that exist only between restore and loss.
void GameFrame::Paint() {
    if (device && !active && windowed && objectsCreated && objectsRestored) {
        RenderFrame();
        device->Present();
    }
}

void GameFrame::Pause(bool pause) {
    // The pause count is shared with code outside the frame, so active takes its answer and not
    // simply the opposite of the argument.
    active = pauses.Pause(pause);
    // Time paused is no frame's: the rate counts afresh once frames run again.
    if (pause) frameRate.Restart();
}

Result GameFrame::ToggleFullScreen() {
    // Must be read before settings.windowed flips, because the same call afterwards gives the
    // combination to compare with.
    const DeviceCombination* before = settings.Current().combination;
    Pause(true);
    // Switching modes changes the window's size; without this flag CheckWindowSize could reset the
    // device halfway through the switch.
    ignoreSizeChange = true;

    windowed = !windowed;
    settings.windowed = windowed;
    ApplyWindowMode();

    const DeviceCombination* after = settings.Current().combination;
    Result result;
    if (device && before && after && before->adapterOrdinal == after->adapterOrdinal &&
        before->deviceType == after->deviceType) {
        // Same adapter and device type: a reset keeps the scene and the game.
        FillPresentParameters();
        result = ResetDevice();
    } else {
        // A reset cannot move a device to another adapter or device type, so the scene's device
        // objects are released and made anew.
        TearDownDevice();
        result = BuildDevice();
    }

    ignoreSizeChange = false;
    if (Failed(result)) {
        if (!windowed) {
            // Only the flags and the window go back to windowed mode. No device is rebuilt, as the
            // report that follows is fatal.
            windowed = true;
            settings.windowed = true;
            ApplyWindowMode();
            PlaceDeviceWindow();
        }
        // The pause stays: the fatal report ends the program.
        return ReportFrameError(ResetFailureCode(result), REPORT_FATAL);
    }
    if (windowed) PlaceDeviceWindow();
    Pause(false);
    return RESULT_OK;
}

Result GameFrame::ReturnToWindowed() {
    if (windowed) return RESULT_OK;
    // Failing here leaves windowed and the pause as they were, so CheckFullScreenDevice tries
    // again on the next idle step.
    if (!PickWindowedDevice(false, false)) return ERR_FAIL;
    windowed = true;
    Pause(true);
    TearDownDevice();
    const Result result = BuildDevice();
    if (Failed(result)) return ReportFrameError(result, REPORT_FATAL);
    Pause(false);
    return RESULT_OK;
}

Result GameFrame::CheckWindowSize() {
    // Full-screen back buffers keep the chosen mode's size whatever the window's.
    if (ignoreSizeChange || !windowed) return RESULT_OK;
    const Rect previous = clientRect;
    // Also records a plain move: windowBounds is updated even when the size is unchanged and no
    // reset follows, so PlaceDeviceWindow later uses the current position.
    ReadWindowRects();
    if (clientRect.Width() == previous.Width() && clientRect.Height() == previous.Height()) return RESULT_OK;

    Pause(true);
    // Only the size is replaced; the other parameters keep the values of the last
    // FillPresentParameters.
    presentParameters.backBufferWidth = static_cast<std::uint32_t>(clientRect.Width());
    presentParameters.backBufferHeight = static_cast<std::uint32_t>(clientRect.Height());
    Result result = RESULT_OK;
    if (device) {
        result = ResetDevice();
        if (Failed(result)) result = ReportFrameError(ResetFailureCode(result), REPORT_FATAL);
    }
    Pause(false);
    return result;
}

// Makes the device for the current settings and brings the scene up on it in two stages,
// OnCreateDevice and then OnDeviceRestored. A failure at either stage undoes what was begun and
// may end in one retry on the reference device.
Result GameFrame::BuildDevice() {
    windowed = settings.windowed;
    ApplyWindowMode();
    FillPresentParameters();

    const DeviceSettings::Part& part = settings.Current();
    if (!driver || !part.device || !part.combination) return ERR_INVALIDCALL;
    if (part.device->caps.primitiveMiscCaps & PMISCCAPS_NULLREFERENCE) {
        ReportFrameError(FRAMEERR_NULL_REF_DEVICE, REPORT_WARNING);
    }

    const DeviceType deviceType = part.combination->deviceType;
    // The driver hands the new device back through the last argument, so a success code with an
    // empty pointer is treated as a failure too.
    Result result = driver->CreateDevice(part.combination->adapterOrdinal, deviceType, focusWindow,
                                         BehaviourFlags(part.vertexProcessing), presentParameters, device);
    if (Failed(result)) {
        device.reset();
    } else if (!device) {
        result = ERR_FAIL;
    } else {
        if (windowed) PlaceDeviceWindow();
        deviceCaps = device->GetCaps();
        ReadBackBufferAndCursor();
        result = OnCreateDevice();
        if (Failed(result)) {
            // objectsCreated is still false, so TearDownDevice will not make this call.
            // OnDestroyDevice must therefore cope with objects that were only partly created.
            OnDestroyDevice();
        } else {
            objectsCreated = true;
            result = OnDeviceRestored();
            if (Succeeded(result)) {
                objectsRestored = true;
                return RESULT_OK;
            }
            // Called directly because objectsRestored was never set; TearDownDevice then adds
            // OnDestroyDevice, since objectsCreated is.
            OnDeviceLost();
        }
        TearDownDevice();
    }

    // A hardware device that cannot be made falls back to a windowed reference device.
    if (result != FRAMEERR_MEDIA_NOT_FOUND && result != ERR_FILENOTFOUND && deviceType == DEVTYPE_HAL &&
        PickWindowedDevice(false, true)) {
        windowed = true;
        ApplyWindowMode();
        PlaceDeviceWindow();
        ReportFrameError(result, REPORT_SWITCHED_TO_REFERENCE);
        return BuildDevice();
    }
    return result;
}

// Resets with presentParameters as they stand, so callers fill them in first. The device and
// whatever OnCreateDevice made are kept; only the restorable objects are released and brought
// back.
Result GameFrame::ResetDevice() {
    if (!device) return ERR_INVALIDCALL;
    if (objectsRestored) {
        // Direct3D refuses a reset while default-pool resources exist, so they go first. Clearing
        // the flag beforehand keeps a later TearDownDevice from calling OnDeviceLost a second time
        // if the reset fails.
        objectsRestored = false;
        OnDeviceLost();
    }
    Result result = device->Reset(presentParameters);
    if (Failed(result)) return result;
    // The back buffer may have a new size or format, and OnDeviceRestored should find the current
    // description.
    ReadBackBufferAndCursor();
    result = OnDeviceRestored();
    if (Failed(result)) {
        OnDeviceLost();
        return result;
    }
    objectsRestored = true;
    return RESULT_OK;
}

// Undoes BuildDevice in reverse order, and does nothing when there is no device.
void GameFrame::TearDownDevice() {
    if (!device) return;
    if (objectsRestored) {
        objectsRestored = false;
        OnDeviceLost();
    }
    if (objectsCreated) {
        objectsCreated = false;
        OnDestroyDevice();
    }
    // Someone else still holding the device keeps it alive past its release.
    const bool stillReferenced = device.use_count() > 1;
    // Empties the pointer, which is why the count was taken beforehand: a count of 2 there means
    // one holder besides the frame.
    device.reset();
    if (stillReferenced) ReportFrameError(FRAMEERR_NONZERO_REFCOUNT, REPORT_FATAL);
}

void GameFrame::FillPresentParameters() {
    const DeviceSettings::Part& part = settings.Current();
    PresentParameters& p = presentParameters;
    // Taken from settings, while the size below goes by the windowed member; the two must match
    // before this is called.
    p.windowed = settings.windowed;
    p.backBufferCount = 1;
    p.multiSampleType = part.multiSampleType;
    p.multiSampleQuality = part.multiSampleQuality;
    p.swapEffect = SWAPEFFECT_DISCARD;
    p.enableAutoDepthStencil = enumeration.usesDepthBuffer;
    p.flags = enumeration.usesDepthBuffer ? std::uint32_t{PRESENTFLAG_DISCARD_DEPTHSTENCIL} : 0u;
    p.autoDepthStencilFormat = part.depthStencilFormat;
    p.deviceWindow = deviceWindow ? deviceWindow->Surface() : nullptr;
    p.backBufferFormat = part.combination ? part.combination->backBufferFormat : FORMAT_UNKNOWN;
    if (windowed) {
        p.backBufferWidth = static_cast<std::uint32_t>(clientRect.Width());
        p.backBufferHeight = static_cast<std::uint32_t>(clientRect.Height());
        // Direct3D requires a refresh rate of 0 for a windowed device.
        p.fullScreenRefreshRate = 0;
    } else {
        p.backBufferWidth = part.displayMode.width;
        p.backBufferHeight = part.displayMode.height;
        p.fullScreenRefreshRate = part.displayMode.refreshRate;
    }
    p.presentationInterval = part.presentInterval;
}

Result GameFrame::ChooseInitialSettings() {
    if (!driver) return ERR_FAIL;
    // The namespace is needed because the member function of the same name hides the free one.
    return tamrix::ChooseInitialSettings(enumeration, *driver, clientRect.Width(), clientRect.Height(), settings);
}

bool GameFrame::PickWindowedDevice(bool requireHal, bool requireRef) {
    // Without a driver the answer is false, so BuildDevice gives up its fallback. On success the
    // pick is written into settings.
    return driver && tamrix::PickWindowedDevice(enumeration, *driver, clientRect.Width(), clientRect.Height(),
                                                requireHal, requireRef, settings);
}

bool GameFrame::PickFullScreenDevice(bool requireHal, bool requireRef) {
    return driver && tamrix::PickFullScreenDevice(enumeration, *driver, requireHal, requireRef, settings);
}

Result GameFrame::ReportFrameError(Result code, ReportKind kind) {
    // After a fatal report later ones show nothing, but the code is still returned so callers can
    // pass it on.
    if (reporter.FatalReported()) return code;
    std::string text = ErrorMessage(code);
    // Overrides the caller's kind, so even the switch to the reference device becomes fatal with
    // this code.
    if (code == ERR_DRIVERINTERNALERROR) kind = REPORT_FATAL;
    switch (kind) {
        case REPORT_FATAL:
            // Set before the box opens, so an error reported while it is showing does not open
            // another.
            reporter.SetFatalReported();
            //: Follows an error message in a box; %1 is that message
            text = tr("%1\n\nThis program will now exit.").arg(QString::fromStdString(text)).toStdString();
            reporter.ShowMessage(text, tr(windowTitle.c_str()).toStdString(), MessageReporter::ICON_ERROR);
            if (fatalHandler) fatalHandler();
            break;
        case REPORT_SWITCHED_TO_REFERENCE:
            //: Follows an error message in a box; %1 is that message
            text = tr("%1\n\nSwitching to the reference rasterizer,\na software device that implements the entire\n"
                      "Direct3D feature set, but runs very slowly.")
                       .arg(QString::fromStdString(text))
                       .toStdString();
            reporter.ShowMessage(text, tr(windowTitle.c_str()).toStdString(), MessageReporter::ICON_WARNING);
            break;
        case REPORT_WARNING:
            reporter.ShowMessage(text, tr(windowTitle.c_str()).toStdString(), MessageReporter::ICON_WARNING);
            break;
    }
    return code;
}

// The line breaks are part of the source text by which Qt finds a translation; changing one loses
// the match.
std::string GameFrame::ErrorMessage(Result code) {
    switch (code) {
        case FRAMEERR_MEDIA_NOT_FOUND:
        case ERR_FILENOTFOUND: return tr("Could not load required media.").toStdString();
        case ERR_OUTOFMEMORY: return tr("Not enough memory.").toStdString();
        case FRAMEERR_NO_DIRECT3D:
            return tr("Could not initialize Direct3D. You may\nwant to check that the latest version of\n"
                      "DirectX is correctly installed on your\nsystem.").toStdString();
        case FRAMEERR_NO_COMPATIBLE_DEVICES: return tr("Could not find any compatible Direct3D\ndevices.").toStdString();
        case FRAMEERR_NO_WINDOWABLE_DEVICES:
            return tr("This program cannot run in a desktop\nwindow with the current display settings.\n"
                      "Please change your desktop settings to a\n16- or 32-bit display mode and re-run this\nprogram.").toStdString();
        case FRAMEERR_NO_HARDWARE_DEVICE: return tr("No hardware-accelerated Direct3D devices\nwere found.").toStdString();
        case FRAMEERR_HAL_NOT_COMPATIBLE:
            return tr("This program requires functionality that is\nnot available on your Direct3D hardware\n"
                      "accelerator.").toStdString();
        case FRAMEERR_NO_WINDOWED_HAL: return tr("Your Direct3D hardware accelerator cannot\nrender into a window.").toStdString();
        case FRAMEERR_NO_DESKTOP_HAL:
            return tr("Your Direct3D hardware accelerator cannot\nrender into a window with the current\n"
                      "desktop display settings.").toStdString();
        case FRAMEERR_NO_HAL_THIS_MODE:
            return tr("This program requires functionality that is\nnot available on your Direct3D hardware\n"
                      "accelerator with the current desktop display\nsettings.").toStdString();
        case FRAMEERR_NONZERO_REFCOUNT: return tr("A D3D object has a non-zero reference\ncount.").toStdString();
        case FRAMEERR_RESET_FAILED: return tr("Could not reset the Direct3D device.").toStdString();
        case FRAMEERR_NULL_REF_DEVICE: return tr("Warning: Nothing will be rendered.").toStdString();
        case ERR_OUTOFVIDEOMEMORY: return tr("Not enough video memory.").toStdString();
        case ERR_DRIVERINTERNALERROR: return tr("A serious problem occurred inside the display driver.").toStdString();
        default: return tr("Generic application error. Enable\ndebug output for detailed information.").toStdString();
    }
}

void GameFrame::PlaceDeviceWindow() {
    if (deviceWindow) deviceWindow->PlaceAt(windowBounds);
}

void GameFrame::ReadWindowRects() {
    // Without a window the earlier rectangles are kept.
    if (!deviceWindow) return;
    windowBounds = deviceWindow->Bounds();
    clientRect = deviceWindow->ClientRect();
}

void GameFrame::ReadBackBufferAndCursor() {
    // Runs after each successful creation or reset, and needs windowed to hold the new mode
    // already, since that decides whether the pointer is confined or released.
    backBufferDesc = device->GetBackBufferDesc();
    if (!windowed) {
        if (deviceWindow) deviceWindow->ConfineCursor(true);
    } else if (focusWindow) {
        // Only the full-screen window ever confines the pointer.
        focusWindow->ConfineCursor(false);
    }
}

// Running out of video memory keeps its code because ErrorMessage has a text for it; any other
// code, such as ERR_DEVICELOST, becomes FRAMEERR_RESET_FAILED.
Result GameFrame::ResetFailureCode(Result code) {
    return code == ERR_OUTOFVIDEOMEMORY ? code : FRAMEERR_RESET_FAILED;
}

}  // namespace tamrix
