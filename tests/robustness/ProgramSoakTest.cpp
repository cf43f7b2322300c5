// The real program under the test's X server for a long while (120 s, TAMRIX_SOAK_SECONDS for
// more): random key presses and releases, full-screen switches, the settings dialog and the About
// box opened and cancelled, the focus moved to another program's window and back. The program
// stays up, its resident memory grows by less than 5 MB after the first minute, Alt+F4 ends it
// with status 0, the settings record is whole, and the sanitizers report nothing.
// Every choice comes from the seed (TAMRIX_SOAK_SEED replays one; each failure prints the
// command) and the action's number, so a timing that makes one action try more often changes
// none of the actions after it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "frame/DialogUnits.h"
#include "tests/robustness/DesktopDriver.h"
#include "tests/robustness/SanitizedProgram.h"
#include "tests/robustness/SoakSupport.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::DesktopWindow;

constexpr long RESIDENT_GROWTH_LIMIT_KB = 5 * 1024;
constexpr int WINDOW_TIMEOUT_MS = 30000;

// Game keys, launcher keys and keys nothing reads; never F4, whose Alt+F4 would end the run.
const QStringList SOAK_KEYS = {"Up",      "Down",      "Left",  "Right", "space", "Return", "f",      "Escape", "a",
                               "w",       "s",         "d",     "1",     "Tab",   "Home",   "Next",   "KP_5",   "F1",
                               "Shift_L", "Control_L", "Alt_L", "Alt_R", "Menu",  "Super_L"};
// Keys that move around the settings dialog without choosing anything in it.
const QStringList DIALOG_KEYS = {"Up", "Down", "Tab", "Left", "Right"};

struct SoakFigures {
    long keyPresses = 0;
    long keyReleases = 0;
    long fullScreenRequests = 0;
    long fullScreenSwitches = 0;
    long settingsDialogs = 0;
    long aboutBoxes = 0;
    long focusChanges = 0;
    long firstMinuteKb = -1;
    long endKb = -1;
};

// Button centres on the launcher, from their places in dialog units.
QPoint ButtonCentre(const QRect& launcher, int x, int y, int width, int height) {
    return launcher.topLeft() + DialogUnits::Map(x, y, width, height).center();
}

// Drives the running program at random and keeps count of what it did.
class ProgramDriver {
public:
    ProgramDriver(test::SanitizedProgram& program_, unsigned seed_)
        : program(program_), game(program_.Process()), seed(seed_), screen(test::ScreenSize()) {}

    bool FindLauncher() {
        launcher = program.WaitForLauncher();
        return !launcher.id.isEmpty();
    }
    bool Alive() const { return game.state() == QProcess::Running; }
    SoakFigures& Figures() { return figures; }
    unsigned Actions() const { return actions; }

    void StartBystander() {
        bystander.setStandardOutputFile(QProcess::nullDevice());
        bystander.start("xev", {"-geometry", QString("160x120+%1+%2").arg(screen.width() - 170).arg(screen.height() - 130)});
        test::WaitFor([this] { return !test::VisibleWindows(0, "^Event Tester$").empty(); }, WINDOW_TIMEOUT_MS);
    }
    void StopBystander() {
        bystander.kill();
        bystander.waitForFinished();
    }

    // One random action: mostly a key, now and then a switch, a dialog or a focus change.
    void Step() {
        NextAction();
        const int roll = Uniform(0, 199);
        const int pause = Uniform(5, 80);
        if (roll < 170) {
            PressOrReleaseKey();
        } else if (roll < 184) {
            RequestFullScreenSwitch();
        } else if (roll < 194) {
            MoveFocus();
        } else if (roll < 197) {
            OpenAndCancelSettings();
        } else {
            OpenAndCloseAbout();
        }
        QThread::msleep(pause);
    }

    // Each rarer action once, so that even a short run has them all.
    void OneOfEach() {
        for (const auto action : {&ProgramDriver::RequestFullScreenSwitch, &ProgramDriver::MoveFocus,
                                  &ProgramDriver::OpenAndCancelSettings, &ProgramDriver::OpenAndCloseAbout}) {
            NextAction();
            (this->*action)();
        }
    }

