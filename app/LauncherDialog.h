// The program's main window and application frame: three flat buttons and a logo above the
// 640 x 480 render view, a hidden full-screen window, the About box, device selection, the
// launcher's own keys and the start-up sequence with the splash.
#pragma once

#include <QDialog>
#include <QIcon>

#include <memory>
#include <optional>

#include "app/PadNavigation.h"
#include "game/LauncherScene.h"
#include "frame/GameFrame.h"
#include "frame/QtFrameWindow.h"
#include "platform/input/GameControllerInput.h"
#include "scene/KeyboardInput.h"

namespace tamrix {

class CarryingGroupBox;
class FullScreenWindow;
class IconButton;
class ProgramOptions;
struct PlayerOptions;
class RenderViewWindow;
class SettingsRecord;
struct SplashClock;

class LauncherDialog : public QDialog, public GameFrame {
    Q_OBJECT

public:
    // Control identifiers of the launcher's layout, kept as the widgets' object names.
    static constexpr char CONTROL_FULL_SCREEN[] = "1011";
    static constexpr char CONTROL_DEVICE[] = "1000";
    static constexpr char CONTROL_ABOUT[] = "1010";
    static constexpr char CONTROL_OPTIONS[] = "options";
    static constexpr char CONTROL_LOGO[] = "logo";
    static constexpr char CONTROL_RENDER_VIEW[] = "1002";
    static constexpr char CONTROL_SEPARATOR[] = "1046";
    static constexpr char CONTROL_GROUP_BOX[] = "1047";
    static constexpr QRect RENDER_VIEW_GEOMETRY{0, 48, 640, 480};
    static constexpr int SPLASH_MINIMUM_MS = 2000;
    static constexpr QRgb SPLASH_COLOR_KEY = 0x808080;
    static constexpr std::uint32_t FULL_SCREEN_WIDTH = 800;
    static constexpr std::uint32_t FULL_SCREEN_HEIGHT = 600;
    // Exit statuses: closing the launcher or Alt+F4, and the end after a fatal error box.
    static constexpr int EXIT_CLOSED = 0;
    static constexpr int EXIT_FATAL = 1;

    // settings: the record the device choice is kept in. reporter: the program's message boxes.
    // makeLevel: the game level for each new device. playerOptions: what the Options dialog
    // shows and changes.
    LauncherDialog(SettingsRecord& settingsRecord, MessageReporter& messageReporter,
                   LauncherScene::LevelFactory makeLevel, ProgramOptions& playerOptions);
    ~LauncherDialog() override;

    // The start-up sequence: splash up, icons and tooltips, render view placed, full-screen
    // window made, frame created on the driver with the first device and game, stored device
    // settings re-applied; the splash stays at least SPLASH_MINIMUM_MS. The driver is made once
    // the splash is up (probing it takes a while); a null driver is a graphics system that
    // cannot start (a fatal report).
    void Initialize(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver);

    // One pass of the idle loop: at most one frame, none while the launcher is minimized or a
    // modal box is open. Returns false when the loop should wait for events instead.
    bool IdleStep();

    // Binds the keyboard to the full-screen window and switches to it.
    void EnterFullScreen();
    // Gives the keyboard back to the launcher and switches back to the render view. Returns the
    // switch's result (success when already windowed).
    Result LeaveFullScreen();
    // The "Direct3D Settings" dialog; a confirmed choice is stored and rebuilds the device.
    void SelectDevice();
    void ShowAbout();
    // The Options dialog: every change is applied at once, OK keeps it, Cancel goes back.
    void ShowOptions();
    // Applies the player's options to the running game.
    void ApplyOptions(const PlayerOptions& chosen);
    // The render scale and frame cap of this start (from the command line): they stand over the
    // player's options until the player chooses another value of the same in the Options dialog.
    // Set before Initialize.
    void OverrideDisplay(std::optional<RenderScaleChoice> scale, std::optional<int> cap) {
        renderScaleOverride = scale;
        frameCapOverride = cap;
    }

    // The frame rate in the HUD (the Options dialog and F9 switch it).
    bool FrameRateShown() const { return frameRateShown; }

    const LauncherScene& Scene() const { return scene; }
    const PadNavigation& PadNavigator() const { return *padNavigation; }
    // Frames drawn so far; each is presented as soon as it is drawn.
    std::uint64_t FramesRendered() const { return framesRendered; }
    QWindow* RenderWindow() const;
    FullScreenWindow* FullScreen() const { return fullScreenWindow.get(); }
    // The exit status once the program has been asked to end (closing, Alt+F4, a fatal error),
    // also when that happened before the event loop ran.
    std::optional<int> QuitRequested() const { return quitStatus; }

protected:
    Result ApplyWindowMode() override;
    Result OnCreateDevice() override;
    Result OnDeviceRestored() override;
    Result UpdateFrame() override;
    Result RenderFrame() override;
    Result OnDeviceLost() override;
    Result OnDestroyDevice() override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void ReapplyStoredSettings();
    void StoreDeviceChoice();
    // After a failed rebuild in full-screen mode: back to the render view at its place.
    void FallBackToWindowed();
    // Rebinds the keyboard to window, keys held staying down; shows the keyboard failure box
    // when that fails.
    bool BindKeyboard(QWindow* window);
    // Ends the event loop with status; the program then writes its settings and exits. The
    // request is also kept, because an exit posted while no event loop runs (during the
    // splash's wait) is dropped by Qt.
    void PostQuit(int status);
    // F9 switches the frame rate in the HUD, and the choice is kept in the options; the HUD's
    // line follows the frame rate.
    void UpdateFrameRateText(const std::uint8_t* keys);

    SettingsRecord& record;
    MessageReporter& messages;
    ProgramOptions& options;
    LauncherScene::LevelFactory levelFactory;
    LauncherScene scene;
    KeyboardInput keyboard;
    GameControllerInput controllers;
    std::unique_ptr<PadNavigation> padNavigation;
    QIcon icon;
    IconButton* fullScreenButton = nullptr;
    IconButton* aboutButton = nullptr;
    IconButton* deviceButton = nullptr;
    IconButton* optionsButton = nullptr;
    CarryingGroupBox* groupBox = nullptr;
    QWidget* renderView = nullptr;
    RenderViewWindow* renderWindow = nullptr;
    std::unique_ptr<FullScreenWindow> fullScreenWindow;
    std::unique_ptr<QtFrameWindow> renderViewFrame;
    std::unique_ptr<QtFrameWindow> fullScreenFrame;
    std::uint64_t framesRendered = 0;
    bool frameRateShown = false;
    bool frameRateKeyHeld = false;
    std::optional<RenderScaleChoice> renderScaleOverride;
    std::optional<int> frameCapOverride;
    std::optional<int> quitStatus;
};

}  // namespace tamrix
