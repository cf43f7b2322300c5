// The model node: visibility and fades, playback with loop times, lights, text rectangle,
// orbit, toggle key, render states, the text worker and the game's descriptors.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <numbers>
#include <thread>

#include "models/GameModelDescriptors.h"
#include "models/ModelNode.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/InputStateTable.h"
#include "tests/support/MatrixMatchers.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextWorkerStartFailure.h"

namespace tamrix {
namespace {

using test::VectorNear;

// One opaque material without a texture, so a visible node without clip or text gives exactly one
// draw for each Render.
const char* const TRIANGLE =
    "Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;\n"
    " MeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 5.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } } }\n";

struct ModelNodeTest : ::testing::Test {
    test::TempDir dir;
    RecordingRenderDevice device;
    Camera camera;
    TextureCache cache{[](RenderDevice&, std::string_view, std::int32_t, Format) { return std::shared_ptr<Texture>(); }};
    // The tests start from this descriptor and change single fields before Make. The times and
    // sizes they expect rest on its remaining values.
    ModelDescriptor descriptor = MakeGameModel(GameModel::JEWEL).descriptor;

    // A model whose animation lasts `seconds` (none for 0).
    void WriteModel(float seconds) {
        std::string file = "xof 0303txt 0032\nAnimTicksPerSecond { 100; }\nFrame Gem {\n" + std::string(TRIANGLE) + "}\n";
        if (seconds > 0) {
            // The file runs at 100 ticks a second, so 4 seconds put the last key at tick 400.
            file += "AnimationSet { Animation { { Gem } AnimationKey { 2; 2; 0;3;0.0,0.0,0.0;;, " +
                    std::to_string(static_cast<int>(seconds * 100)) + ";3;1.0,0.0,0.0;;; } } }\n";
        }
        const auto path = dir.Write("gem.x", file);
        std::strncpy(descriptor.fileName, path.c_str(), MODEL_NAME_CAPACITY - 1);
    }
    // The pointer's deleter calls Release to match the AddRef, so a test cannot leave a reference
    // behind when an ASSERT returns early.
    std::unique_ptr<ModelNode, void (*)(ModelNode*)> Make() {
        auto* node = new ModelNode(&descriptor, "Data", device, camera, true, cache);
        node->AddRef();
        return {node, [](ModelNode* n) { n->Release(); }};
    }
    std::size_t DrawsOfRender(ModelNode& node) {
        // Earlier draws are cleared first, so the count belongs to this Render alone.
        device.ClearDraws();
        node.Render();
        return device.Draws().size();
    }
};

TEST_F(ModelNodeTest, StartsStoppedAndFadesInAndOut) {
    WriteModel(0);
    auto node = Make();
    ASSERT_TRUE(node->hierarchy);
    EXPECT_EQ(node->GetKind(), KIND_MODELNODE);
    EXPECT_TRUE(node->stopped);
    node->Update(0.1f);
    EXPECT_EQ(DrawsOfRender(*node), 0u);

    node->Command(COMMAND_START, nullptr);
    EXPECT_FALSE(node->stopped);
    // Starting clears the stopped flag at once but leaves the alpha at 0. The updates raise it:
    // 0.125 s gives 0.5, so the fade takes 0.25 s, and the next 0.2 s would overshoot and is held
    // at 1.
    EXPECT_EQ(node->hierarchy->alphaScale, 0.0f);
    node->Update(0.125f);
    EXPECT_FLOAT_EQ(node->hierarchy->alphaScale, 0.5f);
    EXPECT_EQ(DrawsOfRender(*node), 1u);
    node->Update(0.2f);
    EXPECT_EQ(node->hierarchy->alphaScale, 1.0f);
    EXPECT_FALSE(node->fadingIn);

    node->Hide();
    // The node counts as stopped as soon as it is hidden, while the alpha still has to fall.
    // Drawing therefore depends on the alpha and not on this flag.
    EXPECT_TRUE(node->stopped);
    node->Update(0.125f);
    EXPECT_FLOAT_EQ(node->hierarchy->alphaScale, 0.5f);
    EXPECT_EQ(DrawsOfRender(*node), 1u) << "still drawn while it fades out";
    node->Update(0.2f);
    EXPECT_EQ(node->hierarchy->alphaScale, 0.0f);
    EXPECT_EQ(DrawsOfRender(*node), 0u);

    // The first node is already built, so the change is for the second one. A fade time of 0 has
    // to give full alpha directly in Show, without an Update.
    descriptor.fadeIn = 0;
    auto sudden = Make();
    sudden->Show();
    EXPECT_EQ(sudden->hierarchy->alphaScale, 1.0f);
}

TEST_F(ModelNodeTest, FourSecondAnimationLoopsUntilReleasedThenHides) {
    WriteModel(4.0f);
    descriptor.loopLast = 50;
    auto node = Make();
    EXPECT_FLOAT_EQ(node->animationLength, 4.0f);
    // 100 frames over 4 seconds means 25 a second, so loopLast 50 becomes a loop end of 50 / 25 =
    // 2 seconds.
    EXPECT_EQ(node->frameCount, 100);
    EXPECT_FLOAT_EQ(node->loopStartTime, 0.0f);
    EXPECT_FLOAT_EQ(node->loopEndTime, 2.0f);
    node->Show();
    // The steps add up to 2.5 s, beyond the loop end, so the time must have gone back. The small
    // tolerance below allows for rounding in the summed steps.
    for (int i = 0; i < 25; ++i) node->Update(0.1f);
    EXPECT_LT(node->animationTime, 2.0f + 1e-4f);
    EXPECT_FALSE(node->stopped);
    // With an animation this command does not stop the node at once. It lets the time run past the
    // loop end, and the node stops by itself after 4 seconds. The bound of 40 steps keeps a
    // failure from looping forever.
    node->Command(COMMAND_STOP, nullptr);
    for (int i = 0; i < 40 && !node->stopped; ++i) node->Update(0.1f);
    EXPECT_TRUE(node->stopped);
    EXPECT_GT(node->animationTime, 4.0f);
}

TEST_F(ModelNodeTest, AnimationWithoutFrameRateKeepsLoopTimesAtZero) {
    WriteModel(4.0f);
    // Loop times are frame numbers divided by the rate. With a rate of 0 they stay 0, and so does
    // the animation time.
    descriptor.framesPerSecond = 0;
    auto node = Make();
    EXPECT_EQ(node->frameCount, 0);
    EXPECT_EQ(node->loopStartTime, 0.0f);
    EXPECT_EQ(node->loopEndTime, 0.0f);
    node->Show();
    node->Update(0.5f);
    EXPECT_EQ(node->animationTime, 0.0f);
}

TEST_F(ModelNodeTest, WithoutAModelFileOnlyTheNodesOwnMembersChange) {
    std::strcpy(descriptor.fileName, "Data\\missing.x");
    auto node = Make();
    EXPECT_FALSE(node->hierarchy);
    node->Show();
    node->Command(COMMAND_STOP, nullptr);
    node->Update(0.1f);
    // Show cleared the flag, and without a hierarchy the stop command does not set it again.
    EXPECT_FALSE(node->stopped);
    EXPECT_EQ(DrawsOfRender(*node), 0u);
    // A missing descriptor is accepted too. This node lives on the stack, so it is not given
    // references to release.
    ModelNode bare(nullptr, "Data", device, camera, true, cache);
    EXPECT_FALSE(bare.hierarchy);
}

TEST_F(ModelNodeTest, TextRectIsClampedToTheTexture) {
    WriteModel(0);
    // The order is x, y, width, height. The negative x goes to 0, the width of 200 is cut to 128,
    // and the height of 0.5 is raised to 1.
    const float rect[4] = {-5.5f, 0.0f, 200.0f, 0.5f};
    std::memcpy(descriptor.textRect, rect, sizeof rect);
    EXPECT_EQ(Make()->textRect, (std::array<float, 4>{0.0f, 0.0f, 128.0f, 1.0f}));
    // The size fits but the place does not: 120 + 16 passes 128, so x moves back to 112, and 65.5
    // + 64 moves y back to 64. The size is kept.
    const float past[4] = {120.0f, 65.5f, 16.0f, 64.0f};
    std::memcpy(descriptor.textRect, past, sizeof past);
    EXPECT_EQ(Make()->textRect, (std::array<float, 4>{112.0f, 64.0f, 16.0f, 64.0f}));
}

TEST_F(ModelNodeTest, LightsPointWhereYawAndPitchSayAndSpinWhenAsked) {
    WriteModel(0);
    descriptor.lightSpin[1][2] = 1.0f;
    auto node = Make();
    // Yaw pi/2, pitch -pi/4 turns (0, 0, 1) to (cos 45, sin 45, 0); the light points the other way.
    const Vector3 expected{-std::numbers::sqrt2_v<float> / 2, -std::numbers::sqrt2_v<float> / 2, 0.0f};
    EXPECT_TRUE(VectorNear(node->lights[0].baseDirection, expected, 1e-6f));
    node->Show();
    for (int i = 0; i < 3; ++i) {
        node->Update(0.1f);
        const auto& d = node->lights[0].light.direction;
        EXPECT_TRUE(VectorNear({d[0], d[1], d[2]}, expected, 1e-6f));
    }
    // Light 1 spins about z, falling from 2 pi: its direction is (cos, sin, 0) of the angle.
    const float angle = node->lights[1].angle.z;
    // Three updates take off only 0.2: the first leaves the angle at 2 pi and the next two
    // subtract 0.1 each.
    EXPECT_NEAR(angle, 6.2831855f - 0.3f + 0.1f, 1e-4f);
    EXPECT_NEAR(node->lights[1].light.direction[0], std::cos(angle), 2e-3f);
    EXPECT_NEAR(node->lights[1].light.direction[1], std::sin(angle), 2e-3f);

    device.ClearDraws();
    node->Render();
    EXPECT_TRUE(device.State().lightEnabled[0]);
    EXPECT_FALSE(device.State().lightEnabled[3]);
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 1u);
    EXPECT_EQ(device.GetRenderState(RS_CULLMODE), CULL_CCW);
    EXPECT_EQ(device.GetRenderState(RS_SRCBLEND), BLEND_SRCALPHA);
    EXPECT_EQ(device.GetTextureStageState(0, TSS_ALPHAOP), TOP_MODULATE);
    node->lightingEnabled = false;
    node->Render();
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 0u);
}

