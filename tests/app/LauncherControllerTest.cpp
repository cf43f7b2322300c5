// The launcher with a game controller plugged in: the pad's keys join the keyboard's in row 0 of
// the key table, and its north and east buttons switch full screen as F and Esc do. Held Start
// hands the pad to the launcher's buttons and the dialogs they open, walked with the pad alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <linux/input-event-codes.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/AboutBox.h"
#include "app/IconButton.h"
#include "app/LauncherDialog.h"
#include "app/ProgramOptions.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
#include "frame/DeviceSettingsDialog.h"
#include "options/OptionsDialog.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"
#include "tests/app/QtTestApplication.h"
#include "tests/frame/FakeGraphicsDriver.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/support/controller/VirtualController.h"

namespace tamrix {
namespace {

class LauncherControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        launcher = std::make_unique<LauncherDialog>(settings, reporter, [](RenderDevice&) { return new SceneNode; }, options);
        launcher->Initialize({[this] { return now; }, [this](std::chrono::milliseconds step) { now += step; }},
                             [] { return FakeGraphicsDriver::Typical(); });
        launcher->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
        // Plugged in after the launcher started: the frame picks it up as it runs.
        pad.emplace();
    }

    // Idle passes until done holds; false when it never does.
    bool StepUntil(const std::function<bool()>& done) {
        for (int pass = 0; pass < 200 && !done(); ++pass) {
            launcher->IdleStep();
            QTest::qWait(1);
        }
        return done();
    }

    // Frames and events until done holds, within a deadline a loaded machine keeps; a modal box
    // stops the frames and runs the events itself.
    bool WaitUntil(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(30000);
        while (!done() && !deadline.hasExpired()) {
            launcher->IdleStep();
            QTest::qWait(5);
        }
        return done();
    }

    bool PadHolds(int key) const {
        const std::vector<int>& keys = launcher->PadNavigator().PadKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    // Presses button (which the pad reports as key) until done holds, then lets it go and waits
    // until the pad is read without it, so that the next press is a press again.
    bool Tap(SDL_GameControllerButton button, int key, const std::function<bool()>& done) {
        pad->SetButton(button, true);
        const bool happened = WaitUntil(done);
        pad->SetButton(button, false);
        EXPECT_TRUE(WaitUntil([&] { return !PadHolds(key); }));
        return happened;
    }

    // Moves the focus in window with the d-pad until target has it; false when it never does.
    bool WalkTo(const QWidget& window, const QWidget* target) {
        for (int step = 0; step < 40 && window.focusWidget() != target; ++step) {
            const QWidget* before = window.focusWidget();
            Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_DOWN, [&] { return window.focusWidget() != before; });
        }
        return window.focusWidget() == target;
    }

    bool HoldStartUntilNavigating() {
        return Tap(SDL_CONTROLLER_BUTTON_START, KEY_ENTER, [&] { return launcher->PadNavigator().IsNavigating(); });
    }

    IconButton* Button(const char* name) const { return launcher->findChild<IconButton*>(name); }

    // Runs script inside the event loop of the next modal box, once it is open and the pad's
    // buttons that opened it are let go.
    void OnModalBox(std::function<void(QWidget&)> script) {
        modalWatch.setInterval(10);
        QObject::disconnect(&modalWatch, nullptr, nullptr, nullptr);
        QObject::connect(&modalWatch, &QTimer::timeout, [this, script = std::move(script)] {
            if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box->isVisible()) {
                modalWatch.stop();
                pad->Rest();
                ASSERT_TRUE(WaitUntil([&] { return launcher->PadNavigator().PadKeys().empty(); }));
                script(*box);
                // A failed script leaves the box open; closing it lets the test go on.
                if (auto* dialog = qobject_cast<QDialog*>(box); dialog != nullptr && dialog->isVisible()) {
                    ADD_FAILURE() << "the box stayed open";
                    dialog->reject();
                }
            }
        });
        modalWatch.start();
    }

    std::chrono::milliseconds now{0};
    QTimer modalWatch;
    SettingsRecord settings;
    RecordingReporter reporter;
    ProgramOptions options;
    std::unique_ptr<LauncherDialog> launcher;
    std::optional<VirtualController> pad;
};

