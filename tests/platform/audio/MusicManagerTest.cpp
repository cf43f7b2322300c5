// Segments heard through a loopback output rendered into memory: mixing, volume, repeats,
// stopping, instances and voices; and the manager without an output or with the silent one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundMix.h"
#include "platform/audio/SoundSegment.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBytes.h"

namespace tamrix {
namespace {

using test::TempDir;

constexpr std::int32_t RATE = 44100;
// The output limiter looks 1 ms ahead, so everything is heard 1 ms late: a render's levels are
// taken from 2 ms in.
constexpr double LIMITER_SETTLE_SECONDS = 0.002;

// Smallest and largest value of each channel over a rendered stretch.
struct Levels {
    float minLeft = 1e9f, maxLeft = -1e9f, minRight = 1e9f, maxRight = -1e9f;
    bool Silent() const { return minLeft == 0.0f && maxLeft == 0.0f && minRight == 0.0f && maxRight == 0.0f; }
};

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(audio.InitializeLoopback(RATE), AUDIO_OK); }
    void TearDown() override { SetSoundMix({}); }

    std::unique_ptr<SoundSegment> Constant(float level, double seconds, std::int32_t rate = RATE) {
        const auto path = dir.Write("sound" + std::to_string(files++) + ".wav", test::ConstantWav(level, seconds, rate));
        auto segment = audio.LoadSegment(path.string(), true);
        EXPECT_NE(segment, nullptr);
        return segment;
    }

    // Renders the given time; returns the levels of its last `tailSeconds` (all of it past the
    // limiter's delay when 0).
    Levels Render(double seconds, double tailSeconds = 0.0) {
        const auto frames = static_cast<std::size_t>(std::lround(seconds * RATE));
        std::vector<float> out(frames * 2);
        EXPECT_TRUE(audio.RenderFrames(out.data(), frames));
        const double measured = tailSeconds > 0.0 ? tailSeconds : seconds - LIMITER_SETTLE_SECONDS;
        const auto tail = static_cast<std::size_t>(measured * RATE);
        Levels levels;
        for (std::size_t i = frames - std::min(tail, frames); i < frames; ++i) {
            levels.minLeft = std::min(levels.minLeft, out[2 * i]);
            levels.maxLeft = std::max(levels.maxLeft, out[2 * i]);
            levels.minRight = std::min(levels.minRight, out[2 * i + 1]);
            levels.maxRight = std::max(levels.maxRight, out[2 * i + 1]);
        }
        return levels;
    }

    TempDir dir;
    MusicManager audio;
    int files = 0;
};

void ExpectLevel(const Levels& levels, float expected, float tolerance) {
    EXPECT_NEAR(levels.minLeft, expected, tolerance);
    EXPECT_NEAR(levels.maxLeft, expected, tolerance);
    EXPECT_NEAR(levels.minRight, expected, tolerance);
    EXPECT_NEAR(levels.maxRight, expected, tolerance);
}

TEST_F(MusicManagerTest, SegmentsSoundTogetherAtFullScale) {
    auto quiet = Constant(0.25f, 1.0);
    auto loud = Constant(0.5f, 1.0);
    ASSERT_EQ(quiet->Play(), AUDIO_OK);
    ExpectLevel(Render(0.05), 0.25f, 1e-3f);
    ASSERT_EQ(loud->Play(), AUDIO_OK);
    ExpectLevel(Render(0.05), 0.75f, 1e-3f);
    EXPECT_EQ(audio.PlayingCount(), 2);

    // A stereo file keeps its two sides apart.
    quiet->Stop();
    loud->Stop();
    std::vector<std::int16_t> sides(2 * RATE / 10);
    for (std::size_t i = 0; i < sides.size(); i += 2) {
        sides[i] = 8192;
        sides[i + 1] = -16384;
    }
    const auto stereo = audio.LoadSegment(dir.Write("sides.wav", test::PcmWav(2, RATE, sides)).string(), true);
    ASSERT_NE(stereo, nullptr);
    stereo->Play();
    const Levels levels = Render(0.05);
    EXPECT_NEAR(levels.minLeft, 0.25f, 1e-3f);
    EXPECT_NEAR(levels.maxRight, -0.5f, 1e-3f);
}