    // Every key up, back in the launcher with the focus on it, the pointer off it (no tooltip),
    // nothing else open; then a pause for the frames to run.
    bool Settle() {
        const bool windowed = ReturnToLauncher();
        test::MoveMouse(QPoint(0, 0));
        QThread::msleep(2000);
        return windowed && OnlyLauncherOpen();
    }

    bool Quit() { return program.QuitWithAltF4(launcher); }

private:
    // The choices of each action come from the seed and the action's number alone.
    void NextAction() {
        std::seed_seq sequence{seed, actions++};
        random.seed(sequence);
    }
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    DesktopWindow Window(const QString& name) const {
        for (const DesktopWindow& window : test::VisibleWindows(game.processId())) {
            if (QRegularExpression(name).match(window.name).hasMatch()) return window;
        }
        return {};
    }
    // The program's window covering the whole screen; an empty id in windowed mode.
    DesktopWindow FullScreenWindow() const {
        for (const DesktopWindow& window : test::VisibleWindows(game.processId())) {
            if (window.geometry == QRect(QPoint(0, 0), screen)) return window;
        }
        return {};
    }
    bool FullScreen() const { return !FullScreenWindow().id.isEmpty(); }
    DesktopWindow AboutBox() const {
        for (const DesktopWindow& window : test::VisibleWindows(game.processId())) {
            if (window.geometry.size() == DialogUnits::Map(261, 205)) return window;
        }
        return {};
    }
    bool OnlyLauncherOpen() const {
        const std::vector<DesktopWindow> windows = test::VisibleWindows(game.processId());
        return windows.size() == 1 && windows[0].id == launcher.id;
    }

    void PressOrReleaseKey() {
        if (!held.empty() && (held.size() >= 4 || Uniform(0, 1) == 0)) {
            const QString key = held[Uniform(0, static_cast<int>(held.size()) - 1)];
            test::KeyUp(key);
            held.removeOne(key);
            ++figures.keyReleases;
            return;
        }
        const QString key = SOAK_KEYS[Uniform(0, static_cast<int>(SOAK_KEYS.size()) - 1)];
        if (held.contains(key)) return;
        test::KeyDown(key);
        held.append(key);
        ++figures.keyPresses;
    }

    // F or Esc held for a few frames on the launcher, or a click on the Full Screen button.
    void RequestFullScreenSwitch() {
        const bool before = FullScreen();
        ++figures.fullScreenRequests;
        switch (Uniform(0, 2)) {
        case 0:
            HoldKey("f");
            break;
        case 1:
            HoldKey("Escape");
            break;
        default:
            test::Click(ButtonCentre(launcher.geometry, 2, 3, 69, 23));
            break;
        }
        QThread::msleep(500);
        if (FullScreen() != before) ++figures.fullScreenSwitches;
    }

    // The focus goes to the other program, the launcher or the full-screen window, the pointer
    // somewhere on the screen.
    void MoveFocus() {
        test::MoveMouse(QPoint(Uniform(0, screen.width() - 1), Uniform(0, screen.height() - 1)));
        const std::vector<DesktopWindow> others = test::VisibleWindows(0, "^Event Tester$");
        const int target = Uniform(0, 2);
        if (target == 0 && !others.empty()) {
            test::FocusWindow(others.front().id);
        } else if (target == 1) {
            test::FocusWindow(launcher.id);
        } else {
            for (const DesktopWindow& window : test::VisibleWindows(game.processId())) {
                if (window.id != launcher.id) {
                    test::FocusWindow(window.id);
                    break;
                }
            }
        }
        ++figures.focusChanges;
    }

