// The game's sounds mixed on a loopback output at the game's own volumes, from the Data folder
// the build writes: the loudest moments of play stay below full scale, and a pile of jewel picks
// in one frame is held at full scale instead of clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Ball.h"
#include "game/Hud.h"
#include "game/World.h"
#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/input/DirectInputKeys.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

constexpr std::int32_t RATE = 44100;
// The largest magnitude a 16-bit output holds; a sample at or beyond it is clipped there.
constexpr float FULL_SCALE_16 = 32767.0f / 32768.0f;
// The ball's top speed and the hardest impact the game gives its sounds.
constexpr float TOP_SPEED = 30.0f;
constexpr float HARDEST_IMPACT = 100.0f;

struct MixLevels {
    float peak = 0.0f;
    std::int64_t clipped = 0;
    double squares = 0.0;
    std::int64_t samples = 0;

    double RmsDecibels() const { return 10.0 * std::log10(squares / static_cast<double>(samples)); }
};

void Render(MusicManager& audio, double seconds, MixLevels& levels) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * RATE));
    std::vector<float> out(frames * 2);
    ASSERT_TRUE(audio.RenderFrames(out.data(), frames));
    for (float sample : out) {
        levels.peak = std::max(levels.peak, std::fabs(sample));
        levels.clipped += std::fabs(sample) >= FULL_SCALE_16 ? 1 : 0;
        levels.squares += static_cast<double>(sample) * sample;
    }
    levels.samples += static_cast<std::int64_t>(out.size());
}

void Print(const char* what, const MixLevels& levels) {
    std::printf("%s: peak %.3f (%.1f dBFS), RMS %.1f dBFS, %lld samples at full scale\n", what, levels.peak,
                20.0 * std::log10(levels.peak), levels.RmsDecibels(), static_cast<long long>(levels.clipped));
}

class SoundMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(TAMRIX_BUILD_DIR);
        ASSERT_EQ(audio.InitializeLoopback(RATE), AUDIO_OK);
        music = Load("Data\\Music.wav", AUDIO_VOLUME_MAX, true);
        roll = Load("Data\\Roll.wav", RollVolume(TOP_SPEED), true);
        hit = Load("Data\\Hit.wav", HitVolume(HARDEST_IMPACT), false);
        jewel = Load("Data\\Jewel.wav", WORLD_JEWEL_SOUND_VOLUME, false);
        ASSERT_TRUE(music && roll && hit && jewel);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    std::unique_ptr<SoundSegment> Load(const char* name, std::int32_t volume, bool loop) {
        std::unique_ptr<SoundSegment> segment = audio.LoadSegment(name, true);
        if (!segment) return nullptr;
        if (loop) segment->SetRepeatForever();
        segment->SetVolume(volume, 0);
        return segment;
    }

    std::filesystem::path previous;
    MusicManager audio;
    std::unique_ptr<SoundSegment> music, roll, hit, jewel;
};

TEST_F(SoundMixTest, MusicRollAtTopSpeedHitAndJewelPicksStayBelowFullScale) {
    music->Play();
    roll->Play();
    MixLevels levels;
    // Every two seconds over the whole music loop, at 60 frames per second: the hardest hit,
    // jewel picks on four successive frames, then a pick every fifth frame for the rest of a
    // second, as a line of jewels is collected at top speed.
    constexpr double FRAME = 1.0 / 60.0;
    for (int round = 0; round < 16; ++round) {
        Render(audio, 0.5, levels);
        hit->Play();
        for (int frame = 0; frame < 60; ++frame) {
            if (frame < 4 || frame % 5 == 0) jewel->Play();
            Render(audio, FRAME, levels);
        }
        Render(audio, 0.5, levels);
    }
    Print("music, roll at top speed, hardest hits, runs of jewel picks", levels);
    EXPECT_LT(levels.peak, 0.99f);
    EXPECT_EQ(levels.clipped, 0);
}

TEST_F(SoundMixTest, JewelsPickedInOneFrameAreHeldAtFullScale) {
    // The jewel attraction brings dozens of jewels to the ball at once: their sounds start on
    // the same sample and add up in step, far beyond what any level could leave room for.
    music->Play();
    roll->Play();
    hit->Play();
    for (int pick = 0; pick < 40; ++pick) jewel->Play();
    MixLevels levels;
    Render(audio, 1.0, levels);
    Print("music, roll, hit and 40 picks in one frame", levels);
    EXPECT_GT(levels.peak, 0.5f) << "the picks are heard";
    EXPECT_LE(levels.peak, 1.0f);
}

TEST(SoundMixPlayTest, RollingThroughTheFirstLineOfJewels) {
    // Up from the start for three seconds with one jump, the level's audio rendered frame by frame.
    GameHarness game(TAMRIX_BUILD_DIR);
    MusicManager* audio = game.Level().Audio();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->GetOutput(), MusicManager::Output::LOOPBACK);
    constexpr float FRAME = 1.0f / 60.0f;
    MixLevels levels;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const bool up = frame >= 60 && frame < 4 * 60;
        const bool jump = frame >= 150 && frame < 155;
        KeyRow keys = up ? KeysDown({DIK_UP}) : KeyRow{};
        if (jump) keys[DIK_SPACE] = KEY_DOWN_BIT;
        game.Frame(FRAME, keys, false);
        Render(*audio, FRAME, levels);
    }
    const std::int32_t picked = game.Level().GetHud()->jewelCount;
    std::printf("%d jewels picked; ", picked);
    Print("five seconds of play", levels);
    EXPECT_GE(picked, 3) << "holding Up from the start rolls the ball through a line of jewels";
    EXPECT_LT(levels.peak, 0.99f);
    EXPECT_EQ(levels.clipped, 0);
}

}  // namespace
}  // namespace tamrix