TEST_F(MusicManagerTest, AMixBeyondFullScaleIsHeldAtFullScaleThenLetGo) {
    auto steady = Constant(0.75f, 3.0);
    auto burst = Constant(0.75f, 3.0);
    steady->Play();
    burst->Play();
    const Levels held = Render(0.3);
    EXPECT_LE(held.maxLeft, 1.0f);
    EXPECT_LE(held.maxRight, 1.0f);
    EXPECT_GT(held.minLeft, 0.9f) << "held just below full scale, not pushed down further";
    // Once the burst ends the limiter lets go: within a second the steady sound is back to its
    // own level, give or take half a decibel.
    burst->Stop();
    Render(1.0);
    ExpectLevel(Render(0.1), 0.75f, 0.75f * 0.06f);
}

TEST_F(MusicManagerTest, VolumeAppliesAtOnceToPlayingAndLaterInstances) {
    auto segment = Constant(0.5f, 1.0);
    segment->Play();
    ExpectLevel(Render(0.02), 0.5f, 1e-3f);
    segment->SetVolume(-1000, 0);
    const float scaled = 0.5f * static_cast<float>(std::pow(10.0, -1000.0 / 2000.0));
    ExpectLevel(Render(0.02, 0.01), scaled, scaled * 0.05f);
    segment->Stop();
    segment->Play();
    ExpectLevel(Render(0.02), scaled, scaled * 0.05f);

    segment->SetVolume(AUDIO_VOLUME_SILENT);
    EXPECT_TRUE(Render(0.02, 0.01).Silent());
    EXPECT_TRUE(segment->IsPlaying());
    segment->SetVolume(700);
    EXPECT_EQ(segment->GetVolume(), AUDIO_VOLUME_MAX);
    ExpectLevel(Render(0.02, 0.01), 0.5f, 1e-3f);
}