TEST_F(ModelNodeTest, OrbitNeedsARadiusAndSpinTurnsAboutTheModelsOrigin) {
    WriteModel(0);
    // The orbit gets a speed but no radius, so its phase must stay at 0 however long the updates
    // run.
    descriptor.orbitSpeed[0] = 2.0f;
    descriptor.spinSpeed[2] = 1.0f;
    descriptor.placement = MatrixTranslation(5, 0, 0);
    auto node = Make();
    node->Show();
    node->Update(0.5f);
    EXPECT_EQ(node->orbitPhase[0], 0.0f);
    EXPECT_EQ(node->orbitPhase[2], 0.0f);
    // Spin about z falls from 2 pi.
    EXPECT_NEAR(node->spinAngle[2], 6.2831855f, 1e-6f);
    // As with the lights, the first update set the angle to 2 pi, and this one takes off 1.0 *
    // 0.5.
    node->Update(0.5f);
    EXPECT_NEAR(node->spinAngle[2], 6.2831855f - 0.5f, 1e-5f);
    // The rotation stands before the translation, so the model turns in place at (5, 0, 0) instead
    // of circling the world's origin.
    EXPECT_TRUE(test::MatrixNear(node->world, MatrixRotationZ(node->spinAngle[2]) * MatrixTranslation(5, 0, 0)));
    EXPECT_TRUE(test::MatrixNear(node->hierarchy->world, node->world));
}