    // The "Direct 3D Device" button, a few keys inside the dialog, then Esc or Cancel.
    void OpenAndCancelSettings() {
        if (!ReturnToLauncher()) return;
        test::Click(ButtonCentre(launcher.geometry, 172, 3, 64, 23));
        DesktopWindow dialog;
        if (!test::WaitFor([&] { return !(dialog = Window("^Direct3D Settings$")).id.isEmpty(); }, WINDOW_TIMEOUT_MS)) {
            ADD_FAILURE() << "the settings dialog did not open";
            return;
        }
        ++figures.settingsDialogs;
        test::FocusWindow(dialog.id);
        for (int keys = Uniform(0, 3); keys > 0; --keys) HoldKey(DIALOG_KEYS[Uniform(0, static_cast<int>(DIALOG_KEYS.size()) - 1)]);
        const bool escape = Uniform(0, 1) == 0;
        const auto cancel = [&] {
            if (escape) {
                test::FocusWindow(dialog.id);
                HoldKey("Escape");
            } else {
                test::Click(dialog.geometry.topLeft() + DialogUnits::Map(152, 286, 50, 14).center());
            }
        };
        Close([this] { return !Window("^Direct3D Settings$").id.isEmpty(); }, cancel, "the settings dialog");
    }

    // The About button, then a click on the box, Enter or Esc.
    void OpenAndCloseAbout() {
        if (!ReturnToLauncher()) return;
        test::Click(ButtonCentre(launcher.geometry, 313, 3, 28, 23));
        DesktopWindow box;
        if (!test::WaitFor([&] { return !(box = AboutBox()).id.isEmpty(); }, WINDOW_TIMEOUT_MS)) {
            ADD_FAILURE() << "the About box did not open";
            return;
        }
        ++figures.aboutBoxes;
        QThread::msleep(Uniform(100, 1000));
        const bool click = Uniform(0, 2) == 0;
        const QString key = Uniform(0, 1) == 0 ? "Return" : "Escape";
        const auto close = [&] {
            if (click) {
                test::Click(box.geometry.center());
            } else {
                test::FocusWindow(box.id);
                HoldKey(key);
            }
        };
        Close([this] { return !AboutBox().id.isEmpty(); }, close, "the About box");
    }

    // Tries the closing action until the window is gone; a window that stays is a failure.
    void Close(const std::function<bool()>& open, const std::function<void()>& action, const char* what) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            action();
            if (test::WaitFor([&] { return !open(); }, 3000)) return;
        }
        ADD_FAILURE() << what << " does not close";
    }

    // Back to the windowed launcher, holding Esc on it as often as it takes. Held keys go up
    // first: F held down would take the launcher back to full screen at every frame.
    bool ReturnToLauncher() {
        for (const QString& key : held) test::KeyUp(key);
        figures.keyReleases += held.size();
        held.clear();
        for (int attempt = 0; attempt < 10; ++attempt) {
            // In full screen the launcher is hidden: Esc goes to the full-screen window, which
            // may have lost the focus to the other program.
            const DesktopWindow fullScreen = FullScreenWindow();
            test::FocusWindow(fullScreen.id.isEmpty() ? launcher.id : fullScreen.id);
            if (fullScreen.id.isEmpty()) return true;
            HoldKey("Escape");
            if (test::WaitFor([this] { return !FullScreen(); }, 3000)) {
                ++figures.fullScreenSwitches;
                return true;
            }
        }
        ADD_FAILURE() << "full screen cannot be left";
        return false;
    }

    // Long enough for a frame to see the key down, however slowly the frames come.
    void HoldKey(const QString& key) {
        test::KeyDown(key);
        QThread::msleep(400);
        test::KeyUp(key);
    }

    test::SanitizedProgram& program;
    QProcess& game;
    const unsigned seed;
    unsigned actions = 0;
    std::mt19937 random;
    QSize screen;
    DesktopWindow launcher;
    QProcess bystander;
    QStringList held;
    SoakFigures figures;
};

// Resident memory of the settled program: the median of five readings a second apart, since a
// single reading catches frame-to-frame churn of the allocator and the software driver.
long SettledResidentKilobytes(const QProcess& game) {
    std::vector<long> readings;
    for (int reading = 0; reading < 5; ++reading) {
        if (reading > 0) QThread::msleep(1000);
        readings.push_back(test::ResidentKilobytes(std::to_string(game.processId())));
    }
    std::nth_element(readings.begin(), readings.begin() + 2, readings.end());
    return readings[2];
}

