// Program start, the zero-interval idle loop and program exit.
#include "app/TamrixApplication.h"

#include "app/LauncherDialog.h"
#include "app/SplashWindow.h"

namespace tamrix {

TamrixApplication::TamrixApplication(SettingsStore settingsStore) : store(std::move(settingsStore)) {
    idleTimer.setInterval(0);
    QObject::connect(&idleTimer, &QTimer::timeout, [this] {
        // Frames run back to back; while none can be produced the loop only looks in now and then.
        idleTimer.setInterval(OnIdle() ? 0 : IDLE_WAIT_MS);
    });
}

TamrixApplication::~TamrixApplication() = default;

bool TamrixApplication::InitInstance(const SplashClock& splashClock) {
    ReadSettings(store, settings);
    launcher = std::make_unique<LauncherDialog>(settings);
    launcher->Initialize(splashClock);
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
