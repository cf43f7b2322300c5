// The HUD: digit selection, the clock, the heartbeat and the two endings.
#include <gtest/gtest.h>

#include "game/Hud.h"
#include "overlay/OverlayClip.h"
#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/SoundNode.h"
#include "tests/game/GameFixtures.h"

namespace tamrix {
namespace {

// The four clock digits are two of minutes and two of seconds. Rounding up comes before the split,
// so 59.5 becomes 60 and reads 01:00, while a whole value such as 7.0 stays as it is. Scores keep
// their leading zeros: 7 reads 007.
TEST(HudDigits, ClockRoundsUpToWholeSecondsAndScoreShowsThreeDigits) {
    const std::pair<float, std::array<int, 4>> times[] = {
        {479.2f, {0, 8, 0, 0}}, {59.5f, {0, 1, 0, 0}}, {0.0f, {0, 0, 0, 0}}, {7.0f, {0, 0, 0, 7}}, {125.0f, {0, 2, 0, 5}}};
    for (const auto& [time, digits] : times) EXPECT_EQ(TimeDigits(time), digits) << time;
    const std::pair<int, std::array<int, 3>> scores[] = {{7, {0, 0, 7}}, {200, {2, 0, 0}}, {149, {1, 4, 9}}};
    for (const auto& [count, digits] : scores) EXPECT_EQ(ScoreDigits(count), digits) << count;
}

class HudTest : public ::testing::Test {
protected:
    // The comma expression writes the game data into the folder before the working directory is
    // built from its path. That relies on folder being declared before directory, since members
    // are initialised in declaration order. The HUD is made last, once the audio it receives is
    // initialised, and is destroyed first.
    HudTest() : directory((test::WriteGameData(folder, {}), folder.Path())) {
        audio.InitializeLoopback(44100);
        hud = std::make_unique<Hud>(device, &audio);
    }

    static bool Playing(SoundNode* sound) { return sound->Segment()->IsPlaying(); }

