// The launcher window: layout in dialog units, commands, the full-screen window, the
// frame's hooks and the start-up sequence.
#include "app/LauncherDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "app/AboutBox.h"
#include "app/CarryingGroupBox.h"
#include "app/FullScreenWindow.h"
#include "app/IconButton.h"
#include "app/ProgramOptions.h"
#include "options/OptionsDialog.h"
#include "platform/audio/SoundMix.h"
#include "app/RenderViewWindow.h"
#include "app/Resources.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
#include "frame/DeviceSettingsDialog.h"
#include "frame/DialogUnits.h"
#include "frame/QtGraphicsDriver.h"
#include "game/GameLevel.h"
#include "game/Hud.h"
#include "overlay/SwitchTable.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/ControllerKeys.h"
#include "scene/KeyBindings.h"
#include "scene/InputStateTable.h"
#include "scene/LauncherKeys.h"

namespace tamrix {

namespace {

//: A message box's text when the keyboard cannot be read
constexpr char KEYBOARD_FAILURE_TEXT[] = QT_TRANSLATE_NOOP("tamrix::LauncherDialog", "Can't init DirectInput!");
//: The caption of the message box that says the keyboard cannot be read
constexpr char KEYBOARD_FAILURE_CAPTION[] = QT_TRANSLATE_NOOP("tamrix::LauncherDialog", "error");

}  // namespace

LauncherDialog::LauncherDialog(SettingsRecord& settingsRecord, MessageReporter& messageReporter,
                               LauncherScene::LevelFactory makeLevel, ProgramOptions& playerOptions)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      GameFrame(messageReporter),
      record(settingsRecord),
      messages(messageReporter),
      options(playerOptions),
      levelFactory(std::move(makeLevel)),
      icon(RESOURCE_LAUNCHER_ICON) {
    setWindowTitle("Tamrix");
    //: Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons' mnemonics
    setAccessibleDescription(
        tr("The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, "
           "hold Start for a second to reach them."));
    setFont(DialogUnits::FitFont(QFont("MS Shell Dlg", 8)));
    Enumeration().usesDepthBuffer = true;
    CreateControls();
    padNavigation = std::make_unique<PadNavigation>(
        controllers, *this,
        PadNavigation::LauncherHooks{[this] { return IsWindowed(); }, [this] { LeaveFullScreen(); }});
}

// The device and the scene go first, then the keyboard; the widgets follow with the dialog.
LauncherDialog::~LauncherDialog() {
    TearDownDevice();
    ReleaseDriver();
    keyboard.Destroy();
}

void LauncherDialog::CreateControls() {
    // The dialog is 426 x 322 units, but never smaller than the render view it holds.
    const QRect view = RENDER_VIEW_GEOMETRY;
    setFixedSize(std::max(DialogUnits::X(426), view.right() + 1), std::max(DialogUnits::Y(322), view.bottom() + 1));

    // Space and Enter are the game's, so the keyboard reaches the buttons through Alt and a
    // letter the game does not read (F, the full-screen key, does the same as its button).
    fullScreenButton = new IconButton(
        //: Launcher button caption: under 69 dialog units wide, two short lines at most
        tr("&Full Screen"), this);
    fullScreenButton->setObjectName(CONTROL_FULL_SCREEN);
    fullScreenButton->setGeometry(DialogUnits::Map(2, 3, 69, 23));
    deviceButton = new IconButton(
        //: Launcher button caption: under 64 dialog units wide, two short lines at most
        tr("D&irect 3D\nDevice"), this);
    deviceButton->setObjectName(CONTROL_DEVICE);
    deviceButton->setGeometry(DialogUnits::Map(172, 3, 64, 23));
    optionsButton = new IconButton(
        //: Launcher button caption: under 60 dialog units wide, two short lines at most
        tr("&Options"), this);
    optionsButton->setObjectName(CONTROL_OPTIONS);
    optionsButton->setGeometry(DialogUnits::Map(240, 3, 60, 23));
    aboutButton = new IconButton(QString(), this);
    aboutButton->setObjectName(CONTROL_ABOUT);
    aboutButton->setGeometry(DialogUnits::Map(313, 3, 28, 23));
    aboutButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    fullScreenButton->setAccessibleName(tr("Full Screen"));
    fullScreenButton->setAccessibleDescription(tr("Plays the game on the whole screen. Esc comes back."));
    deviceButton->setAccessibleName(tr("Direct 3D Device"));
    deviceButton->setAccessibleDescription(tr("Chooses the display adapter, the full-screen mode and the device options."));
    optionsButton->setAccessibleName(tr("Options"));
    optionsButton->setAccessibleDescription(tr("Sets the volumes, the keys, the game speed and how the game is drawn."));
    //: The About button's name as a screen reader reads it; the button shows only an icon
    aboutButton->setAccessibleName(tr("About"));
    aboutButton->setAccessibleDescription(tr("Opens the About box."));

    // A picture control takes the size of its picture.
    auto* logo = new QLabel(this);
    logo->setObjectName(CONTROL_LOGO);
    logo->setPixmap(QPixmap(RESOURCE_LOGO));
    logo->setAccessibleName("Tamrix");
    logo->setAccessibleDescription(tr("The game's logo."));
    logo->move(DialogUnits::X(350), DialogUnits::Y(0));
    logo->adjustSize();

    renderWindow = new RenderViewWindow;
    renderView = QWidget::createWindowContainer(renderWindow, this);
    renderView->setObjectName(CONTROL_RENDER_VIEW);
    renderView->setGeometry(DialogUnits::Map(0, 35, 427, 286));
    renderView->setFocusPolicy(Qt::StrongFocus);
    //: The game's view as a screen reader names it
    renderView->setAccessibleName(tr("Game"));
    renderView->setAccessibleDescription(
        tr("The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, "
           "Space jumps, R restarts, F plays full screen."));

    auto* separator = new QFrame(this);
    separator->setObjectName(CONTROL_SEPARATOR);
    separator->setFrameStyle(QFrame::Box | QFrame::Plain);
    separator->setForegroundRole(QPalette::Dark);
    separator->setGeometry(DialogUnits::Map(0, 28, 425, 1));

    groupBox = new CarryingGroupBox(this);
    groupBox->setObjectName(CONTROL_GROUP_BOX);
    groupBox->setGeometry(DialogUnits::Map(306, 0, 119, 30));
    groupBox->StartHidden();

    connect(fullScreenButton, &QPushButton::clicked, this, &LauncherDialog::EnterFullScreen);
    connect(deviceButton, &QPushButton::clicked, this, &LauncherDialog::SelectDevice);
    connect(optionsButton, &QPushButton::clicked, this, &LauncherDialog::ShowOptions);
    connect(aboutButton, &QPushButton::clicked, this, &LauncherDialog::ShowAbout);
}

QWindow* LauncherDialog::RenderWindow() const {
    return renderWindow;
}

void LauncherDialog::Initialize(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver) {
    SplashWindow splash(RESOURCE_SPLASH, SPLASH_COLOR_KEY, splashClock);
    splash.Show();

    // The launcher's own window exists from here on, so the keyboard can be bound to it.
    winId();
    setWindowIcon(icon);
    ClearSwitchTable();
    renderView->setGeometry(RENDER_VIEW_GEOMETRY);
    // The container passes its size on to the surface only once shown; the first device is
    // built before that and takes the surface's size.
    renderWindow->resize(RENDER_VIEW_GEOMETRY.size());
    // The device draws into the surface's native window, which must exist before the launcher
    // is first shown. The surface is a direct child of the launcher's window: a native container
    // in between would be a Wayland subsurface with no content of its own, which the compositor
    // never maps, hiding the view inside it.
    renderWindow->setParent(windowHandle());
    renderWindow->setGeometry(RENDER_VIEW_GEOMETRY);
    renderWindow->create();
    fullScreenButton->SetIcon(RESOURCE_FULL_SCREEN_ICON);
    fullScreenButton->SetTooltipText(tr("Start Playing - Full screen mode"), true);
    aboutButton->SetIcon(RESOURCE_ABOUT_ICON);
    //: The About button's tooltip
    aboutButton->SetTooltipText(tr("About"), true);
    deviceButton->SetIcon(RESOURCE_DEVICE_ICON);
    deviceButton->SetTooltipText(tr("Select D3D Device and options"), true);
    optionsButton->SetIcon(RESOURCE_OPTIONS_ICON);
    optionsButton->SetTooltipText(tr("Options: sound, controls, game speed and display"), true);

    fullScreenWindow = std::make_unique<FullScreenWindow>();
    fullScreenWindow->setTransientParent(windowHandle());
    fullScreenWindow->SetLeaveHandler([this] { LeaveFullScreen(); });
    fullScreenWindow->SetQuitHandler([this] { PostQuit(EXIT_CLOSED); });
    renderViewFrame = std::make_unique<QtFrameWindow>(renderWindow, renderView);
    fullScreenFrame = std::make_unique<QtFrameWindow>(fullScreenWindow.get());
    renderWindow->SetExposeHandler([this] { Paint(); });
    renderWindow->SetResizeHandler([this] { CheckWindowSize(); });
    SetDeviceWindow(renderViewFrame.get());
    SetFocusWindow(fullScreenFrame.get());
    SetFatalHandler([this] { PostQuit(EXIT_FATAL); });

    if (Create(makeDriver()) >= 0) {
        Settings().fullScreenPart.displayMode.width = FULL_SCREEN_WIDTH;
        Settings().fullScreenPart.displayMode.height = FULL_SCREEN_HEIGHT;
        ReapplyStoredSettings();
    }
    ApplyOptions(options.Current());
    // The splash stays up for its minimum anyway: the driver compiles the level's shaders now
    // instead of stalling the first frames of play.
    if (Device() != nullptr) scene.WarmUp(*Device());
    splash.CloseAfter(std::chrono::milliseconds(SPLASH_MINIMUM_MS));
}

void LauncherDialog::ReapplyStoredSettings() {
    const DeviceSettings::Part& current = Settings().windowedPart;
    if (!record.DeviceSettingsValid() || current.adapter == nullptr ||
        record.AdapterDescription() != current.adapter->identifier.description) {
        return;
    }
    const DeviceSettings automatic = Settings();
    const StoredWindowedSettings windowedValues = record.Windowed();
    DeviceSettings::Part& windowedPart = Settings().windowedPart;
    windowedPart.depthStencilFormat = static_cast<Format>(windowedValues.depthStencilFormat);
    windowedPart.multiSampleType = windowedValues.multisampleType;
    windowedPart.multiSampleQuality = windowedValues.multisampleQuality;
    windowedPart.vertexProcessing = static_cast<VertexProcessingKind>(windowedValues.vertexProcessing);
    windowedPart.presentInterval = windowedValues.presentInterval;
    const StoredFullScreenSettings fullValues = record.FullScreen();
    DeviceSettings::Part& fullPart = Settings().fullScreenPart;
    const DisplayMode storedMode{fullValues.width, fullValues.height, fullValues.refreshRate,
                                 static_cast<Format>(fullValues.displayFormat)};
    // A mode the screen does not offer (a damaged record, another monitor) would fail the switch
    // to full screen and end the game: the desktop's mode is taken instead.
    if (fullPart.adapter == nullptr || std::ranges::find(fullPart.adapter->displayModes, storedMode) !=
                                           fullPart.adapter->displayModes.end()) {
        fullPart.displayMode = storedMode;
    } else {
        Driver()->GetAdapterDisplayMode(fullPart.adapter->adapterOrdinal, fullPart.displayMode);
    }
    fullPart.depthStencilFormat = static_cast<Format>(fullValues.depthStencilFormat);
    fullPart.multiSampleType = fullValues.multisampleType;
    fullPart.multiSampleQuality = fullValues.multisampleQuality;
    fullPart.vertexProcessing = static_cast<VertexProcessingKind>(fullValues.vertexProcessing);
    fullPart.presentInterval = fullValues.presentInterval;
    Settings().windowed = true;
    TearDownDevice();
    if (BuildDevice() >= 0) {
        return;
    }
    if (!IsWindowed()) {
        FallBackToWindowed();
    }
    // Values this machine cannot run leave the automatic choice in force rather than no device;
    // the record keeps them for a machine that can.
    Settings() = automatic;
    TearDownDevice();
    if (const Result result = BuildDevice(); result < 0) {
        ReportFrameError(result, REPORT_FATAL);
    }
}

void LauncherDialog::FallBackToWindowed() {
    SetWindowed(true);
    Settings().windowed = true;
    ApplyWindowMode();
    PlaceDeviceWindow();
}

bool LauncherDialog::IdleStep() {
    // A modal box runs its own event loop; the game waits until it is closed.
    if (QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    return GameFrame::IdleStep(isMinimized());
}

void LauncherDialog::EnterFullScreen() {
    if (!IsWindowed()) {
        return;
    }
    if (!BindKeyboard(fullScreenWindow.get())) {
        return;
    }
    ToggleFullScreen();
}

Result LauncherDialog::LeaveFullScreen() {
    if (IsWindowed()) {
        return RESULT_OK;
    }
    // The launcher takes the keyboard before the full-screen window hides, which would let go
    // of the keys held through the switch.
    BindKeyboard(windowHandle());
    return ToggleFullScreen();
}

bool LauncherDialog::BindKeyboard(QWindow* window) {
    if (keyboard.Create(KeyWindow(window)) >= 0) {
        return true;
    }
    messages.ShowMessage(tr(KEYBOARD_FAILURE_TEXT).toStdString(), tr(KEYBOARD_FAILURE_CAPTION).toStdString(),
                         MessageReporter::ICON_NONE);
    return false;
}

void LauncherDialog::SelectDevice() {
    // Leaving full screen also gives the keyboard back to the launcher, so a cancelled dialog
    // does not leave the keys bound to the hidden full-screen window. A failed switch has
    // already been reported as fatal.
    if (Failed(LeaveFullScreen())) {
        return;
    }
    DeviceSettings chosen = Settings();
    if (!DeviceSettingsDialog::Edit(Enumeration(), chosen, this)) {
        return;
    }
    Settings() = chosen;
    Settings().windowed = true;
    StoreDeviceChoice();
    SetWindowed(true);
    TearDownDevice();
    const Result result = BuildDevice();
    if (result >= 0) {
        return;
    }
    if (!IsWindowed()) {
        FallBackToWindowed();
    }
    ReportFrameError(result == ERR_OUTOFVIDEOMEMORY ? result : FRAMEERR_RESET_FAILED, REPORT_FATAL);
}

void LauncherDialog::StoreDeviceChoice() {
    const DeviceSettings::Part& windowedPart = Settings().windowedPart;
    const DeviceSettings::Part& fullPart = Settings().fullScreenPart;
    record.SetWindowed({static_cast<std::uint32_t>(windowedPart.depthStencilFormat), windowedPart.multiSampleType,
                        windowedPart.multiSampleQuality, static_cast<std::uint32_t>(windowedPart.vertexProcessing),
                        windowedPart.presentInterval});
    record.SetFullScreen({fullPart.displayMode.width, fullPart.displayMode.height, fullPart.displayMode.refreshRate,
                          static_cast<std::uint32_t>(fullPart.displayMode.format),
                          static_cast<std::uint32_t>(fullPart.depthStencilFormat), fullPart.multiSampleType,
                          fullPart.multiSampleQuality, static_cast<std::uint32_t>(fullPart.vertexProcessing),
                          fullPart.presentInterval});
    record.SetDeviceSettingsValid(true);
    record.SetAdapterDescription(windowedPart.adapter != nullptr ? windowedPart.adapter->identifier.description
                                                                 : std::string());
}

Result LauncherDialog::ApplyWindowMode() {
    if (IsWindowed()) {
        fullScreenFrame->Hide();
        SetDeviceWindow(renderViewFrame.get());
        activateWindow();
        return RESULT_OK;
    }
    if (fullScreenFrame->IsMinimized()) {
        fullScreenFrame->Restore();
    }
    // Full screen covers the screen of the chosen adapter; the launcher stays where it is.
    const AdapterEntry* adapter = Settings().fullScreenPart.adapter;
    if (QScreen* screen = adapter ? QtGraphicsDriver::Screen(adapter->adapterOrdinal) : nullptr) {
        fullScreenWindow->setScreen(screen);
    }
    fullScreenFrame->ShowFullScreen();
    fullScreenWindow->requestActivate();
    SetDeviceWindow(fullScreenFrame.get());
    return RESULT_OK;
}

Result LauncherDialog::OnCreateDevice() {
    scene.CreateDeviceObjects(*Device(), levelFactory);
    // The keys go with the window that shows the game, full screen too when the switch to it
    // needed a new device; keys held through the rebuild stay down.
    BindKeyboard(IsWindowed() ? windowHandle() : fullScreenWindow.get());
    return RESULT_OK;
}

Result LauncherDialog::OnDeviceRestored() {
    scene.RestoreDeviceObjects(*Device(), BackBufferDesc());
    return RESULT_OK;
}

Result LauncherDialog::UpdateFrame() {
    keyboard.Poll();
    // The controllers count as keys held on the keyboard, for the launcher's keys and the game's.
    KeyboardInput::KeyState keys = keyboard.GetKeyState();
    const bool focused = QGuiApplication::applicationState() == Qt::ApplicationActive;
    AddControllerKeys(padNavigation->GameKeys(controllers.Poll(focused)), keys.data());
    RunLauncherKeys(keys.data(),
                    {[this] { LeaveFullScreen(); }, [this] { EnterFullScreen(); }, [this] { PostQuit(EXIT_CLOSED); }});
    InputStateTable::Instance().SetRow(0, keys.data());
    UpdateFrameRateText(keys.data());
    scene.Update(ElapsedTime());
    return RESULT_OK;
}

void LauncherDialog::UpdateFrameRateText(const std::uint8_t* keys) {
    const bool held = (keys[DIK_F9] & KEY_DOWN_BIT) != 0;
    if (held && !frameRateKeyHeld) {
        frameRateShown = !frameRateShown;
        options.KeepFrameRateShown(frameRateShown);
    }
    frameRateKeyHeld = held;
    if (scene.Root() == nullptr) return;
    const std::string text = frameRateShown && FrameRate() > 0.0 ? FrameRateLabel(FrameRate()) : std::string();
    for (SceneNode* node : scene.Root()->Children()) {
        auto* level = dynamic_cast<GameLevel*>(node);
        if (level != nullptr && level->GetHud() != nullptr) level->GetHud()->frameRate.SetText(text);
    }
}

Result LauncherDialog::RenderFrame() {
    scene.Render(*Device());
    ++framesRendered;
    return RESULT_OK;
}

Result LauncherDialog::OnDeviceLost() {
    scene.InvalidateDeviceObjects();
    return RESULT_OK;
}

Result LauncherDialog::OnDestroyDevice() {
    scene.DestroyDeviceObjects();
    return RESULT_OK;
}

void LauncherDialog::ShowAbout() {
    AboutBox box(this);
    box.exec();
}

void LauncherDialog::ShowOptions() {
    if (Failed(LeaveFullScreen())) return;
    OptionsDialog dialog(options.Current(), [this](const PlayerOptions& chosen) { ApplyOptions(chosen); }, this);
    if (dialog.exec() == QDialog::Accepted) {
        ApplyOptions(dialog.Chosen());
        options.Keep(dialog.Chosen());
    }
}

void LauncherDialog::ApplyOptions(const PlayerOptions& chosen) {
    // A value the player picks in the dialog replaces the command line's for the rest of the start.
    const DisplayOptions& applied = options.Current().display;
    if (chosen.display.renderScale != applied.renderScale) renderScaleOverride.reset();
    if (chosen.display.frameCap != applied.frameCap) frameCapOverride.reset();
    options.Apply(chosen);
    SetSoundMix({chosen.sound.master, chosen.sound.music, chosen.sound.effects});
    keyboard.SetBindings(chosen.controls.bindings);
    controllers.SetPadKeys(PadKeysFor(chosen.controls.bindings));
    // Auto starts over from full size whenever its choice is set, so only a new choice is set.
    const RenderScaleChoice scale = renderScaleOverride.value_or(chosen.display.renderScale);
    if (scale != RenderScale().Choice()) SetRenderScale(scale);
    SetFrameCap(frameCapOverride.value_or(chosen.display.frameCap));
    frameRateShown = chosen.display.showFrameRate;
}

// Closing the launcher ends the program; the window itself stays until the program exits.
void LauncherDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The surface is shown once the launcher's own window is: on Wayland a child surface made
    // visible before its parent has a role is never mapped.
    QMetaObject::invokeMethod(this, [this] { renderWindow->show(); }, Qt::QueuedConnection);
}

void LauncherDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    PostQuit(EXIT_CLOSED);
}

void LauncherDialog::PostQuit(int status) {
    // A fatal error's status is kept over a later close.
    if (!quitStatus || *quitStatus == EXIT_CLOSED) quitStatus = status;
    // Not quit(): that first asks every window to close, which the launcher declines.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code = *quitStatus] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

// Enter and Esc do not close the launcher; the game reads them as keys.
void LauncherDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace tamrix
