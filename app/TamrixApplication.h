// The application object: reads the settings record, creates the launcher, drives the game from
// the idle loop and, at exit, writes the record and destroys the launcher.
#pragma once

#include <QTimer>

#include <cstdint>
#include <memory>

#include "game/LauncherScene.h"
#include "app/SettingsRecord.h"
#include "app/StartupReport.h"
#include "frame/GraphicsDriver.h"
#include "frame/QtMessageReporter.h"
#include "platform/settings/SettingsStore.h"

namespace tamrix {

class LauncherDialog;
class ProgramOptions;
struct SplashClock;

class TamrixApplication {
public:
    // How often the idle loop looks again while it waits (minimized launcher or modal box open).
    static constexpr int IDLE_WAIT_MS = 50;

    // makeLevel: the game level for each new device. playerOptions: the player's options, shared
    // with the level factory's sessions.
    TamrixApplication(SettingsStore store, LauncherScene::LevelFactory makeLevel, ProgramOptions& playerOptions);
    ~TamrixApplication();
    TamrixApplication(const TamrixApplication&) = delete;
    TamrixApplication& operator=(const TamrixApplication&) = delete;

    // Reads the settings, creates, initialises and shows the launcher on the graphics driver,
    // and starts the idle loop.
    bool InitInstance(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver);
    // One idle pass; false while the launcher cannot produce frames.
    bool OnIdle();
    // Writes the settings (unless they were found unwritable at start) and destroys the launcher.
    // Returns the exit code.
    int ExitInstance(int loopResult);
    // The whole program: InitInstance, the event loop unless the launcher was asked to end
    // during its start (a fatal error box there), then ExitInstance. Returns the exit status.
    int Run(const SplashClock& splashClock, const GraphicsDriverFactory& makeDriver);

    SettingsRecord& Settings() { return settings; }
    LauncherDialog* Launcher() const { return launcher.get(); }

private:
    SettingsStore store;
    SettingsRecord settings;
    bool settingsWritable = true;  // false when a file the game cannot read must not be replaced
    LauncherScene::LevelFactory levelFactory;
    ProgramOptions& options;
    QtMessageReporter messages;
    std::unique_ptr<LauncherDialog> launcher;
    QTimer idleTimer;
    StartupReport startupReport = StartupReport::FromEnvironment();
    // Frames the start-up report has seen.
    std::uint64_t framesReported = 0;
};

}  // namespace tamrix
