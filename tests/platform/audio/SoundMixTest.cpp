// The player's volume curve and the mix's own bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SoundMix.h"
#include "platform/audio/SoundSegment.h"

namespace tamrix {
namespace {

double Decibels(int percent) { return VolumeFromPercent(percent) / 100.0; }

TEST(SoundMixTest, VolumeCurveIsSilentAtZeroUnityAtFullAndSixDecibelsDownPerHalving) {
    struct Case {
        int percent;
        double decibels;
    };
    const Case cases[] = {{100, 0.0}, {50, -6.0}, {25, -12.0}, {10, -20.0}, {1, -40.0}};
    for (const Case& c : cases) EXPECT_NEAR(Decibels(c.percent), c.decibels, 0.1) << c.percent << " %";
    EXPECT_EQ(VolumeFromPercent(100), AUDIO_VOLUME_MAX);
    EXPECT_EQ(GainFromVolume(VolumeFromPercent(100)), 1.0f) << "full volume is unity, not close to it";
    EXPECT_EQ(VolumeFromPercent(0), AUDIO_VOLUME_SILENT);
    EXPECT_EQ(GainFromVolume(VolumeFromPercent(0)), 0.0f);
    // Every step of the slider is heard: strictly louder all the way up.
    for (int percent = 1; percent <= 100; ++percent) {
        EXPECT_GT(VolumeFromPercent(percent), VolumeFromPercent(percent - 1)) << percent << " %";
    }
    // Places beyond the slider's ends are its ends.
    EXPECT_EQ(VolumeFromPercent(-20), AUDIO_VOLUME_SILENT);
    EXPECT_EQ(VolumeFromPercent(250), AUDIO_VOLUME_MAX);
}

TEST(SoundMixTest, TheMixIsKeptWithinItsRangeAndPutsMasterOnEveryGroup) {
    SetSoundMix({150, -5, 50});
    EXPECT_EQ(CurrentSoundMix(), (SoundMix{100, 0, 50}));
    EXPECT_EQ(MixGain(SoundGroup::MUSIC), 0.0f);
    EXPECT_NEAR(MixGain(SoundGroup::EFFECTS), 0.5f, 0.005f);
    SetSoundMix({50, 50, 100});
    EXPECT_NEAR(MixGain(SoundGroup::MUSIC), 0.25f, 0.005f);
    EXPECT_NEAR(MixGain(SoundGroup::EFFECTS), 0.5f, 0.005f);
    SetSoundMix({});
    EXPECT_EQ(MixGain(SoundGroup::MUSIC), 1.0f);
    EXPECT_EQ(MixGain(SoundGroup::EFFECTS), 1.0f);
}

}  // namespace
}  // namespace tamrix