TEST_F(LauncherControllerTest, PadKeysReachRowZeroOfTheKeyTable) {
    const auto down = [](std::uint8_t key) { return InputStateTable::Instance().IsDown(0, key); };
    pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    pad->SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    EXPECT_TRUE(StepUntil([&] { return down(DIK_SPACE) && down(DIK_D); }));

    pad->Unplug();
    EXPECT_TRUE(StepUntil([&] { return !down(DIK_SPACE) && !down(DIK_D); }));
}

TEST_F(LauncherControllerTest, NorthButtonEntersFullScreenAndEastLeavesIt) {
    pad->SetButton(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(StepUntil([&] { return !launcher->IsWindowed(); }));
    pad->SetButton(SDL_CONTROLLER_BUTTON_Y, false);

    pad->SetButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(StepUntil([&] { return launcher->IsWindowed(); }));
    EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(LauncherControllerTest, HeldStartHandsThePadToTheButtonsAndEastHandsItBack) {
    const auto down = [](std::uint8_t key) { return InputStateTable::Instance().IsDown(0, key); };
    IconButton* fullScreen = Button(LauncherDialog::CONTROL_FULL_SCREEN);
    IconButton* device = Button(LauncherDialog::CONTROL_DEVICE);
    IconButton* about = Button(LauncherDialog::CONTROL_ABOUT);

    ASSERT_TRUE(HoldStartUntilNavigating()) << "holding Start reaches the launcher's buttons";
    EXPECT_TRUE(WaitUntil([&] { return fullScreen->ShowsFocusFrame(); })) << "the first button shows the focus";
    EXPECT_FALSE(down(DIK_RETURN));

    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT, [&] { return device->ShowsFocusFrame(); }));
    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_LEFT, [&] { return fullScreen->ShowsFocusFrame(); }));
    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_UP, [&] { return about->ShowsFocusFrame(); }))
        << "the focus wraps round the buttons";
    // The stick moves the focus as the d-pad does, and the ball stays where it is.
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    EXPECT_TRUE(WaitUntil([&] { return fullScreen->ShowsFocusFrame(); }));
    EXPECT_FALSE(down(DIK_DOWN));
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    EXPECT_TRUE(WaitUntil([&] { return !PadHolds(KEY_DOWN); }));

    pad->SetButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(WaitUntil([&] { return !launcher->PadNavigator().IsNavigating(); })) << "east goes back to the game";
    EXPECT_FALSE(fullScreen->ShowsFocusFrame());
    for (int frame = 0; frame < 5; ++frame) launcher->IdleStep();
    EXPECT_FALSE(down(DIK_ESCAPE)) << "the east press that ended the walk is not the game's";
    pad->SetButton(SDL_CONTROLLER_BUTTON_B, false);
    pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(WaitUntil([&] { return down(DIK_SPACE); })) << "the pad plays again";
    EXPECT_TRUE(launcher->IsWindowed());
}

TEST_F(LauncherControllerTest, HeldStartInFullScreenComesBackToTheButtons) {
    ASSERT_TRUE(Tap(SDL_CONTROLLER_BUTTON_Y, KEY_F, [&] { return !launcher->IsWindowed(); }));
    ASSERT_TRUE(HoldStartUntilNavigating());
    EXPECT_TRUE(launcher->IsWindowed());
    // South on the Full Screen button plays full screen again, and the pad with it.
    EXPECT_TRUE(WaitUntil([&] { return Button(LauncherDialog::CONTROL_FULL_SCREEN)->hasFocus(); }));
    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return !launcher->IsWindowed(); }));
    EXPECT_TRUE(WaitUntil([&] { return !launcher->PadNavigator().IsNavigating(); }));
    EXPECT_TRUE(reporter.boxes.empty());
}

