// The sky box follows the eye and leaves wrap addressing and depth on after its draw.
#include <gtest/gtest.h>

#include "game/SkyBox.h"
#include "models/ModelNode.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/Camera.h"
#include "tests/game/GameFixtures.h"

namespace tamrix {
namespace {

// The checks are set up so that starting values cannot satisfy them, and the state recorded with
// each draw is told apart from the state left on the device afterwards.
TEST(SkyBox, FollowsTheEyeDrawsUnlitWithClampedEdgesAndRestoresWrapAndDepth) {
    test::TempDir folder;
    test::WriteGameData(folder, {});
    test::ScopedWorkingDirectory directory(folder.Path());
    RecordingRenderDevice device;
    Camera camera;
    SkyBox sky(device, camera);
    ASSERT_NE(sky.model->hierarchy, nullptr);
    sky.position = {100.0f, 5.0f, -40.0f};
    // Two updates show that the eye's place is set, not added up: an x that accumulated would
    // reach 200 instead of 100.
    sky.Update(0.1f);
    sky.Update(0.1f);
    EXPECT_EQ(sky.model->baseMatrix(3, 0), 100.0f);
    EXPECT_EQ(sky.model->baseMatrix(3, 1), 5.0f);
    EXPECT_EQ(sky.model->baseMatrix(3, 2), -40.0f);
    // Depth is switched off first, so finding ZB_TRUE at the end proves that the draw turns it on
    // itself.
    device.SetRenderState(RS_ZENABLE, 0);
    sky.Render();
    // With no draws the loop below would pass without checking anything.
    ASSERT_FALSE(device.Draws().empty());
    for (const DrawRecord& draw : device.Draws()) {
        EXPECT_EQ(draw.state.renderStates[RS_LIGHTING], 0u);
        EXPECT_EQ(draw.state.samplerStates[0][SAMP_ADDRESSU], static_cast<std::uint32_t>(TADDRESS_CLAMP));
    }
    for (const SamplerStateType type : {SAMP_ADDRESSU, SAMP_ADDRESSV, SAMP_ADDRESSW}) {
        EXPECT_EQ(device.GetSamplerState(0, type), static_cast<std::uint32_t>(TADDRESS_WRAP));
    }
    EXPECT_EQ(device.GetRenderState(RS_ZENABLE), static_cast<std::uint32_t>(ZB_TRUE));
    EXPECT_EQ(device.GetRenderState(RS_ZWRITEENABLE), 1u);
}

}  // namespace
}  // namespace tamrix
