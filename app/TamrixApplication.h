// The application object: reads the settings record, creates the launcher, drives the game from
// the idle loop and, at exit, writes the record and destroys the launcher.
#pragma once

#include <QTimer>

#include <memory>

#include "app/SettingsRecord.h"
#include "platform/settings/SettingsStore.h"

namespace tamrix {

class LauncherDialog;
struct SplashClock;

class TamrixApplication {
public:
    // How often the idle loop looks again while it waits (minimized launcher or modal box open).
    static constexpr int IDLE_WAIT_MS = 50;

    explicit TamrixApplication(SettingsStore store);
    ~TamrixApplication();
    TamrixApplication(const TamrixApplication&) = delete;
    TamrixApplication& operator=(const TamrixApplication&) = delete;

    // Reads the settings, creates, initialises and shows the launcher, and starts the idle loop.
    bool InitInstance(const SplashClock& splashClock);
    // One idle pass; false while the launcher cannot produce frames.
    bool OnIdle();
    // Writes the settings and destroys the launcher. Returns the exit code.
    int ExitInstance(int loopResult);

    SettingsRecord& Settings() { return settings; }
    LauncherDialog* Launcher() const { return launcher.get(); }

private:
    SettingsStore store;
    SettingsRecord settings;
    std::unique_ptr<LauncherDialog> launcher;
    QTimer idleTimer;
};

}  // namespace tamrix
