// Program start, the zero-interval idle loop and program exit.
#include "app/TamrixApplication.h"

#include <QCoreApplication>

#include "app/LauncherDialog.h"
#include "app/SplashWindow.h"

namespace tamrix {

TamrixApplication::TamrixApplication(SettingsStore settingsStore, LauncherScene::LevelFactory makeLevel)
    : store(std::move(settingsStore)), levelFactory(std::move(makeLevel)) {
    idleTimer.setInterval(0);
    QObject::connect(&idleTimer, &QTimer::timeout, [this] {
        // Frames run back to back; while none can be produced the loop only looks in now and then.
        idleTimer.setInterval(OnIdle() ? 0 : IDLE_WAIT_MS);
        if (launcher != nullptr && launcher->FramesRendered() > 0 && startupReport.FramePresented()) {
            QCoreApplication::quit();
        }
    });
}

TamrixApplication::~TamrixApplication() = default;

bool TamrixApplication::InitInstance(const SplashClock& splashClock, std::unique_ptr<GraphicsDriver> driver) {
    ReadSettings(store, settings);
    launcher = std::make_unique<LauncherDialog>(settings, messages, levelFactory);
    launcher->Initialize(splashClock, std::move(driver));
    launcher->show();
    idleTimer.start();
    return true;
}

bool TamrixApplication::OnIdle() {
    return launcher != nullptr && launcher->IdleStep();
}

int TamrixApplication::ExitInstance(int loopResult) {
    idleTimer.stop();
    WriteSettings(store, settings);
    launcher.reset();
    return loopResult;
}

}  // namespace tamrix
