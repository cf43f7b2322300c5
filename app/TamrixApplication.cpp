// Program start, the zero-interval idle loop and program exit.
#include "app/TamrixApplication.h"

#include <QApplication>

#include <cstdlib>

#include "app/LauncherDialog.h"
#include "app/SplashWindow.h"

namespace tamrix {
namespace {

// The record of the application whose event loop runs. Qt and Xlib end the process with exit()
// when the display connection breaks; the libraries' exit handlers then run on objects still in
// use, and OpenAL Soft's aborts. This handler, registered after theirs and so run before them,
// stores the record and ends the process at once with a failure status.
const SettingsStore* runningStore = nullptr;
const SettingsRecord* runningSettings = nullptr;
bool runningSettingsWritable = false;

void EndFromInsideTheEventLoop() {
    if (runningStore == nullptr || runningSettings == nullptr) return;
    if (runningSettingsWritable) WriteSettings(*runningStore, *runningSettings);
    std::_Exit(LauncherDialog::EXIT_FATAL);
}

}  // namespace

TamrixApplication::TamrixApplication(SettingsStore settingsStore, LauncherScene::LevelFactory makeLevel,
                                     ProgramOptions& playerOptions)
    : store(std::move(settingsStore)), levelFactory(std::move(makeLevel)), options(playerOptions) {
    idleTimer.setInterval(0);
    QObject::connect(&idleTimer, &QTimer::timeout, [this] {
        // Frames run back to back; while none can be produced the loop only looks in now and then.
        idleTimer.setInterval(OnIdle() ? 0 : IDLE_WAIT_MS);
        // An exit posted where no event loop ran is lost; the kept request still ends this one.
        if (launcher != nullptr && launcher->QuitRequested()) {
            QCoreApplication::exit(*launcher->QuitRequested());
        }
        if (launcher != nullptr && launcher->FramesRendered() > framesReported) {
            framesReported = launcher->FramesRendered();
            if (startupReport.FramePresented()) QCoreApplication::quit();
        }
    });
}

TamrixApplication::~TamrixApplication() = default;

bool TamrixApplication::InitInstance(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver) {
    settingsWritable = ReadSettings(store, settings);
    launcher = std::make_unique<LauncherDialog>(settings, messages, levelFactory, options);
    launcher->OverrideDisplay(renderScaleOverride, frameCapOverride);
    launcher->Initialize(splashClock, makeDriver);
    if (launcher->QuitRequested()) {
        return false;
    }
    launcher->show();
    idleTimer.start();
    return true;
}

bool TamrixApplication::OnIdle() {
    return launcher != nullptr && launcher->IdleStep();
}

int TamrixApplication::ExitInstance(int loopResult) {
    idleTimer.stop();
    if (settingsWritable) WriteSettings(store, settings);
    launcher.reset();
    return loopResult;
}

int TamrixApplication::Run(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver) {
    if (!InitInstance(splashClock, makeDriver)) {
        return ExitInstance(launcher != nullptr ? launcher->QuitRequested().value_or(LauncherDialog::EXIT_FATAL)
                                                : LauncherDialog::EXIT_FATAL);
    }
    static const bool handlerRegistered = std::atexit(EndFromInsideTheEventLoop) == 0;
    runningStore = handlerRegistered ? &store : nullptr;
    runningSettings = &settings;
    runningSettingsWritable = settingsWritable;
    const int loopResult = QApplication::exec();
    runningStore = nullptr;
    runningSettings = nullptr;
    return ExitInstance(loopResult);
}

}  // namespace tamrix
