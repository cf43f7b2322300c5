// The launcher's device hooks on the recording device: the level's creation and start, the
// fixed set-up of every device, the frame's clear and draw, and the tree's release.
#include <gtest/gtest.h>

#include <vector>

#include "game/LauncherScene.h"
#include "math/Matrix.h"
#include "platform/render/recording/RecordingRenderDevice.h"

namespace tamrix {
namespace {

// A stand-in for the game level that notes what reaches it.
class NotingNode : public SceneNode {
public:
    // Keeps a reference, so the log has to outlive the node, whose destructor still writes to it.
    explicit NotingNode(std::vector<std::string>& log) : calls(log) {}
    ~NotingNode() override { calls.push_back("destroyed"); }
    void Command(std::int32_t code, const void*) override { calls.push_back("command " + std::to_string(code)); }
    void Update(float elapsed) override { calls.push_back("update " + std::to_string(elapsed)); }
    void Render() override { calls.push_back("render"); }
    void OnDeviceLost() override { calls.push_back("lost"); }
    void OnDeviceRestored() override { calls.push_back("restored"); }

private:
    std::vector<std::string>& calls;
};

class LauncherSceneTest : public ::testing::Test {
protected:
    // Hands out a bare new node that the test never deletes; the scene's tree releases it, which
    // the "destroyed" entry makes visible. The lambda captures the fixture, so it must not be used
    // after the test.
    LauncherScene::LevelFactory Factory() {
        return [this](RenderDevice&) { return new NotingNode(calls); };
    }

    // Declared before the scene and so destroyed after it: a node released as late as the scene's
    // own destruction still has a log to write to.
    std::vector<std::string> calls;
    RecordingRenderDevice device;
    LauncherScene scene;
};

TEST_F(LauncherSceneTest, EachDeviceGetsANewStartedLevelUnderTheRoot) {
    scene.CreateDeviceObjects(device, Factory());
    ASSERT_NE(scene.Root(), nullptr);
    ASSERT_EQ(scene.Root()->Children().size(), 1u);
    // Creation alone already sends the level command 0, before any update or restore.
    EXPECT_EQ(calls, std::vector<std::string>{"command 0"});
    EXPECT_EQ(scene.Root()->RefCount(), 0) << "the launcher owns the root without a reference";

    scene.InvalidateDeviceObjects();
    scene.DestroyDeviceObjects();
    EXPECT_EQ(scene.Root(), nullptr);
    // The order matters: the level hears of the lost device while it still exists, and only then
    // is it released.
    EXPECT_EQ(calls, (std::vector<std::string>{"command 0", "lost", "destroyed"}));

    // A factory may return null. The scene must then skip both adding the child and sending the
    // start command, and still make a root.
    scene.CreateDeviceObjects(device, [](RenderDevice&) { return nullptr; });
    ASSERT_NE(scene.Root(), nullptr);
    EXPECT_TRUE(scene.Root()->Children().empty()) << "without a level the root stays empty";
}

TEST_F(LauncherSceneTest, RestoreSetsCameraLightMaterialAndFixedStates) {
    scene.CreateDeviceObjects(device, Factory());
    // The camera's aspect comes from this surface size, 640 / 480 = 4:3, so a back buffer of
    // another shape needs another restore.
    scene.RestoreDeviceObjects(device, SurfaceDesc{FORMAT_X8R8G8B8, 640, 480});
    const Camera& camera = scene.GetCamera();
    EXPECT_FLOAT_EQ(camera.aspect, 640.0f / 480.0f);
    // A tenth of pi, which is 18 degrees.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 0.31415927f);
    EXPECT_FLOAT_EQ(camera.eye.z, -400.0f);
    // Compared with the camera's own matrices, so the device must hold exactly what the camera
    // computed.
    EXPECT_EQ(device.GetTransform(TS_VIEW), camera.view);
    EXPECT_EQ(device.GetTransform(TS_PROJECTION), camera.projection);
    const DeviceState& state = device.State();
    EXPECT_EQ(state.material.diffuse, (ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(state.material.ambient, (ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(state.material.specular, ColorValue{});
    // Each channel is 0x44, 68 of 255 or about 0.27. This is the scene-wide ambient, separate from
    // the light's own 0.7 below.
    EXPECT_EQ(device.GetRenderState(RS_AMBIENT), 0x44444444u);
    EXPECT_TRUE(state.lightEnabled[0]);
    EXPECT_EQ(state.lights[0].type, LIGHT_DIRECTIONAL);
    EXPECT_EQ(state.lights[0].diffuse, (ColorValue{1, 1, 1, 0}));
    EXPECT_EQ(state.lights[0].ambient, (ColorValue{0.7f, 0.7f, 0.7f, 0}));
    // The direction is checked as it was given, not scaled to unit length: (0, -1, 1) shines
    // downwards and along +z, away from the side where the eye stands at z = -400.
    EXPECT_EQ(state.lights[0].direction[0], 0.0f);
    EXPECT_EQ(state.lights[0].direction[1], -1.0f);
    EXPECT_EQ(state.lights[0].direction[2], 1.0f);
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 1u);
    // Texture times diffuse, for colour and alpha alike, so lighting tints the texture and either
    // alpha can make a pixel transparent.
    EXPECT_EQ(device.GetTextureStageState(0, TSS_COLORARG1), static_cast<std::uint32_t>(TA_TEXTURE));
    EXPECT_EQ(device.GetTextureStageState(0, TSS_COLORARG2), static_cast<std::uint32_t>(TA_DIFFUSE));
    EXPECT_EQ(device.GetTextureStageState(0, TSS_COLOROP), static_cast<std::uint32_t>(TOP_MODULATE));
    EXPECT_EQ(device.GetTextureStageState(0, TSS_ALPHAOP), static_cast<std::uint32_t>(TOP_MODULATE));
    for (SamplerStateType filter : {SAMP_MINFILTER, SAMP_MAGFILTER, SAMP_MIPFILTER}) {
        EXPECT_EQ(device.GetSamplerState(0, filter), static_cast<std::uint32_t>(TEXF_LINEAR)) << filter;
    }
    EXPECT_EQ(device.GetRenderState(RS_ZENABLE), static_cast<std::uint32_t>(ZB_TRUE));
    EXPECT_EQ(device.GetRenderState(RS_DITHERENABLE), 1u);
    EXPECT_EQ(calls.back(), "restored") << "the tree is restored after the fixed set-up";
}

TEST_F(LauncherSceneTest, FrameClearsToDarkBlueAndDrawsTheTreeWithIdentityWorld) {
    scene.CreateDeviceObjects(device, Factory());
    // Leaves a stray world transform behind, so the identity found after the frame proves that the
    // scene reset it.
    device.SetTransform(TS_WORLD, MatrixTranslation(5, 6, 7));
    scene.Update(0.25f);
    scene.Render(device);
    EXPECT_EQ(device.ClearCount(), 1);
    // Alpha 0, red 0, green 0 and blue 0x80, half strength.
    EXPECT_EQ(device.LastClearColor(), 0x00000080u);
    // The scene that drawing opened on the device has been closed again by the time Render
    // returns.
    EXPECT_FALSE(device.InScene());
    EXPECT_EQ(device.GetTransform(TS_WORLD), MatrixIdentity());
    EXPECT_EQ(device.GetRenderState(RS_NORMALIZENORMALS), 1u);
    // std::to_string prints six decimals, hence 0.250000. The elapsed time reaches the level
    // unscaled, and each call reaches it once.
    EXPECT_EQ(calls, (std::vector<std::string>{"command 0", "update 0.250000", "render"}));
}

}  // namespace
}  // namespace tamrix