TEST_F(ModelNodeTest, ToggleKeyShowsThenReleasesTheLoop) {
    WriteModel(0);
    descriptor.toggleKey = 0x39;
    descriptor.toggleRow = 40;  // out of range: row 0
    auto node = Make();
    EXPECT_EQ(node->toggleRow, 0);
    std::uint8_t keys[256] = {};
    // The top bit of an entry marks the key as held.
    keys[0x39] = 0x80;
    InputStateTable::Instance().SetRow(0, keys);
    node->Update(0.1f);
    EXPECT_FALSE(node->stopped);
    node->Update(0.1f);  // still held: handled once
    EXPECT_FALSE(node->loopReleased);
    keys[0x39] = 0;
    InputStateTable::Instance().SetRow(0, keys);
    // The node has to see the key up once before a new press counts. That second press releases
    // the loop instead of hiding the node.
    node->Update(0.1f);
    keys[0x39] = 0x80;
    InputStateTable::Instance().SetRow(0, keys);
    node->Update(0.1f);
    EXPECT_TRUE(node->loopReleased);
    // The table is a single shared instance, so a key left down would reach later tests.
    InputStateTable::Instance().Clear();
}

TEST_F(ModelNodeTest, TextWorkerRunsAloneAndItsStartingUpdateDoesNothingElse) {
    WriteModel(0);
    auto first = Make();
    auto second = Make();
    for (auto* node : {first.get(), second.get()}) {
        node->Show();
        // The style starts as a copy of the node's own, so the text is the one thing that changes.
        TextStyle style = node->textStyle;
        style.SetText("Jewels");
        node->Command(COMMAND_SET_CONTENT, &style);
        node->hierarchy->textFade = 1.0f;  // the old text has faded out
    }
    ASSERT_TRUE(first->textDirty);
    first->Update(0.1f);
    EXPECT_TRUE(first->rasterizing);
    EXPECT_TRUE(first->hierarchy->textPassSuspended);
    EXPECT_EQ(first->hierarchy->alphaScale, 0.0f) << "no fade in the update that starts the worker";
    // The first node's worker still counts as running, so the second node keeps its new text
    // waiting and goes on fading in.
    second->Update(0.1f);
    EXPECT_FALSE(second->rasterizing) << "one model text worker at a time";
    EXPECT_GT(second->hierarchy->alphaScale, 0.0f);

    // Waits 400 times 25 ms at most, about ten seconds, so a worker that does not finish fails the
    // test instead of hanging it.
    for (int i = 0; i < 400 && first->rasterizing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        first->Update(0.01f);
    }
    ASSERT_FALSE(first->rasterizing);
    ASSERT_TRUE(first->hierarchy->textTexture);
    EXPECT_EQ(first->hierarchy->textTexture->Width(), 1024u);
    EXPECT_TRUE(first->textFadingIn);
    EXPECT_FALSE(first->hierarchy->textPassSuspended);
    second->Update(0.1f);
    EXPECT_TRUE(second->rasterizing) << "the second starts once the first has finished";
}

