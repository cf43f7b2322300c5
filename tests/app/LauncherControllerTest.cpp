// The launcher with a game controller plugged in: the pad's keys join the keyboard's in row 0 of
// the key table, and its north and east buttons switch full screen as F and Esc do.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <optional>

#include "app/LauncherDialog.h"
#include "app/ProgramOptions.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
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

    std::chrono::milliseconds now{0};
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

}  // namespace
}  // namespace tamrix
