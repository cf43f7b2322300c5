// Animation keys from `.x` files played at absolute times.
#include <gtest/gtest.h>

#include <numbers>
#include <span>
#include <string>

#include "platform/scenefile/SceneFile.h"
#include "tests/support/MatrixMatchers.h"

namespace tamrix {
namespace {

using test::MatrixNear;

std::unique_ptr<AnimationController> LoadAnimation(const std::string& text) {
    SceneLoadResult result =
        LoadSceneFileFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_TRUE(result.scene) << result.error;
    return result.scene ? std::move(result.scene->animation) : nullptr;
}

// As a 3ds Max exporter writes a model turned from z-up to y-up: the frame's matrix turns +90
// degrees about x, and the first rotation key, which holds the same pose, is written as
// (w, x, y, z) = (0.707107, -0.707107, 0, 0).
const std::string EXPORTED = R"(xof 0303txt 0032
Frame Torso {
  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,-1.0,0.0,0.0, 0.0,0.0,0.0,1.0;; }
}
AnimationSet Idle {
  Animation {
    { Torso }
    AnimationOptions { 1; 0; }
    AnimationKey rot { 0; 2; 0;4;0.707107,-0.707107,0.000000,0.000000;;, 9600;4;1.0,0.0,0.0,0.0;;; }
    AnimationKey scale { 1; 1; 0;3;1.0,1.0,1.0;;; }
    AnimationKey pos { 2; 2; 0;3;0.0,0.0,0.0;;, 4800;3;2.0,4.0,6.0;;; }
  }
}
)";

TEST(AnimationController, TimeZeroReproducesTheFilesPose) {
    auto animation = LoadAnimation(EXPORTED);
    ASSERT_TRUE(animation);
    Matrix torso = MatrixTranslation(9, 9, 9);
    animation->RegisterFrame("Torso", &torso);
    animation->SetTime(0.0);
    EXPECT_TRUE(MatrixNear(torso, MatrixRotationX(std::numbers::pi_v<float> / 2), 1e-5f));
}

TEST(AnimationController, DefaultTicksInterpolationAndLooping) {
    auto animation = LoadAnimation(EXPORTED);
    ASSERT_TRUE(animation);
    // No AnimTicksPerSecond: 4800 ticks a second, so the last key (9600) is 2 s in.
    ASSERT_EQ(animation->AnimationSetCount(), 1u);
    const AnimationSet& set = animation->GetAnimationSet(0);
    EXPECT_EQ(set.name, "Idle");
    EXPECT_DOUBLE_EQ(set.ticksPerSecond, 4800.0);
    EXPECT_DOUBLE_EQ(set.Period(), 2.0);
    EXPECT_DOUBLE_EQ(set.AnimationPeriod(0), 2.0);
    Matrix torso;
    animation->RegisterFrame("Torso", &torso);
    animation->SetTime(0.5);  // position half way to its last key, rotation a quarter of the way
    EXPECT_TRUE(MatrixNear(torso, MatrixRotationX(std::numbers::pi_v<float> * 3 / 8) * MatrixTranslation(1, 2, 3), 1e-4f));
    animation->SetTime(1.5);  // past the last position key: held there
    EXPECT_TRUE(MatrixNear(torso, MatrixRotationX(std::numbers::pi_v<float> / 8) * MatrixTranslation(2, 4, 6), 1e-4f));
    animation->SetTime(2.5);  // one period on: as at 0.5
    EXPECT_TRUE(MatrixNear(torso, MatrixRotationX(std::numbers::pi_v<float> * 3 / 8) * MatrixTranslation(1, 2, 3), 1e-4f));
}

TEST(AnimationController, MatrixKeysComeBackAsTheirMatrices) {
    const Matrix pose = MatrixScaling(2, 3, 4) * MatrixRotationYawPitchRoll(0.3f, -0.7f, 1.1f) * MatrixTranslation(5, -6, 7);
    std::string keys;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) keys += std::to_string(pose(r, c)) + (r == 3 && c == 3 ? "" : ",");
    }
    auto animation = LoadAnimation("xof 0303txt 0032\nAnimTicksPerSecond { 10; }\nFrame Arm { }\n"
                                   "AnimationSet { Animation { { Arm } AnimationKey { 4; 1; 5;16;" + keys + ";;; } } }\n");
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->GetAnimationSet(0).Period(), 0.5);
    Matrix arm;
    animation->RegisterFrame("Arm", &arm);
    animation->SetTime(0.2);
    EXPECT_TRUE(MatrixNear(arm, pose, 1e-4f));
}

TEST(AnimationController, KindsOfKeysMissingLeaveThatPartAtRest) {
    auto animation = LoadAnimation("xof 0303txt 0032\nAnimTicksPerSecond { 1; }\nFrame A { FrameTransformMatrix { "
                                   "1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 7.0,7.0,7.0,1.0;; } }\n"
                                   "AnimationSet { Animation { { A } AnimationKey { 1; 1; 0;3;2.0,2.0,2.0;;; } } }\n");
    ASSERT_TRUE(animation);
    Matrix a;
    animation->RegisterFrame("A", &a);
    animation->SetTime(0.0);
    EXPECT_TRUE(MatrixNear(a, MatrixScaling(2, 2, 2)));
}

// An animation that names no frame must not move the frames the file leaves unnamed, which
// have the empty name.
TEST(AnimationController, AnimationWithoutAFrameMovesNoUnnamedFrame) {
    auto animation = LoadAnimation("xof 0303txt 0032\nFrame { }\n"
                                   "AnimationSet { Animation { AnimationKey { 2; 1; 0;3;4.0,0.0,0.0;;; } } }\n");
    ASSERT_TRUE(animation);
    Matrix unnamed;
    animation->RegisterFrame("", &unnamed);
    animation->SetTime(0.0);
    EXPECT_TRUE(MatrixNear(unnamed, MatrixIdentity()));
}

}  // namespace
}  // namespace tamrix