    test::TempDir folder;
    test::ScopedWorkingDirectory directory;
    RecordingRenderDevice device;
    MusicManager audio;
    std::unique_ptr<Hud> hud;
};

TEST_F(HudTest, LosesWhenTheClockRunsOutShortOfTheTarget) {
    hud->Update(0.02f);
    EXPECT_FALSE(hud->ended);
    EXPECT_FALSE(hud->scoreDigits[0]->IsStopped()) << "the digits start on the first update";
    // One jewel short of the 150 that win, so only the clock can decide this update.
    hud->jewelCount = 149;
    hud->timeLeft = 0.01f;
    hud->Update(0.02f);
    // The step is longer than the time left (0.01 - 0.02), so the exact zero shows that the clock
    // is clamped.
    EXPECT_EQ(hud->timeLeft, 0.0f);
    EXPECT_TRUE(hud->ended);
    EXPECT_FALSE(hud->gameOver->IsStopped());
    EXPECT_TRUE(Playing(hud->gameOverSound));
    EXPECT_TRUE(hud->youWin->IsStopped());
}

TEST_F(HudTest, TheFrameThatReachesTheTargetFreezesTheClockAndStartsTheWinOnce) {
    hud->jewelCount = 149;
    hud->timeLeft = 20.0f;
    hud->Update(0.5f);
    EXPECT_TRUE(hud->heartbeatOn);
    EXPECT_TRUE(Playing(hud->heartBeatSound));
    EXPECT_FALSE(hud->ended);
    hud->jewelCount = 150;
    hud->Update(0.5f);
    // The clock stays at the 19.5 left by the first update instead of dropping to 19.0: reaching
    // the target is noticed before the frame's time is taken off.
    EXPECT_EQ(hud->timeLeft, 19.5f);
    EXPECT_FALSE(hud->heartbeatOn);
    EXPECT_FALSE(Playing(hud->heartBeatSound));
    EXPECT_TRUE(hud->ended);
    EXPECT_FALSE(hud->youWin->IsStopped());
    hud->Update(0.5f);
    // A further update after the win must not start the sound again, so there is still a single
    // instance.
    EXPECT_EQ(hud->youWinSound->Segment()->InstanceCount(), 1);
    EXPECT_TRUE(hud->gameOver->IsStopped());
}

TEST_F(HudTest, AFallLosesButTheClockAndHeartbeatRunOnAndLaterWinShowsBothEndings) {
    hud->timeLeft = 10.0f;
    hud->ballFell = true;
    hud->jewelCount = 10;
    hud->Update(0.1f);
    EXPECT_TRUE(hud->ended);
    EXPECT_FALSE(hud->gameOver->IsStopped());
    hud->Update(1.0f);
    // 10.0 - 0.1 - 1.0: the update with the fall and the one after it both count.
    EXPECT_FLOAT_EQ(hud->timeLeft, 8.9f);
    EXPECT_TRUE(hud->heartbeatOn);
    hud->jewelCount = 150;
    hud->Update(0.1f);
    EXPECT_FALSE(hud->youWin->IsStopped());
    EXPECT_FALSE(hud->gameOver->IsStopped());
}

TEST_F(HudTest, ResetFadesTheEndingOutAndRestoresTheClock) {
    hud->jewelCount = 150;
    hud->Update(0.1f);
    ASSERT_FALSE(hud->youWin->IsStopped());
    hud->Reset();
    // Stopped does not mean invisible: no update has run since the reset, so the clip still has
    // some alpha left to fade.
    EXPECT_TRUE(hud->youWin->IsStopped());
    EXPECT_GT(hud->youWin->Alpha(), 0.0f) << "it fades out";
    EXPECT_FALSE(Playing(hud->youWinSound));
    EXPECT_EQ(hud->jewelCount, 0);
    EXPECT_EQ(hud->timeLeft, HUD_START_TIME);
}

TEST_F(HudTest, RenderDrawsTwelveDigitsAtTheirPlaces) {
    hud->jewelCount = 7;
    hud->Update(1.0f);
    // Drops earlier records so that the places below come from this one Render.
    device.ClearDraws();
    hud->Render();
    std::vector<float> xs;
    for (const DrawRecord& draw : device.Draws()) {
        const float x = draw.state.world(3, 0);
        // Successive draws at the same x count as one place, so the list does not depend on how
        // many draws a digit takes.
        if (xs.empty() || xs.back() != x) xs.push_back(x);
    }
    const std::vector<float> expected = {-370, -345, -319, -283, -247, -221, -195, 250, 276, 312, 338, 364};
    EXPECT_EQ(xs, expected);
}

// Time running low is seen as well as heard: the clock blinks with the heartbeat, going dark just
// before each second turns over, and stays lit once the game is won or the time is up.
TEST_F(HudTest, TheClockBlinksWhileTimeRunsLow) {
    // The clock is dark at fractions of .2 and below and lit from .4 up, but only when time is
    // low: 30.2 is still lit, 29.2 is not. The last two cases have fractions that would be dark,
    // yet stay lit because the time is up or the game is won.
    const struct {
        float timeLeft;
        int jewels;
        bool clockShown;
    } cases[] = {
        {31.1f, 0, true},    {30.2f, 0, true}, {29.5f, 0, true}, {29.2f, 0, false}, {5.05f, 0, false},
        {5.4f, 0, true},     {0.0f, 0, true},  {20.1f, 150, true},
    };
    hud->Update(0.0f);  // starts the digits' clips
    for (const auto& c : cases) {
        hud->jewelCount = c.jewels;
        hud->timeLeft = c.timeLeft;
        EXPECT_EQ(hud->ClockShown(), c.clockShown) << c.timeLeft << " s, " << c.jewels << " jewels";
        device.ClearDraws();
        hud->Render();
        std::size_t clockDraws = 0;
        // Everything drawn right of the centre belongs to the clock; the score is on the left, at
        // negative x.
        for (const DrawRecord& draw : device.Draws()) clockDraws += draw.state.world(3, 0) > 0.0f ? 1 : 0;
        EXPECT_EQ(clockDraws > 0, c.clockShown) << c.timeLeft << " s, " << c.jewels << " jewels";
    }
}

}  // namespace
}  // namespace tamrix
