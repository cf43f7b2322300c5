// Every window a player sees, built as the program builds it, with the fake graphics driver in
// place of the real one: the launcher, the Options dialog, the display-settings dialog and the
// About box. Made in the language installed at the time.
#pragma once

#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

#include "app/ProgramOptions.h"
#include "app/SettingsRecord.h"
#include "frame/DeviceEnumeration.h"
#include "frame/DeviceSettings.h"
#include "tests/frame/FakeGraphicsDriver.h"
#include "tests/frame/FrameTestSupport.h"

namespace tamrix::test {

enum class PlayerWindow { LAUNCHER, OPTIONS, DEVICE_SETTINGS, ABOUT };

inline constexpr PlayerWindow PLAYER_WINDOWS[] = {PlayerWindow::LAUNCHER, PlayerWindow::OPTIONS,
                                                  PlayerWindow::DEVICE_SETTINGS, PlayerWindow::ABOUT};

const char* WindowName(PlayerWindow window);

// English first, then every shipped language.
QStringList PlayerLanguages();

// Holds what the windows refer to; windows it makes must go before it.
class PlayerWindows {
public:
    PlayerWindows();
    ~PlayerWindows();

    // The window, not yet shown.
    std::unique_ptr<QWidget> Make(PlayerWindow window);

private:
    std::chrono::milliseconds now{0};
    SettingsRecord settings;
    RecordingReporter reporter;
    ProgramOptions options;
    std::unique_ptr<FakeGraphicsDriver> driver = FakeGraphicsDriver::Typical();
    DeviceEnumeration enumeration;
    DeviceSettings deviceSettings;
};

// Shows window and waits until it is on the screen with its layouts settled.
bool ShowSettled(QWidget& window);
// Lets posted events and layout requests run.
void Settle();

}  // namespace tamrix::test
