// The program's main window: three flat buttons and a logo above the 640 x 480 render view,
// a hidden full-screen window, the About box and the start-up sequence with the splash.
#pragma once

#include <QDialog>
#include <QIcon>

#include <memory>

namespace tamrix {

class CarryingGroupBox;
class FullScreenWindow;
class IconButton;
class SettingsRecord;
struct SplashClock;

class LauncherDialog : public QDialog {
    Q_OBJECT

public:
    // Control identifiers of the launcher's layout, kept as the widgets' object names.
    static constexpr char CONTROL_FULL_SCREEN[] = "1011";
    static constexpr char CONTROL_DEVICE[] = "1000";
    static constexpr char CONTROL_ABOUT[] = "1010";
    static constexpr char CONTROL_LOGO[] = "logo";
    static constexpr char CONTROL_RENDER_VIEW[] = "1002";
    static constexpr char CONTROL_SEPARATOR[] = "1046";
    static constexpr char CONTROL_GROUP_BOX[] = "1047";
    static constexpr QRect RENDER_VIEW_GEOMETRY{0, 48, 640, 480};
    static constexpr int SPLASH_MINIMUM_MS = 2000;
    static constexpr QRgb SPLASH_COLOR_KEY = 0x808080;

    explicit LauncherDialog(SettingsRecord& settings);
    ~LauncherDialog() override;

    // The start-up sequence: splash up, icons and tooltips, render view placed, full-screen
    // window made; the splash stays at least SPLASH_MINIMUM_MS. Tests pass their own clock.
    void Initialize(const SplashClock& splashClock);

    // One pass of the idle loop: produces a frame unless the launcher is minimized or a modal
    // box is open. Returns false when the loop should wait for events instead.
    bool IdleStep();
    // Passes that produced a frame so far.
    long FramesProduced() const { return framesProduced; }

    void EnterFullScreen();
    void LeaveFullScreen();
    bool IsFullScreen() const;
    void ShowAbout();

    QWindow* RenderWindow() const { return renderWindow; }
    FullScreenWindow* FullScreen() const { return fullScreenWindow.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    // Shows the full-screen window over its whole screen, or hides it again.
    void ApplyWindowMode(bool windowed);

    SettingsRecord& settings;
    QIcon icon;
    IconButton* fullScreenButton = nullptr;
    IconButton* aboutButton = nullptr;
    IconButton* deviceButton = nullptr;
    CarryingGroupBox* groupBox = nullptr;
    QWidget* renderView = nullptr;
    QWindow* renderWindow = nullptr;
    std::unique_ptr<FullScreenWindow> fullScreenWindow;
    long framesProduced = 0;
};

}  // namespace tamrix