// The settings dialog walked with the pad: the focus runs down its lists, a list opens on south
// and closes on east, right chooses Fullscreen, and OK confirms it; the launcher's buttons keep
// the pad afterwards.
TEST_F(LauncherControllerTest, PadWalksTheSettingsDialog) {
    ASSERT_TRUE(HoldStartUntilNavigating());
    IconButton* device = Button(LauncherDialog::CONTROL_DEVICE);
    ASSERT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT, [&] { return device->hasFocus(); }));

    bool walked = false;
    OnModalBox([&](QWidget& box) {
        auto* dialog = dynamic_cast<DeviceSettingsDialog*>(&box);
        ASSERT_NE(dialog, nullptr) << "the settings dialog opened";
        QComboBox* adapter = dialog->Combo(DeviceSettingsDialog::ID_ADAPTER);
        ASSERT_TRUE(WaitUntil([&] { return box.focusWidget() == adapter; }));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_DOWN, [&] { return box.focusWidget() != adapter; }));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_UP, [&] { return box.focusWidget() == adapter; }));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return QApplication::activePopupWidget() != nullptr; }))
            << "south opens the list";
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_B, KEY_ESC, [&] { return QApplication::activePopupWidget() == nullptr; }))
            << "east closes the list, not the dialog";
        ASSERT_TRUE(dialog->isVisible());

        // Tab stops at the chosen option of a group; right chooses the next one.
        ASSERT_TRUE(WalkTo(box, dialog->WindowedButton()));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT, [&] { return dialog->FullScreenButton()->isChecked(); }));
        EXPECT_EQ(box.focusWidget(), dialog->FullScreenButton());
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        const auto ok = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == "OK"; });
        ASSERT_NE(ok, buttons.end());
        ASSERT_TRUE(WalkTo(box, *ok));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return !dialog->isVisible(); }));
        walked = true;
    });
    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return walked; }));
    EXPECT_TRUE(WaitUntil([&] { return settings.DeviceSettingsValid(); })) << "OK stored the choice";
    EXPECT_TRUE(launcher->PadNavigator().IsNavigating());
    EXPECT_TRUE(reporter.boxes.empty());
}

// The Options dialog walked with the pad: the ghost's box unticked with south, OK pressed.
TEST_F(LauncherControllerTest, PadChangesAnOptionAndConfirmsIt) {
    ASSERT_TRUE(options.Current().ghostShown);
    ASSERT_TRUE(HoldStartUntilNavigating());
    IconButton* optionsButton = Button(LauncherDialog::CONTROL_OPTIONS);
    ASSERT_TRUE(WalkTo(*launcher, optionsButton));

    bool walked = false;
    OnModalBox([&](QWidget& box) {
        ASSERT_NE(qobject_cast<OptionsDialog*>(&box), nullptr) << "the Options dialog opened";
        auto* ghost = box.findChild<QCheckBox*>("ghost");
        ASSERT_NE(ghost, nullptr);
        ASSERT_TRUE(WalkTo(box, ghost));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return !ghost->isChecked(); }));
        auto* buttons = box.findChild<QDialogButtonBox*>("buttons");
        ASSERT_NE(buttons, nullptr);
        ASSERT_TRUE(WalkTo(box, buttons->button(QDialogButtonBox::Ok)));
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return !box.isVisible(); }));
        walked = true;
    });
    EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return walked; }));
    EXPECT_TRUE(WaitUntil([&] { return !options.Current().ghostShown; })) << "OK kept the unticked box";
}

TEST_F(LauncherControllerTest, PadClosesTheAboutBoxWithSouthOrEast) {
    ASSERT_TRUE(HoldStartUntilNavigating());
    IconButton* about = Button(LauncherDialog::CONTROL_ABOUT);
    ASSERT_TRUE(Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_LEFT, [&] { return about->hasFocus(); }));
    for (const auto& [button, key] : {std::pair{SDL_CONTROLLER_BUTTON_A, KEY_SPACE}, std::pair{SDL_CONTROLLER_BUTTON_B, KEY_ESC}}) {
        bool closed = false;
        OnModalBox([&, button = button, key = key](QWidget& box) {
            EXPECT_NE(qobject_cast<AboutBox*>(&box), nullptr);
            closed = Tap(button, key, [&] { return !box.isVisible(); });
        });
        EXPECT_TRUE(Tap(SDL_CONTROLLER_BUTTON_A, KEY_SPACE, [&] { return closed; }));
    }
}

}  // namespace
}  // namespace tamrix
