// The world: jewel places, pick-up radius, attraction, shrinking and reset.
#include <gtest/gtest.h>

#include "game/World.h"
#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundMix.h"
#include "platform/audio/SoundSegment.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/Camera.h"
#include "tests/game/GameFixtures.h"

namespace tamrix {
namespace {

// Members are built in declaration order and destroyed in reverse. The folder must therefore come
// before the directory that takes its path, and the world goes first, while the device and camera
// it was given still exist.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : directory(folder.Path()) {}
    // The sound mix is set through a free function and outlives the fixture, so it is put back to
    // its default for the tests that follow.
    void TearDown() override { SetSoundMix({}); }

    // Writes the game data, then replaces the jewel places with a file that can also hold nested
    // frames. The world has no audio. The returned reference lasts until the next call, which
    // destroys the world it refers to.
    World& Build(const std::vector<Vector3>& places, int nested = 0) {
        test::WriteGameData(folder, places);
        folder.Write("Data/JewelsPos.x", test::JewelPlacesFile(places, nested));
        world = std::make_unique<World>(device, camera, nullptr);
        return *world;
    }

    test::TempDir folder;
    test::ScopedWorkingDirectory directory;
    RecordingRenderDevice device;
    Camera camera;
    std::unique_ptr<World> world;
};

TEST_F(WorldTest, JewelsAreTheFirstTwoHundredChildrenOfTheRootWithPhasesRepeatingEveryTen) {
    std::vector<Vector3> places;
    // Each x equals the place's index, so a jewel's position tells which child it came from; 250
    // places go past the limit of 200.
    for (int i = 0; i < 250; ++i) places.push_back({static_cast<float>(i), 1.0f, -2.0f});
    World& w = Build(places, 2);
    ASSERT_EQ(w.jewelCount, 200);
    EXPECT_EQ(w.jewels[0].basePosition.x, 0.0f) << "a nested frame is no jewel";
    EXPECT_EQ(w.jewels[1].position.x, 1.0f);
    EXPECT_EQ(w.jewels[199].position.x, 199.0f);
    EXPECT_EQ(w.jewels[199].position.z, -2.0f);
    EXPECT_TRUE(w.jewels[199].active);
    EXPECT_EQ(w.jewels[199].size, 1.0f);
    // The phase is 0.2 times the index modulo ten: jewel 9 has 1.8, jewel 10 starts again at 0 and
    // jewel 11 has 0.2.
    EXPECT_FLOAT_EQ(w.jewels[9].phase, 1.8f);
    EXPECT_EQ(w.jewels[10].phase, 0.0f);
    EXPECT_EQ(w.jewels[11].phase, 0.2f);
}

TEST_F(WorldTest, PickUpIsStrictlyInsideFourteenUnitsAndTakesEveryJewelInReach) {
    World& w = Build({{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 10.0f}});
    // The ball is exactly 14 units from the first jewel, which is not enough; 13.9 is.
    w.UpdateJewels(14.0f, 0.0f, 0.0f);
    EXPECT_EQ(w.collectedCount, 0);
    w.UpdateJewels(13.9f, 0.0f, 0.0f);
    EXPECT_EQ(w.collectedCount, 1);
    EXPECT_FALSE(w.jewels[0].active);
    // The ball stands 5 units from both remaining jewels, so one call has to take the two of them.
    w.UpdateJewels(100.0f, 0.0f, 5.0f);
    EXPECT_EQ(w.collectedCount, 3);
}

TEST_F(WorldTest, AttractionGainFallsByAThousandthPerActiveJewel) {
    struct Case {
        float elapsed;
        float first, second;  // fraction of the way to the ball each jewel moves
    };
    // The gain starts from 0.04 at 0.02 s and from 1 at a full second, less 0.001 for the first
    // active jewel and 0.002 for the second. At 0.02 s the second jewel covers 0.038 of its 800
    // units, 30.4, and ends at z 230.4.
    for (const Case& c : {Case{0.02f, 0.039f, 0.038f}, Case{1.0f, 0.999f, 0.998f}}) {
        World& w = Build({{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 200.0f}});
        w.UpdateJewels(0.0f, 0.0f, 0.0f);  // collects the first; collected jewels do not lower the gain
        // UpdateJewels takes no time of its own, so the frame time has to be given through Update
        // before the attraction is tried.
        w.Update(c.elapsed);
        w.attractJewels = true;
        w.UpdateJewels(0.0f, 0.0f, 1000.0f);
        EXPECT_NEAR(w.jewels[1].position.z, 1000.0f * c.first, 1e-2f) << c.elapsed;
        EXPECT_NEAR(w.jewels[2].position.z, 200.0f + 800.0f * c.second, 1e-2f) << c.elapsed;
    }
}

TEST_F(WorldTest, CollectedJewelShrinksAwayInFourTenthsOfASecondAndResetBringsItBack) {
    World& w = Build({{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}});
    w.UpdateJewels(0.0f, 0.0f, 0.0f);
    // This sets the frame time that the renders below shrink by: 0.1 s of the 0.4 s takes a
    // quarter of the size at each RenderPieces. The fifth render checks that the size stays at 0
    // and does not turn negative.
    w.Update(0.1f);
    const float sizes[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (const float size : sizes) {
        w.RenderPieces();
        EXPECT_NEAR(w.jewels[0].size, size, 1e-5f);
    }
    EXPECT_EQ(w.jewels[1].size, 1.0f);
    // The active jewel is moved by hand, so that Reset has to bring back its place as well as the
    // collected jewel.
    w.jewels[1].position = {5.0f, 5.0f, 5.0f};
    w.Reset();
    EXPECT_EQ(w.collectedCount, 0);
    EXPECT_TRUE(w.jewels[0].active);
    EXPECT_EQ(w.jewels[0].size, 1.0f);
    EXPECT_EQ(w.jewels[1].position.x, 100.0f);
}

// The music answers to the music volume and the pick-up sound to the effects volume: each of
// the fixture's sounds is a steady quarter of full scale.
TEST_F(WorldTest, TheMusicFollowsTheMusicVolumeAndThePickUpTheEffectsVolume) {
    test::WriteGameData(folder, {{0.0f, 0.0f, 0.0f}});
    MusicManager audio;
    ASSERT_EQ(audio.InitializeLoopback(44100), AUDIO_OK);
    // Build gives its world no audio, so this test makes one of its own with the loopback output.
    World w(device, camera, &audio);
    w.Reset();
    w.UpdateJewels(0.0f, 0.0f, 0.0f);
    ASSERT_EQ(w.collectedCount, 1);
    const float pickUp = 0.25f * GainFromVolume(WORLD_JEWEL_SOUND_VOLUME);
    struct Case {
        SoundMix mix;
        float heard;
    };
    // In each mix the second number is the music volume and the third the effects volume. The same
    // two sounds play on from case to case, so only the mix changes what is heard.
    for (const Case& c : {Case{{100, 0, 100}, pickUp}, Case{{100, 100, 0}, 0.25f}, Case{{100, 100, 100}, 0.25f + pickUp}}) {
        SetSoundMix(c.mix);
        // 441 stereo frames are 10 ms at 44100 Hz. Only the last sample, the second channel of the
        // final frame, is compared.
        std::vector<float> out(2 * 441);
        ASSERT_TRUE(audio.RenderFrames(out.data(), 441));
        EXPECT_NEAR(out.back(), c.heard, 1e-3f) << "music " << c.mix.music << " %, effects " << c.mix.effects << " %";
    }
}

// Bright jewels are drawn with the bright levels and go back to the model's own when turned off.
TEST_F(WorldTest, BrightJewelsDrawLitAboveTheirOwnLevels) {
    World& w = Build({{0.0f, 1.0f, -2.0f}});
    w.Update(1.0f);  // past the models' fade-in
    const auto jewelMaterials = [&] {
        // Earlier draws are dropped, so each call returns the materials of its own render alone.
        device.ClearDraws();
        w.RenderPieces();
        std::vector<Material> materials;
        for (const DrawRecord& draw : device.Draws()) materials.push_back(draw.state.material);
        return materials;
    };
    const std::vector<Material> own = jewelMaterials();
    ASSERT_FALSE(own.empty());
    w.SetBrightJewels(true);
    for (const Material& bright : jewelMaterials()) {
        EXPECT_EQ(bright.ambient.r, WORLD_BRIGHT_JEWEL_AMBIENT);
        EXPECT_EQ(bright.specular.g, WORLD_BRIGHT_JEWEL_SPECULAR);
        EXPECT_GT(bright.ambient.b, own[0].ambient.b);
    }
    w.SetBrightJewels(false);
    // The whole lists are compared, so the number and order of the draws must match as well as the
    // levels.
    EXPECT_EQ(jewelMaterials(), own);
}

TEST_F(WorldTest, MissingJewelPlacesGiveNoJewels) {
    test::WriteGameData(folder, {});
    // The full data is written first, so the jewel places are the one file taken away; the update
    // after it must cope with an empty list.
    std::filesystem::remove(folder.Path() / "Data/JewelsPos.x");
    World w(device, camera, nullptr);
    EXPECT_EQ(w.jewelCount, 0);
    w.UpdateJewels(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(w.collectedCount, 0);
}

}  // namespace
}  // namespace tamrix
