// The recording device keeps states and draws, acts out device loss, and its resources keep
// level 0, vertices and subsets as the game wrote them.
#include <gtest/gtest.h>

#include "platform/render/recording/RecordingRenderDevice.h"

namespace tamrix {
namespace {

TEST(RecordingRenderDeviceTest, StartsWithDirect3DDefaultStates) {
    RecordingRenderDevice device;
    EXPECT_EQ(device.GetRenderState(RS_ZENABLE), ZB_TRUE);
    EXPECT_EQ(device.GetRenderState(RS_CULLMODE), CULL_CCW);
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 1u);
    EXPECT_EQ(device.GetRenderState(RS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(device.GetTextureStageState(0, TSS_COLOROP), TOP_MODULATE);
    EXPECT_EQ(device.GetTextureStageState(0, TSS_ALPHAOP), TOP_SELECTARG1);
    EXPECT_EQ(device.GetTextureStageState(1, TSS_COLOROP), TOP_DISABLE);
    EXPECT_EQ(device.GetSamplerState(0, SAMP_ADDRESSU), TADDRESS_WRAP);
    EXPECT_EQ(device.GetSamplerState(0, SAMP_MIPFILTER), TEXF_NONE);
    EXPECT_FALSE(device.State().lightEnabled[0]);
    // MAX_LIGHTS and MAX_TEXTURE_STAGES are counts, so used as indices they are the first values
    // out of range.
    EXPECT_EQ(device.SetLight(MAX_LIGHTS, Light{}), ERR_INVALIDCALL);
    EXPECT_EQ(device.SetTextureStageState(MAX_TEXTURE_STAGES, TSS_COLOROP, 0), ERR_INVALIDCALL);
}

// A draw record is a snapshot of the state and vertex bytes. The test changes the blend state and
// texture after drawing and expects the record to keep the earlier values.
TEST(RecordingRenderDeviceTest, EachDrawKeepsTheStateItWasMadeUnder) {
    RecordingRenderDevice device;
    auto buffer = device.CreateVertexBuffer(4 * sizeof(ColoredVertex), FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    ASSERT_TRUE(buffer);
    // Three floats of position, a 32-bit colour and two floats of texture coordinates: 12 + 4 + 8
    // = 24 bytes.
    EXPECT_EQ(buffer->Stride(), 24u);
    auto* vertices = reinterpret_cast<ColoredVertex*>(buffer->Lock());
    vertices[3] = {1, 2, 1, 0x80FF0000u, 1, 1};
    buffer->Unlock();
    auto texture = device.CreateTexture(4, 4, 1, FORMAT_A8R8G8B8);

    device.SetRenderState(RS_ALPHABLENDENABLE, 1);
    device.SetTexture(0, texture);
    ASSERT_EQ(device.DrawPrimitive(PT_TRIANGLESTRIP, *buffer, 0, 2), RESULT_OK);
    device.SetRenderState(RS_ALPHABLENDENABLE, 0);
    device.SetTexture(0, nullptr);
    // A strip of 2 triangles uses 4 vertices. Starting at vertex 1 it would need vertex 4, but the
    // buffer ends at 3. The refused call leaves no record, so one draw is counted below.
    EXPECT_EQ(device.DrawPrimitive(PT_TRIANGLESTRIP, *buffer, 1, 2), ERR_INVALIDCALL);  // past the end

    ASSERT_EQ(device.Draws().size(), 1u);
    const DrawRecord& draw = device.Draws()[0];
    EXPECT_EQ(draw.state.renderStates[RS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(draw.state.textures[0], texture);
    EXPECT_EQ(draw.primitiveCount, 2u);
    const auto* recorded = reinterpret_cast<const ColoredVertex*>(draw.vertexBytes.data());
    EXPECT_EQ(recorded[3].diffuse, 0x80FF0000u);
    EXPECT_EQ(device.DrawCount(), 1u);
}

TEST(RecordingRenderDeviceTest, WarmUpPutsBackEveryStateItFoundAndPresentsNothing) {
    RecordingRenderDevice device;
    // The texture, lighting and world matrix are set away from their defaults first. Restoring
    // mere defaults, rather than the states found at BeginWarmUp, would then fail the checks.
    auto kept = device.CreateTexture(4, 4, 1, FORMAT_A8R8G8B8);
    device.SetTexture(0, kept);
    device.SetRenderState(RS_LIGHTING, 0);
    device.SetTransform(TS_WORLD, MatrixTranslation(1, 2, 3));
    EXPECT_FALSE(device.WarmingUp());

    device.BeginWarmUp();
    EXPECT_TRUE(device.WarmingUp());
    device.SetTexture(0, device.CreateTexture(8, 8, 1, FORMAT_X8R8G8B8));
    device.SetRenderState(RS_LIGHTING, 1);
    device.SetTransform(TS_WORLD, MatrixIdentity());
    device.LightEnable(3, true);
    Material material;
    material.diffuse = {0.5f, 0.5f, 0.5f, 0.5f};
    device.SetMaterial(material);
    device.SetSamplerState(0, SAMP_ADDRESSU, TADDRESS_CLAMP);
    // Present succeeds during a warm-up, so drawing code can run unchanged, but it does not add to
    // PresentCount.
    EXPECT_EQ(device.Present(), RESULT_OK);
    device.EndWarmUp();

    EXPECT_FALSE(device.WarmingUp());
    EXPECT_EQ(device.PresentCount(), 0);
    EXPECT_EQ(device.State().textures[0], kept);
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 0u);
    EXPECT_EQ(device.GetTransform(TS_WORLD), MatrixTranslation(1, 2, 3));
    EXPECT_FALSE(device.State().lightEnabled[3]);
    // No material was set before the warm-up, so the one to come back is that of a newly made
    // DeviceState.
    EXPECT_EQ(device.State().material, DeviceState().material);
    EXPECT_EQ(device.GetSamplerState(0, SAMP_ADDRESSU), static_cast<std::uint32_t>(TADDRESS_WRAP));
    device.EndWarmUp();
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 0u) << "ending no warm-up changes nothing";
}

// The device passes through three answers: lost, when even Reset fails; not reset, when Reset may
// be tried; and ready again after a successful Reset. Code that recovers a device depends on that
// order.
TEST(RecordingRenderDeviceTest, ActsOutALostDeviceAndItsReset) {
    RecordingRenderDevice device;
    device.SetRenderState(RS_LIGHTING, 0);
    EXPECT_EQ(device.Present(), RESULT_OK);
    device.SimulateDeviceLost();
    EXPECT_EQ(device.Present(), ERR_DEVICELOST);
    EXPECT_EQ(device.TestCooperativeLevel(), ERR_DEVICELOST);
    EXPECT_EQ(device.Reset(device.GetPresentParameters()), ERR_DEVICELOST);
    device.SimulateDeviceResettable();
    EXPECT_EQ(device.TestCooperativeLevel(), ERR_DEVICENOTRESET);
    PresentParameters bigger = device.GetPresentParameters();
    bigger.backBufferWidth = 800;
    bigger.backBufferHeight = 600;
    EXPECT_EQ(device.Reset(bigger), RESULT_OK);
    EXPECT_EQ(device.TestCooperativeLevel(), RESULT_OK);
    EXPECT_EQ(device.GetBackBufferDesc().width, 800u);
    EXPECT_EQ(device.GetRenderState(RS_LIGHTING), 1u);  // states return to their defaults
    // The forced failure lasts for one Reset only; the same call succeeds right after it.
    device.FailNextReset(ERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(device.Reset(bigger), ERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(device.Reset(bigger), RESULT_OK);
}

TEST(TextureTest, LockedRectanglesWriteLevelZeroAndMarkWhatChanged) {
    Texture texture(8, 4, 1, FORMAT_DXT3);
    ASSERT_TRUE(texture.TakeDirtyRect());  // new contents are dirty once
    EXPECT_FALSE(texture.TakeDirtyRect());

    LockedRect locked;
    // Right and bottom are exclusive, so this rectangle covers x 2 to 4 and y 1 to 2.
    const Rect rect{2, 1, 5, 3};
    ASSERT_EQ(texture.LockRect(locked, &rect), RESULT_OK);
    // Eight pixels of 4 bytes make 32 bytes a row. The texture is named DXT3, yet its level 0 is
    // handed out as plain 32-bit pixels and not as compressed blocks.
    EXPECT_EQ(locked.pitch, 32);
    LockedRect again;
    // Only one lock may be open at a time; the first stays valid after this refusal.
    EXPECT_EQ(texture.LockRect(again), ERR_INVALIDCALL);
    reinterpret_cast<std::uint32_t*>(locked.bits)[0] = 0xFF112233u;
    // The bits start at the rectangle's own corner, not the texture's. One pitch down and 2 pixels
    // along from (2, 1) is therefore pixel (4, 2).
    reinterpret_cast<std::uint32_t*>(locked.bits + locked.pitch)[2] = 0xFF445566u;
    ASSERT_EQ(texture.UnlockRect(), RESULT_OK);
    EXPECT_EQ(texture.Pixel(2, 1), 0xFF112233u);
    EXPECT_EQ(texture.Pixel(4, 2), 0xFF445566u);
    EXPECT_EQ(texture.TakeDirtyRect(), rect);

    // The texture is 8 wide, so a rectangle starting at x 8 shares no pixel with it and is
    // refused. The overhanging one below is clipped to the texture instead.
    const Rect outside{8, 0, 12, 4};
    EXPECT_EQ(texture.LockRect(locked, &outside), ERR_INVALIDCALL);
    const Rect overhanging{6, -2, 12, 2};
    ASSERT_EQ(texture.LockRect(locked, &overhanging), RESULT_OK);
    texture.UnlockRect();
    // Clipping to 8 x 4 turns {6, -2, 12, 2} into {6, 0, 8, 2}, and only the clipped part is
    // marked dirty.
    EXPECT_EQ(texture.TakeDirtyRect(), (Rect{6, 0, 8, 2}));
    EXPECT_EQ(texture.GetFormat(), FORMAT_DXT3);
}

TEST(MeshTest, FacesAreGroupedBySubsetAndBrokenFacesDropped) {
    std::vector<MeshVertex> vertices(4);
    // Faces: attribute 1, 0, 1, and one that names vertex 9.
    const std::vector<std::uint32_t> indices{0, 1, 2, 1, 2, 3, 2, 3, 0, 0, 1, 9};
    const std::vector<std::uint32_t> attributes{1, 0, 1, 0};
    Mesh mesh(vertices, indices, attributes);
    // There are only vertices 0 to 3, so the face naming vertex 9 is dropped and three of the four
    // remain.
    EXPECT_EQ(mesh.FaceCount(), 3u);
    ASSERT_EQ(mesh.AttributeTable().size(), 2u);
    EXPECT_EQ(mesh.AttributeTable()[0].attributeId, 0u);
    EXPECT_EQ(mesh.AttributeTable()[0].faceCount, 1u);
    // Subset 0 holds one face, so subset 1 starts at face 1. Faces of one subset keep their file
    // order, which puts 0, 1, 2 right after 1, 2, 3 in the indices.
    EXPECT_EQ(mesh.AttributeTable()[1].faceStart, 1u);
    EXPECT_EQ(mesh.AttributeTable()[1].faceCount, 2u);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.Indices().begin(), mesh.Indices().begin() + 6),
              (std::vector<std::uint32_t>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(mesh.FindSubset(7), nullptr);

    RecordingRenderDevice device;
    // Drawing a subset the mesh does not have succeeds and records nothing, so callers may loop
    // over material numbers without checking which are in use.
    EXPECT_EQ(device.DrawSubset(mesh, 7), RESULT_OK);
    EXPECT_EQ(device.DrawCount(), 0u);
    EXPECT_EQ(device.DrawSubset(mesh, 1), RESULT_OK);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].attributeId, 1u);
}

}  // namespace
}  // namespace tamrix
