/*
 * Builds the windows over a fake graphics driver and brings them to a state in which they can be
 * measured. The PlayerWindows constructor enumerates the driver's devices and chooses settings
 * once; Make then builds one window per call, and the launcher and the display-settings dialog are
 * given members of the maker. ShowSettled shows a window, waits for it to be exposed and then runs
 * Settle, so that a caller measures final geometry.
 */
#include "tests/language/PlayerWindows.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/AboutBox.h"
#include "app/LauncherDialog.h"
#include "app/SplashWindow.h"
#include "frame/DevicePicks.h"
#include "frame/DeviceSettingsDialog.h"
#include "language/ShippedLanguages.h"
#include "options/OptionsDialog.h"

namespace tamrix::test {

const char* WindowName(PlayerWindow window) {
    switch (window) {
        case PlayerWindow::LAUNCHER: return "launcher";
        case PlayerWindow::OPTIONS: return "Options dialog";
        case PlayerWindow::DEVICE_SETTINGS: return "display-settings dialog";
        case PlayerWindow::ABOUT: return "About box";
    }
    return "?";
}

QStringList PlayerLanguages() { return QStringList{ENGLISH} + ShippedLanguages(); }

PlayerWindows::PlayerWindows() {
    // Settings are chosen only once enumeration has succeeded, since || stops at the first
    // negative result. A failure is recorded for the running test, but construction still
    // completes.
    if (enumeration.Enumerate(driver.get()) < 0 ||
        ChooseInitialSettings(enumeration, *driver, 640, 480, deviceSettings) < 0) {
        ADD_FAILURE() << "the fake driver has no device to show settings for";
    }
}

PlayerWindows::~PlayerWindows() = default;

std::unique_ptr<QWidget> PlayerWindows::Make(PlayerWindow window) {
    switch (window) {
        case PlayerWindow::LAUNCHER: {
            auto launcher = std::make_unique<LauncherDialog>(settings, reporter, [](RenderDevice&) { return new SceneNode; },
                                                             options);
            // The splash's wait passes on a clock of the test's own.
            launcher->Initialize({[this] { return now; }, [this](std::chrono::milliseconds step) { now += step; }},
                                 [] { return FakeGraphicsDriver::Typical(); });
            return launcher;
        }
        case PlayerWindow::OPTIONS: return std::make_unique<OptionsDialog>(PlayerOptions{}, nullptr);
        case PlayerWindow::DEVICE_SETTINGS:
            return std::make_unique<DeviceSettingsDialog>(enumeration, deviceSettings, nullptr);
        case PlayerWindow::ABOUT: return std::make_unique<AboutBox>(nullptr);
    }
    return nullptr;
}

void Settle() {
    // Handling one event can post another, as when a layout request resizes children that have
    // layouts of their own, so one round is not enough. The fixed count also ends the loop if
    // events keep coming.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool ShowSettled(QWidget& window) {
    window.show();
    // A generous wait: a busy machine may take a while to map a window.
    const bool exposed = QTest::qWaitForWindowExposed(&window, 30000);
    Settle();
    return exposed;
}

}  // namespace tamrix::test