TEST_F(ModelNodeTest, ATextWorkerThatCannotStartLeavesTheTextAndTheNodeGoesOn) {
    WriteModel(0);
    auto node = Make();
    node->Show();
    TextStyle style = node->textStyle;
    style.SetText("Jewels");
    node->Command(COMMAND_SET_CONTENT, &style);
    node->hierarchy->textFade = 1.0f;  // the old text has faded out
    {
        // The block limits the failure to one update. When the guard goes out of scope, the update
        // further down can start a worker again.
        test::TextWorkersCannotStart noThreads;
        node->Update(0.1f);
    }
    EXPECT_FALSE(node->rasterizing);
    // The busy flag is shared by the model nodes. If a failed start left it set, no node could
    // start a worker afterwards.
    EXPECT_FALSE(ModelTextWorkerBusy);
    // The text has to stay marked as changed, or the next update would have no reason to try
    // again.
    EXPECT_TRUE(node->textDirty);
    EXPECT_FALSE(node->hierarchy->textPassSuspended);
    EXPECT_STREQ(node->textStyle.text, "Jewels");
    EXPECT_GT(node->hierarchy->alphaScale, 0.0f) << "the node faded in as on any update";

    node->Update(0.1f);
    EXPECT_TRUE(node->rasterizing) << "tried again";
    for (int i = 0; i < 400 && node->rasterizing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        node->Update(0.01f);
    }
    EXPECT_TRUE(node->hierarchy->textTexture);
}

TEST_F(ModelNodeTest, InvisibleNodeDropsItsTextAndGetsItBackWhenShown) {
    WriteModel(0);
    auto node = Make();
    node->Show();
    node->hierarchy->textTexture = device.CreateTexture(4, 4, 1, FORMAT_A8R8G8B8);
    node->textStyle.SetText("Score");
    node->Hide();
    // One second is longer than the fade, so the node becomes invisible within this single update
    // and drops the texture there.
    node->Update(1.0f);
    EXPECT_FALSE(node->hierarchy->textTexture);
    EXPECT_STREQ(node->savedText, "Score");
    EXPECT_STREQ(node->textStyle.text, "");
    node->Show();
    // Show moves the saved text back and marks it as changed, because the texture is gone and has
    // to be made again.
    EXPECT_STREQ(node->textStyle.text, "Score");
    EXPECT_TRUE(node->textDirty);
}

// Spot checks of the table, picked from different fields and models. The mip and lighting switches
// belong to the setup around the descriptor, not to the descriptor itself.
TEST(GameModelDescriptors, TableValues) {
    const GameModelSetup ball = MakeGameModel(GameModel::BALL);
    EXPECT_STREQ(ball.descriptor.fileName, "Data\\Ball.x");
    EXPECT_EQ(ball.descriptor.loopLast, 100);
    EXPECT_FLOAT_EQ(ball.descriptor.ambient[1], 0.75f);
    EXPECT_FLOAT_EQ(ball.descriptor.lightAngles[1][0], -3.0595622f);
    EXPECT_EQ(ball.descriptor.lightEnabled[1], 0);
    const GameModelSetup sky = MakeGameModel(GameModel::SKY_BOX);
    EXPECT_FALSE(sky.fullMipChain);
    EXPECT_FALSE(sky.lightingEnabled);
    EXPECT_FLOAT_EQ(sky.descriptor.scale[2], 10.0f);
    EXPECT_FLOAT_EQ(sky.descriptor.lightDiffuse[0][0], 0.0f);
    const GameModelSetup arrows = MakeGameModel(GameModel::ARROWS);
    EXPECT_EQ(arrows.descriptor.lightEnabled[2], 1);
    EXPECT_FLOAT_EQ(arrows.descriptor.lightAngles[0][0], 1.5707964f);
    EXPECT_FLOAT_EQ(arrows.descriptor.orbitSpeed[2], 1.0f);
    EXPECT_FLOAT_EQ(arrows.descriptor.textRect[3], 128.0f);
}

}  // namespace
}  // namespace tamrix