TEST(ProgramSoakTest, RandomUseForAWhile) {
    const double seconds = test::SoakSeconds();
    const std::optional<unsigned> seed = test::SoakSeed();
    ASSERT_TRUE(seed) << "TAMRIX_SOAK_SEED is a number from 0 to 4294967295";
    const std::string replay = "TAMRIX_SOAK_SEED=" + std::to_string(*seed) + " TAMRIX_SOAK_SECONDS=" +
                               QString::number(seconds).toStdString() + " ctest --test-dir " TAMRIX_BUILD_FOLDER
                               " -R robustness_program_soak_tests --output-on-failure";
    std::printf("Soak of the program for %.0f s, seed %u; replay with: %s\n", seconds, *seed, replay.c_str());
    SCOPED_TRACE("replay this run with: " + replay);
    test::TempDir work;
    test::SanitizedProgram program(work.Path());
    ASSERT_TRUE(program.Start());
    QProcess& game = program.Process();
    ProgramDriver driver(program, *seed);
    ASSERT_TRUE(driver.FindLauncher()) << "the launcher did not appear\n" << program.Logs().toStdString();
    driver.StartBystander();
    driver.OneOfEach();

    // Memory is compared from the end of the first minute (or half the run, if shorter).
    const double baselineAt = std::min(60.0, seconds / 2);
    QElapsedTimer clock;
    clock.start();
    qint64 nextReport = 0;
    SoakFigures& figures = driver.Figures();
    while (driver.Alive() && clock.elapsed() < seconds * 1000) {
        if (figures.firstMinuteKb < 0 && clock.elapsed() >= baselineAt * 1000) {
            EXPECT_TRUE(driver.Settle()) << "the launcher alone is open after " << clock.elapsed() << " ms";
            figures.firstMinuteKb = SettledResidentKilobytes(game);
            std::printf("Resident after %.0f s: %ld kB\n", clock.elapsed() / 1000.0, figures.firstMinuteKb);
        }
        if (clock.elapsed() >= nextReport) {
            std::printf("Resident at %.0f s: %ld kB\n", clock.elapsed() / 1000.0,
                        test::ResidentKilobytes(std::to_string(game.processId())));
            std::fflush(stdout);
            nextReport += 60000;
        }
        driver.Step();
    }
    ASSERT_TRUE(driver.Alive()) << "the program ended during the soak with status " << game.exitCode() << "\n"
                                << program.Logs().toStdString();
    EXPECT_TRUE(driver.Settle()) << "the launcher alone is open at the end";
    figures.endKb = SettledResidentKilobytes(game);
    driver.StopBystander();

    std::printf("%u actions. Keys pressed %ld, released %ld; full-screen requests %ld, switches %ld; settings dialogs %ld, "
                "About boxes %ld; focus changes %ld; resident %ld kB after the first minute, %ld kB at the end\n",
                driver.Actions(), figures.keyPresses, figures.keyReleases, figures.fullScreenRequests, figures.fullScreenSwitches,
                figures.settingsDialogs, figures.aboutBoxes, figures.focusChanges, figures.firstMinuteKb, figures.endKb);
    EXPECT_GT(figures.settingsDialogs, 0);
    EXPECT_GT(figures.aboutBoxes, 0);
    EXPECT_GT(figures.fullScreenSwitches, 0);
    ASSERT_GT(figures.firstMinuteKb, 0);
    EXPECT_LT(figures.endKb - figures.firstMinuteKb, RESIDENT_GROWTH_LIMIT_KB);

    ASSERT_TRUE(driver.Quit()) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << program.Logs().toStdString();
    EXPECT_TRUE(program.Reports().isEmpty()) << program.ReportsMessage();

    // A whole record: 992 bytes, with the defaults of a first run in place.
    const std::filesystem::path stored = work.Path() / "config" / "Norvanta" / "Tamrix" / "Settings";
    std::ifstream file(stored, std::ios::binary);
    const std::string record((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(record.size(), 992u);
    EXPECT_EQ(record.substr(260, 10), std::string("127.0.0.1\0", 10));
    EXPECT_EQ(record.substr(388, 2), std::string("\xA0\x0F", 2)) << "port 4000";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stored.parent_path()), {}), 1)
        << "nothing beside the record";
}

}  // namespace
}  // namespace tamrix