// Music on the left, an effect on the right, both at half scale, both playing while the player
// moves the sliders: each change is heard at once, and the full mix gives back the very samples.
TEST_F(MusicManagerTest, ThePlayersMixAppliesAtOnceByGroupAndTheFullMixChangesNothing) {
    std::vector<std::int16_t> left(2 * RATE), right(2 * RATE);
    for (std::size_t i = 0; i < left.size(); i += 2) left[i] = right[i + 1] = 16384;
    auto music = audio.LoadSegment(dir.Write("music.wav", test::PcmWav(2, RATE, left)).string(), true);
    auto effect = audio.LoadSegment(dir.Write("effect.wav", test::PcmWav(2, RATE, right)).string(), true);
    ASSERT_TRUE(music && effect);
    music->SetGroup(SoundGroup::MUSIC);
    music->SetRepeatForever();
    effect->SetRepeatForever();
    effect->SetVolume(-1000);
    const float effectLevel = 0.5f * GainFromVolume(-1000);
    music->Play();
    effect->Play();
    const Levels full = Render(0.02);
    ASSERT_EQ(full.minLeft, full.maxLeft);
    ASSERT_EQ(full.minRight, full.maxRight);

    struct Case {
        SoundMix mix;
        float music, effect;
    };
    const Case cases[] = {
        {{100, 50, 100}, 0.25f, effectLevel},
        {{100, 100, 0}, 0.5f, 0.0f},
        {{50, 100, 25}, 0.25f, effectLevel / 8},
        {{0, 100, 100}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SetSoundMix(c.mix);
        const Levels levels = Render(0.02, 0.01);
        EXPECT_NEAR(levels.maxLeft, c.music, c.music * 0.01f + 1e-6f) << c.mix.master << " " << c.mix.music;
        EXPECT_NEAR(levels.minLeft, c.music, c.music * 0.01f + 1e-6f) << c.mix.master << " " << c.mix.music;
        EXPECT_NEAR(levels.maxRight, c.effect, c.effect * 0.01f + 1e-6f) << c.mix.master << " " << c.mix.effects;
        EXPECT_NEAR(levels.minRight, c.effect, c.effect * 0.01f + 1e-6f) << c.mix.master << " " << c.mix.effects;
    }

    // A sound started under a mix, and an output opened under it, sound at the mix too.
    SetSoundMix({100, 100, 50});
    effect->Stop();
    effect->Play();
    EXPECT_NEAR(Render(0.02).maxRight, effectLevel / 2, effectLevel * 0.01f);
    MusicManager later;
    ASSERT_EQ(later.InitializeLoopback(RATE), AUDIO_OK);
    const auto laterEffect = later.LoadSegment(dir.Write("later.wav", test::PcmWav(2, RATE, right)).string(), true);
    ASSERT_NE(laterEffect, nullptr);
    laterEffect->Play();
    std::vector<float> out(2 * 882);
    ASSERT_TRUE(later.RenderFrames(out.data(), 882));
    EXPECT_NEAR(out.back(), 0.25f, 0.0025f);

    SetSoundMix({});
    const Levels back = Render(0.02, 0.01);
    EXPECT_EQ(back.minLeft, full.minLeft);
    EXPECT_EQ(back.maxLeft, full.maxLeft);
    EXPECT_EQ(back.minRight, full.minRight);
    EXPECT_EQ(back.maxRight, full.maxRight);
}

TEST_F(MusicManagerTest, RepeatingSegmentOutlastsItsLengthAndOthersEnd) {
    auto looping = Constant(0.25f, 0.1);
    auto once = Constant(0.5f, 0.1);
    auto slow = Constant(0.125f, 0.1, 11025);  // other rates last their own duration too
    looping->SetRepeatForever();
    looping->Play();
    once->Play();
    slow->Play();
    EXPECT_EQ(audio.PlayingCount(), 3);
    Render(0.09);
    EXPECT_TRUE(slow->IsPlaying());
    const Levels late = Render(0.26, 0.1);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_FALSE(slow->IsPlaying());
    ExpectLevel(late, 0.25f, 1e-3f);
}

TEST_F(MusicManagerTest, StopSilencesAtOnce) {
    auto segment = Constant(0.5f, 1.0);
    segment->SetRepeatForever();
    segment->Play();
    segment->Play();
    Render(0.02);
    segment->Stop();
    EXPECT_FALSE(segment->IsPlaying());
    EXPECT_TRUE(Render(0.02).Silent());
}

TEST_F(MusicManagerTest, PlayingAPlayingSegmentStartsASecondInstance) {
    auto segment = Constant(0.25f, 1.0);
    segment->Play();
    EXPECT_EQ(segment->InstanceCount(), 1);
    ExpectLevel(Render(0.02), 0.25f, 1e-3f);
    segment->Play();
    EXPECT_EQ(segment->InstanceCount(), 2);
    ExpectLevel(Render(0.02), 0.5f, 1e-3f);
}

TEST_F(MusicManagerTest, ThePlayBeyondEveryVoiceTakesTheOldest) {
    auto first = Constant(0.01f, 1.0);
    auto other = Constant(0.01f, 1.0);
    first->Play();
    for (int i = 0; i < 32; ++i) other->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(other->InstanceCount(), 32);
    for (int i = 32; i < AUDIO_VOICES; ++i) other->Play();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(other->InstanceCount(), AUDIO_VOICES);
    EXPECT_EQ(audio.PlayingCount(), AUDIO_VOICES);
}

TEST_F(MusicManagerTest, PlaysBeyondEveryVoiceNeverTakeARepeatingSound) {
    auto music = Constant(0.25f, 0.1);
    music->SetRepeatForever();
    auto shot = Constant(0.01f, 1.0);
    music->Play();
    for (int i = 0; i < 2 * AUDIO_VOICES; ++i) ASSERT_EQ(shot->Play(), AUDIO_OK);
    EXPECT_EQ(music->InstanceCount(), 1);
    EXPECT_EQ(shot->InstanceCount(), AUDIO_VOICES - 1);
    // The loop is still heard well past its own length, under every one-shot voice.
    ExpectLevel(Render(0.3, 0.05), 0.25f + 0.01f * (AUDIO_VOICES - 1), 1e-3f);

    // With every voice repeating, a further play starts nothing and cuts nothing off.
    shot->Stop();
    for (int i = 1; i < AUDIO_VOICES; ++i) ASSERT_EQ(music->Play(), AUDIO_OK);
    EXPECT_EQ(shot->Play(), AUDIOERR_NO_VOICE);
    EXPECT_EQ(music->Play(), AUDIOERR_NO_VOICE);
    EXPECT_EQ(music->InstanceCount(), AUDIO_VOICES);
    EXPECT_FALSE(shot->IsPlaying());
}

TEST_F(MusicManagerTest, DataPathsAndUndownloadedSegments) {
    dir.Write("Data/Hit.wav", test::ConstantWav(0.5f, 0.1));
    test::ScopedWorkingDirectory cwd(dir.Path());
    const auto downloaded = audio.LoadSegment("data\\HIT.wav", true);
    ASSERT_NE(downloaded, nullptr);
    const auto kept = audio.LoadSegment("Data\\Hit.wav", false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Play(), AUDIOERR_NOT_DOWNLOADED);
    EXPECT_FALSE(kept->IsPlaying());
}

TEST(MusicManagerOutputTest, WithoutAnOutputEveryCallIsQuiet) {
    TempDir dir;
    const auto path = dir.Write("a.wav", test::ConstantWav(0.5f, 0.1)).string();
    MusicManager none;
    EXPECT_EQ(none.GetOutput(), MusicManager::Output::NONE);
    EXPECT_EQ(none.LoadSegment(path, true), nullptr);
    float frame[2];
    EXPECT_FALSE(none.RenderFrames(frame, 1));
    EXPECT_EQ(none.PlayingCount(), 0);
    EXPECT_EQ(none.InitializeLoopback(0), AUDIOERR_NO_OUTPUT);

    // A segment that outlives its manager no longer plays.
    std::unique_ptr<SoundSegment> orphan;
    {
        MusicManager audio;
        ASSERT_EQ(audio.InitializeLoopback(RATE), AUDIO_OK);
        orphan = audio.LoadSegment(path, true);
        ASSERT_NE(orphan, nullptr);
        orphan->Play();
    }
    EXPECT_FALSE(orphan->IsPlaying());
    EXPECT_EQ(orphan->Play(), AUDIOERR_NO_OUTPUT);
}

TEST(MusicManagerOutputTest, TheSilentOutputPlaysInRealTime) {
    TempDir dir;
    MusicManager audio;
    ASSERT_EQ(audio.InitializeSilent(), AUDIO_OK);
    EXPECT_EQ(audio.GetOutput(), MusicManager::Output::SILENT);
    const auto shortSound = audio.LoadSegment(dir.Write("short.wav", test::ConstantWav(0.5f, 0.05)).string(), true);
    const auto looping = audio.LoadSegment(dir.Write("loop.wav", test::ConstantWav(0.5f, 0.05)).string(), true);
    ASSERT_TRUE(shortSound && looping);
    looping->SetRepeatForever();
    shortSound->Play();
    looping->Play();
    EXPECT_TRUE(shortSound->IsPlaying());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shortSound->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(shortSound->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    // The default start-up gives a working output whether or not this machine has a sound card.
    MusicManager game;
    EXPECT_EQ(game.Initialize(nullptr, 128, 8, nullptr), AUDIO_OK);
    EXPECT_NE(game.GetOutput(), MusicManager::Output::NONE);
}

}  // namespace
}  // namespace tamrix
