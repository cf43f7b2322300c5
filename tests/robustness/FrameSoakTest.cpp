// The generated level played at random inside the application frame on a scripted driver for a
// long stretch of game time (120 s by default, TAMRIX_SOAK_SECONDS for more), with full-screen
// toggles (by the launcher's F and Esc keys and directly), window resizes and lost devices mixed
// in: a reset keeps the level playing, a rebuild starts a new one, and nothing breaks the game's
// rules or makes the frame report an error. Resident memory is printed for a look at its growth.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "game/LauncherScene.h"
#include "game/GameLevel.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"
#include "scene/LauncherKeys.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/robustness/RandomPlay.h"
#include "tests/robustness/SoakSupport.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// The launcher's device work on the test frame's fake windows: the level under the launcher's
// scene, keys given by the test in place of the keyboard.
class LevelFrame : public TestFrame {
public:
    using TestFrame::TestFrame;
    ~LevelFrame() override { InputStateTable::Instance().Clear(); }

    // The keys the next frame reads, launcher keys included.
    void SetKeys(const KeyRow& row) { keys = row; }
    GameLevel* Level() const { return level; }
    double GameTime() const { return gameTime; }
    int LevelsMade() const { return levelsMade; }
    int Restores() const { return restores; }
    int KeyToggles() const { return keyToggles; }

protected:
    Result OnCreateDevice() override {
        // Draws are counted, not kept: a long run would otherwise hold every frame's vertices.
        static_cast<RecordingRenderDevice*>(Device())->SetRecording(false);
        scene.CreateDeviceObjects(*Device(), [this](RenderDevice& levelDevice) {
            level = new GameLevel(&levelDevice, LevelAudio::SILENT);
            ++levelsMade;
            return level;
        });
        return level != nullptr ? RESULT_OK : ERR_FAIL;
    }
    Result OnDeviceRestored() override {
        scene.RestoreDeviceObjects(*Device(), BackBufferDesc());
        ++restores;
        return RESULT_OK;
    }
    Result UpdateFrame() override {
        RunLauncherKeys(keys.data(), {[this] { Toggle(false); }, [this] { Toggle(true); }, {}});
        InputStateTable::Instance().SetRow(0, keys.data());
        scene.Update(ElapsedTime());
        gameTime += previousStep;
        return RESULT_OK;
    }
    Result RenderFrame() override {
        scene.Render(*Device());
        return RESULT_OK;
    }
    Result OnDeviceLost() override {
        scene.InvalidateDeviceObjects();
        return RESULT_OK;
    }
    Result OnDestroyDevice() override {
        scene.DestroyDeviceObjects();
        level = nullptr;
        return RESULT_OK;
    }

private:
    // As the launcher does: a request for the mode in force is ignored.
    void Toggle(bool toFullScreen) {
        if (IsWindowed() != toFullScreen) return;
        ++keyToggles;
        ToggleFullScreen();
    }

    LauncherScene scene;
    GameLevel* level = nullptr;
    KeyRow keys{};
    double gameTime = 0.0;
    int levelsMade = 0;
    int restores = 0;
    int keyToggles = 0;
};

TEST(FrameSoakTest, LevelSurvivesTogglesResetsAndRebuilds) {
    const test::ScopedWorkingDirectory dataFolder(TAMRIX_BUILD_DIR);
    double now = 100.0;
    AppClock clock([&now] { return now; });
    PauseCount pauses(clock);
    RecordingReporter reporter;
    LevelFrame frame(reporter, pauses);
    ASSERT_EQ(frame.Create(FakeGraphicsDriver::Typical()), RESULT_OK);
    ASSERT_NE(frame.Level(), nullptr);

    test::RandomPlay play(4242);
    std::mt19937 random(99);
    const auto oneIn = [&random](unsigned odds) { return random() % odds == 0; };
    const double seconds = test::SoakSeconds();
    RecordingRenderDevice* lostDevice = nullptr;  // a windowed device lost until lostPasses run out
    int lostPasses = 0;
    int directToggles = 0, losses = 0, resizes = 0;
    long residentAfterAMinute = -1;
    while (frame.GameTime() < seconds) {
        auto& device = static_cast<RecordingRenderDevice&>(*frame.Device());
        if (lostDevice != &device) lostDevice = nullptr;
        KeyRow keys = play.NextKeys();
        // F more often than Esc, so most of the soak runs full screen.
        if (oneIn(300)) keys[DIK_F] = KEY_DOWN_BIT;
        if (oneIn(900)) keys[DIK_ESCAPE] = KEY_DOWN_BIT;
        frame.SetKeys(keys);

        if (lostDevice != nullptr) {
            if (--lostPasses == 0) {
                device.SimulateDeviceResettable();
                lostDevice = nullptr;
            }
        } else if (oneIn(1200)) {
            // Same adapter and device type either way: a reset, and the level plays on.
            GameLevel* before = frame.Level();
            ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
            ASSERT_EQ(frame.Level(), before);
            ++directToggles;
        } else if (oneIn(900)) {
            frame.renderView.client = {0, 0, 160 + static_cast<int>(random() % 1120), 120 + static_cast<int>(random() % 900)};
            ASSERT_EQ(frame.CheckWindowSize(), RESULT_OK);
            ++resizes;
        } else if (oneIn(600)) {
            // Windowed, the frame waits for the device and resets it; full screen, it goes back
            // to a window through a new device and a new level.
            device.SimulateDeviceLost();
            lostDevice = &device;
            lostPasses = 1 + static_cast<int>(random() % 30);
            ++losses;
        }

        now += test::RANDOM_PLAY_FRAME_SECONDS;
        frame.IdleStep(false);
        frame.calls.clear();
        ASSERT_TRUE(reporter.boxes.empty()) << reporter.boxes.front().text;
        ASSERT_NE(frame.Device(), nullptr);
        ASSERT_NE(frame.Level(), nullptr);
        ASSERT_TRUE(test::LevelKeepsTheRules(*frame.Level()));
        if (residentAfterAMinute < 0 && frame.GameTime() >= 60.0) residentAfterAMinute = test::ResidentKilobytes();
    }
    EXPECT_GT(frame.KeyToggles(), 0) << "the launcher's keys never toggled full screen";
    EXPECT_GT(frame.LevelsMade(), 1) << "no lost full-screen device rebuilt the level";
    EXPECT_GT(frame.Restores() - frame.LevelsMade(), 0) << "no reset kept a level";
    EXPECT_GT(static_cast<RecordingRenderDevice&>(*frame.Device()).DrawCount(), 0u);
    std::printf("frame soak: %.0f s of game time, %d toggles by key, %d direct, %d resizes, %d lost devices, "
                "%d levels made, %d restores; resident %ld kB after a minute, %ld kB at the end\n",
                frame.GameTime(), frame.KeyToggles(), directToggles, resizes, losses, frame.LevelsMade(),
                frame.Restores(), residentAfterAMinute, test::ResidentKilobytes());
    frame.TearDownDevice();
    EXPECT_TRUE(reporter.boxes.empty());
}

}  // namespace
}  // namespace tamrix
