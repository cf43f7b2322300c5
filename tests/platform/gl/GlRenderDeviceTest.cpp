// Pixel tests of the GL render device: each convention it must share with Direct3D 9 drawn
// and read back, plus resource updates, meshes, reset and device lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/scenefile/SceneFile.h"
#include "tests/support/gl/GlTestContext.h"

namespace tamrix {
namespace {

using test::GlTestContext;

constexpr int SIZE = 64;

int Red(std::uint32_t c) { return (c >> 16) & 0xFF; }
int Green(std::uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(std::uint32_t c) { return c & 0xFF; }

// Draws a triangle list of coloured vertices (clip space with the identity transforms).
Result DrawColored(RenderDevice& device, const std::vector<ColoredVertex>& vertices) {
    auto buffer = device.CreateVertexBuffer(static_cast<std::uint32_t>(vertices.size() * sizeof(ColoredVertex)),
                                            FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    std::memcpy(buffer->Lock(), vertices.data(), vertices.size() * sizeof(ColoredVertex));
    buffer->Unlock();
    return device.DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, static_cast<std::uint32_t>(vertices.size() / 3));
}

// An axis-aligned rectangle from (x0, y0) to (x1, y1) at depth z, texture coordinates
// (u0, v0) at its top-left and (u1, v1) at its bottom-right.
std::vector<ColoredVertex> Quad(float x0, float y0, float x1, float y1, float z, std::uint32_t color,
                           float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    const ColoredVertex topLeft{x0, y1, z, color, u0, v0};
    const ColoredVertex topRight{x1, y1, z, color, u1, v0};
    const ColoredVertex bottomLeft{x0, y0, z, color, u0, v1};
    const ColoredVertex bottomRight{x1, y0, z, color, u1, v1};
    return {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight};
}

class GlRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlTestContext& gl = GlTestContext::Get();
        ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
        device = gl.CreateDevice(SIZE, SIZE);
        ASSERT_NE(device, nullptr);
        device->SetRenderState(RS_LIGHTING, 0);
        device->SetRenderState(RS_CULLMODE, CULL_NONE);
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f);
    }

    Result Draw(const std::vector<ColoredVertex>& vertices) { return DrawColored(*device, vertices); }

    std::uint32_t PixelAt(int x, int y) { return device->ReadBackBuffer().At(x, y); }

    std::shared_ptr<Texture> MakeTexture(std::uint32_t w, std::uint32_t h, const std::vector<std::uint32_t>& texels,
                                         std::uint32_t levels = 1) {
        auto texture = device->CreateTexture(w, h, levels, FORMAT_A8R8G8B8);
        LockedRect locked;
        EXPECT_EQ(texture->LockRect(locked), RESULT_OK);
        for (std::uint32_t y = 0; y < h; ++y) std::memcpy(locked.bits + y * locked.pitch, &texels[y * w], w * 4);
        texture->UnlockRect();
        return texture;
    }

    std::unique_ptr<GlRenderDevice> device;
};

TEST_F(GlRenderDeviceTest, ContextIsCoreProfileAndClearReadsBack) {
    EXPECT_EQ(GlTestContext::Get().Context()->format().profile(), QSurfaceFormat::CoreProfile);
    device->Clear(CLEAR_TARGET, 0xFF336699, 1.0f);
    const Image image = device->ReadBackBuffer();
    ASSERT_EQ(image.width, SIZE);
    ASSERT_EQ(image.height, SIZE);
    EXPECT_EQ(image.At(0, 0), 0xFF336699u);
    EXPECT_EQ(image.At(SIZE - 1, SIZE - 1), 0xFF336699u);
}

TEST_F(GlRenderDeviceTest, RowVectorMatrixTranslatesByItsLastRow) {
    // A translation in row 3 moves the quad right and up; read column-major it would not.
    device->SetTransform(TS_WORLD, MatrixTranslation(0.5f, 0.5f, 0.0f));
    ASSERT_EQ(Draw(Quad(-0.25f, -0.25f, 0.25f, 0.25f, 0.5f, 0xFFFF0000)), RESULT_OK);
    EXPECT_EQ(PixelAt(48, 16), 0xFFFF0000u);  // right and up of the centre (y runs down)
    EXPECT_EQ(PixelAt(32, 32), 0xFF000000u);
    EXPECT_EQ(PixelAt(16, 48), 0xFF000000u);
}

TEST_F(GlRenderDeviceTest, DepthRangeIsZeroToOneAndTestKeepsNearer) {
    device->SetRenderState(RS_ZENABLE, ZB_TRUE);
    Draw(Quad(-1, -1, 0, 1, 0.2f, 0xFFFF0000));   // near, left half
    Draw(Quad(-1, -1, 1, 1, 0.8f, 0xFF00FF00));   // far, whole screen
    Draw(Quad(-1, -1, 1, 0, -0.5f, 0xFF0000FF));  // in front of the near plane: clipped
    Draw(Quad(-1, -1, 1, 0, 1.5f, 0xFF0000FF));   // behind the far plane: clipped
    EXPECT_EQ(PixelAt(16, 16), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(48, 16), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(16, 48), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(48, 48), 0xFF00FF00u);

    // Without the depth test the later, farther quad wins.
    device->SetRenderState(RS_ZENABLE, ZB_FALSE);
    Draw(Quad(-1, -1, 1, 1, 0.9f, 0xFF0000FF));
    EXPECT_EQ(PixelAt(16, 16), 0xFF0000FFu);
}

TEST_F(GlRenderDeviceTest, CullModesRemoveTheirWindingOnScreen) {
    // Left of centre: clockwise on screen (bottom-left, top, bottom-right); right: counter-clockwise.
    const std::vector<ColoredVertex> clockwise{{-0.9f, -0.5f, 0.5f, 0xFFFF0000, 0, 0},
                                               {-0.5f, 0.5f, 0.5f, 0xFFFF0000, 0, 0},
                                               {-0.1f, -0.5f, 0.5f, 0xFFFF0000, 0, 0}};
    const std::vector<ColoredVertex> counterClockwise{{0.1f, -0.5f, 0.5f, 0xFF00FF00, 0, 0},
                                                      {0.9f, -0.5f, 0.5f, 0xFF00FF00, 0, 0},
                                                      {0.5f, 0.5f, 0.5f, 0xFF00FF00, 0, 0}};
    struct Case {
        std::uint32_t cull;
        bool clockwiseDrawn;
        bool counterClockwiseDrawn;
    };
    for (const Case c : {Case{CULL_CCW, true, false}, Case{CULL_CW, false, true}, Case{CULL_NONE, true, true}}) {
        SCOPED_TRACE(c.cull);
        device->Clear(CLEAR_TARGET, 0xFF000000, 1.0f);
        device->SetRenderState(RS_CULLMODE, c.cull);
        Draw(clockwise);
        Draw(counterClockwise);
        EXPECT_EQ(PixelAt(16, 36) == 0xFFFF0000u, c.clockwiseDrawn);
        EXPECT_EQ(PixelAt(48, 36) == 0xFF00FF00u, c.counterClockwiseDrawn);
    }
}

TEST_F(GlRenderDeviceTest, TextureCoordinateOriginIsTopLeftTexel) {
    device->SetTexture(0, MakeTexture(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF));
    EXPECT_EQ(PixelAt(8, 8), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(56, 8), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(8, 56), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(56, 56), 0xFFFFFFFFu);
}

TEST_F(GlRenderDeviceTest, ClampAndWrapAtTextureEdge) {
    // Left texel black, right texel white; u runs from 0 to 2 across the screen.
    device->SetTexture(0, MakeTexture(2, 1, {0xFF000000, 0xFFFFFFFF}));
    for (const std::uint32_t mode : {TADDRESS_WRAP, TADDRESS_CLAMP}) {
        device->SetSamplerState(0, SAMP_ADDRESSU, mode);
        Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF, 0, 0, 2, 1));
        // At u = 1.25 wrap reads the black texel again; clamp stays on the white edge.
        EXPECT_EQ(PixelAt(40, 32), mode == TADDRESS_WRAP ? 0xFF000000u : 0xFFFFFFFFu) << mode;
    }
}

TEST_F(GlRenderDeviceTest, RectangleWrittenAfterADrawReachesTheNextDraw) {
    auto texture = MakeTexture(4, 4, std::vector<std::uint32_t>(16, 0xFF0000FF));
    device->SetTexture(0, texture);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF));
    ASSERT_EQ(PixelAt(56, 56), 0xFF0000FFu);
    const Rect bottomRight{2, 2, 4, 4};
    LockedRect locked;
    ASSERT_EQ(texture->LockRect(locked, &bottomRight), RESULT_OK);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) reinterpret_cast<std::uint32_t*>(locked.bits + y * locked.pitch)[x] = 0xFFFFFF00;
    }
    texture->UnlockRect();
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF));
    EXPECT_EQ(PixelAt(56, 56), 0xFFFFFF00u);
    EXPECT_EQ(PixelAt(8, 8), 0xFF0000FFu);
}

TEST_F(GlRenderDeviceTest, MipChainIsGeneratedFromLevelZero) {
    // A 4 x 4 checkerboard of black and white drawn into 2 x 2 pixels reads its 1 x 1 level: grey.
    std::vector<std::uint32_t> texels(16);
    for (int i = 0; i < 16; ++i) texels[i] = ((i / 4 + i % 4) % 2) ? 0xFFFFFFFF : 0xFF000000;
    device->SetTexture(0, MakeTexture(4, 4, texels, 0));
    device->SetSamplerState(0, SAMP_MIPFILTER, TEXF_POINT);
    const float pixel = 2.0f / SIZE;
    Draw(Quad(0, 0, 2 * pixel, 2 * pixel, 0.5f, 0xFFFFFFFF));
    const std::uint32_t grey = PixelAt(32, 31);
    EXPECT_NEAR(Red(grey), 128, 2);
}

TEST_F(GlRenderDeviceTest, OverlayAlphaBlendsSourceOverInverse) {
    device->Clear(CLEAR_TARGET, 0xFF0000FF, 1.0f);
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device->SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
    device->SetTransform(TS_PROJECTION, MatrixOrthoLH(800, 600, -5000, 5000));
    Draw(Quad(-400, -300, 400, 300, 0, 0x80FF0000));
    const std::uint32_t c = PixelAt(32, 32);
    EXPECT_NEAR(Red(c), 128, 1);
    EXPECT_EQ(Green(c), 0);
    EXPECT_NEAR(Blue(c), 127, 1);
}

// Blending by source alpha, which the device leaves out where alpha is surely 1, still happens
// when the alpha comes from a texture rewritten translucent or from a lit material. The mesh has
// no vertex colours, so the diffuse alpha is 1 unlit and the material's lit.
// A scene drawn at half scale is scaled up with filtering: the edge between its two halves
// blurs over two pixels. The HUD drawn after the scene pass stays at full size: a line one pixel
// wide is one pixel wide, and a scaled scene's depth does not hide it.
TEST_F(GlRenderDeviceTest, ScaledSceneIsFilteredUpAndTheHudDrawnAfterItStaysSharp) {
    struct Case {
        float scale;
        bool edgeBlurred;
    };
    for (const Case c : {Case{1.0f, false}, Case{0.5f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.scale);
        ASSERT_EQ(device->Present(), RESULT_OK);
        device->SetSceneScale(c.scale);
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f);
        device->SetRenderState(RS_ZENABLE, ZB_TRUE);
        ASSERT_EQ(Draw(Quad(-1, -1, 0, 1, 0.1f, 0xFFFF0000)), RESULT_OK);
        ASSERT_EQ(Draw(Quad(0, -1, 1, 1, 0.1f, 0xFF0000FF)), RESULT_OK);
        device->EndScenePass();
        // Behind the scene in depth, over it on screen once the scene was scaled.
        const bool hudShows = c.scale < 1.0f;
        ASSERT_EQ(Draw(Quad(40.0f / 32 - 1, -1, 41.0f / 32 - 1, 1, 0.9f, 0xFFFFFFFF)), RESULT_OK);
        const Image frame = device->ReadBackBuffer();
        ASSERT_EQ(frame.width, SIZE);

        EXPECT_EQ(frame.At(2, 32) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(frame.At(60, 32) & 0xFFFFFF, 0x0000FFu);
        const std::uint32_t left = frame.At(31, 32);
        const std::uint32_t right = frame.At(32, 32);
        if (c.edgeBlurred) {
            EXPECT_GT(Blue(left), 20) << std::hex << left;
            EXPECT_GT(Red(right), 20) << std::hex << right;
            EXPECT_GT(Red(left), Blue(left));
            EXPECT_GT(Blue(right), Red(right));
        } else {
            EXPECT_EQ(left & 0xFFFFFF, 0xFF0000u);
            EXPECT_EQ(right & 0xFFFFFF, 0x0000FFu);
        }
        EXPECT_EQ(frame.At(39, 32) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(frame.At(40, 32) & 0xFFFFFF, hudShows ? 0xFFFFFFu : 0x0000FFu);
        EXPECT_EQ(frame.At(41, 32) & 0xFFFFFF, 0x0000FFu);
    }
}

TEST_F(GlRenderDeviceTest, SourceAlphaBlendsWhereverTheAlphaComesFrom) {
    const std::string file = R"(xof 0303txt 0032
Mesh { 4; -1.0;1.0;0.5;, 1.0;1.0;0.5;, -1.0;-1.0;0.5;, 1.0;-1.0;0.5;; 2; 3;0,1,2;, 3;2,1,3;;
  MeshNormals { 1; 0.0;0.0;-1.0;; 2; 3;0,0,0;, 3;0,0,0;; }
})";
    const SceneLoadResult loaded =
        LoadSceneFileFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(loaded.scene) << loaded.error;
    const SceneMesh& source = loaded.scene->frames.at(0).meshes.at(0);
    auto mesh = device->CreateMesh(source.vertices, source.indices, source.faceAttributes);
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device->SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
    const auto drawOverBlue = [&] {
        device->Clear(CLEAR_TARGET, 0xFF0000FF, 1.0f);
        EXPECT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
        return PixelAt(32, 32);
    };
    const auto expectHalfRedOverBlue = [](std::uint32_t c, const char* what) {
        EXPECT_NEAR(Red(c), 128, 1) << what;
        EXPECT_EQ(Green(c), 0) << what;
        EXPECT_NEAR(Blue(c), 127, 1) << what;
    };

    auto texture = MakeTexture(2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000));
    device->SetTexture(0, texture);
    EXPECT_EQ(drawOverBlue(), 0xFFFF0000u) << "opaque texture";
    LockedRect locked;
    ASSERT_EQ(texture->LockRect(locked), RESULT_OK);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) reinterpret_cast<std::uint32_t*>(locked.bits + y * locked.pitch)[x] = 0x80FF0000;
    }
    texture->UnlockRect();
    expectHalfRedOverBlue(drawOverBlue(), "texture rewritten translucent");

    Material material;
    material.diffuse = {1, 0, 0, 0.5f};
    material.ambient = {1, 0, 0, 1};
    device->SetMaterial(material);
    device->SetTexture(0, nullptr);
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_AMBIENT, 0xFFFFFFFF);
    expectHalfRedOverBlue(drawOverBlue(), "lit material");
}

// Stage 0's colour and alpha operations drawn one after another: texel 0x80FF8000 under vertex
// colour 0xFF0080FF, blended source-alpha over black so the alpha operation shows in the colour.
TEST_F(GlRenderDeviceTest, StageOperationsPickAndModulateTheirArguments) {
    struct Case {
        std::uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, 0xFFFF8000},
        {TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, 0xFF0080FF},
        {TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, 0xFF0080FF},
        {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, 0xFF004000},
        {TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, 0xFF0080FF},
        {TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, 0xFF804000},
        {TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, 0xFF804000},
    };
    device->SetTexture(0, MakeTexture(1, 1, {0x80FF8000}));
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    for (const Case& c : cases) {
        device->SetTextureStageState(0, TSS_COLOROP, c.colorOp);
        device->SetTextureStageState(0, TSS_COLORARG1, c.colorArg1);
        device->SetTextureStageState(0, TSS_COLORARG2, c.colorArg2);
        device->SetTextureStageState(0, TSS_ALPHAOP, c.alphaOp);
        device->SetTextureStageState(0, TSS_ALPHAARG1, c.alphaArg1);
        device->SetTextureStageState(0, TSS_ALPHAARG2, c.alphaArg2);
        device->Clear(CLEAR_TARGET, 0xFF000000, 1.0f);
        ASSERT_EQ(Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFF0080FF)), RESULT_OK);
        const std::uint32_t pixel = PixelAt(32, 32);
        SCOPED_TRACE(testing::Message() << "colour op " << c.colorOp << " alpha op " << c.alphaOp);
        EXPECT_NEAR(Red(pixel), Red(c.expected), 1);
        EXPECT_NEAR(Green(pixel), Green(c.expected), 1);
        EXPECT_NEAR(Blue(pixel), Blue(c.expected), 1);
    }
}

// The lit face of the launcher's set-up, with or without the specular highlight, against the
// Direct3D 9 lighting equation; no texture is bound, so the texture stage passes the colour on.
TEST_F(GlRenderDeviceTest, LitColourFollowsTheFixedFunctionEquation) {
    Light light;
    light.type = LIGHT_DIRECTIONAL;
    light.diffuse = {1, 1, 1, 1};
    light.specular = {1, 1, 1, 1};
    light.ambient = {0.7f, 0.7f, 0.7f, 1};
    light.direction[1] = -1;
    light.direction[2] = 1;
    Material material;
    material.diffuse = {0.5f, 0.4f, 0.3f, 1};
    material.ambient = {0.3f, 0.2f, 0.1f, 1};
    material.specular = {0.5f, 0.5f, 0.5f, 1};
    material.power = 10;
    device->SetLight(0, light);
    device->LightEnable(0, true);
    device->SetMaterial(material);
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_AMBIENT, 0x44444444);
    device->SetTransform(TS_VIEW, MatrixLookAtLH({0, 0, -5}, {0, 0, 0}, {0, 1, 0}));
    device->SetTransform(TS_PROJECTION, MatrixOrthoLH(0.2f, 0.2f, 1, 10));
    // A small face at the origin facing the camera.
    const float s = 0.1f;
    std::vector<MeshVertex> vertices{{{-s, s, 0}, {0, 0, -1}}, {{s, s, 0}, {0, 0, -1}}, {{-s, -s, 0}, {0, 0, -1}},
                                     {{s, -s, 0}, {0, 0, -1}}};
    auto mesh = device->CreateMesh(vertices, {0, 1, 2, 2, 1, 3}, {0, 0});

    const float nDotL = std::sqrt(0.5f);
    const float ambient = 0x44 / 255.0f + 0.7f;
    const float nDotH = std::cos(std::acos(nDotL) / 2);  // half-way between the eye and the light
    const float highlight = 0.5f * std::pow(nDotH, 10.0f);
    for (const bool specular : {false, true}) {
        SCOPED_TRACE(specular);
        device->SetRenderState(RS_SPECULARENABLE, specular);
        ASSERT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
        const std::uint32_t c = PixelAt(32, 32);
        const float add = specular ? highlight : 0.0f;
        EXPECT_NEAR(Red(c), std::lround(255 * (0.3f * ambient + 0.5f * nDotL + add)), 2);
        EXPECT_NEAR(Green(c), std::lround(255 * (0.2f * ambient + 0.4f * nDotL + add)), 2);
        EXPECT_NEAR(Blue(c), std::lround(255 * (0.1f * ambient + 0.3f * nDotL + add)), 2);
    }
}

// A screen-filling quad from a `.x` file whose left corners are red and right corners green.
// Unlit it draws the vertex colours; lit, the vertex colour is the diffuse material, so the blue
// material diffuse does not show, while ambient still comes from the material.
TEST_F(GlRenderDeviceTest, VertexColoursAreDrawnUnlitAndAreTheDiffuseSourceLit) {
    const std::string file = R"(xof 0303txt 0032
Mesh { 4; -1.0;1.0;0.5;, 1.0;1.0;0.5;, -1.0;-1.0;0.5;, 1.0;-1.0;0.5;; 2; 3;0,1,2;, 3;2,1,3;;
  MeshNormals { 1; 0.0;0.0;-1.0;; 2; 3;0,0,0;, 3;0,0,0;; }
  MeshVertexColors { 4; 0;1.0;0.0;0.0;1.0;;, 1;0.0;1.0;0.0;1.0;;, 2;1.0;0.0;0.0;1.0;;, 3;0.0;1.0;0.0;1.0;;; }
})";
    const SceneLoadResult loaded =
        LoadSceneFileFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(loaded.scene) << loaded.error;
    const SceneMesh& source = loaded.scene->frames.at(0).meshes.at(0);
    ASSERT_TRUE(source.vertexColors);
    auto mesh = device->CreateMesh(source.vertices, source.indices, source.faceAttributes);
    mesh->SetVertexColors(true);

    // The edge columns sit half a pixel inside the corners: a few levels of the other colour.
    auto expectColor = [&](int x, int r, int g, int b) {
        const std::uint32_t c = PixelAt(x, 32);
        EXPECT_NEAR(Red(c), r, 3) << "x " << x;
        EXPECT_NEAR(Green(c), g, 3) << "x " << x;
        EXPECT_NEAR(Blue(c), b, 3) << "x " << x;
    };
    ASSERT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
    expectColor(0, 255, 0, 0);
    expectColor(63, 0, 255, 0);
    expectColor(32, 128, 128, 0);

    Light light;
    light.type = LIGHT_DIRECTIONAL;
    light.diffuse = {0.5f, 0.5f, 0.5f, 1};
    light.direction[2] = 1;
    Material material;
    material.diffuse = {0, 0, 1, 1};
    material.ambient = {0, 0, 0.25f, 1};
    device->SetLight(0, light);
    device->LightEnable(0, true);
    device->SetMaterial(material);
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_AMBIENT, 0xFFFFFFFF);
    device->Clear(CLEAR_TARGET, 0xFF000000, 1.0f);
    ASSERT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
    expectColor(0, 128, 0, 64);
    expectColor(63, 0, 128, 64);

    // Without vertex colours the same mesh takes the material's blue.
    mesh->SetVertexColors(false);
    device->Clear(CLEAR_TARGET, 0xFF000000, 1.0f);
    ASSERT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
    expectColor(0, 0, 0, 128 + 64);
}

TEST_F(GlRenderDeviceTest, SubsetsDrawTheirOwnFacesAndRewrittenVerticesShow) {
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_AMBIENT, 0xFFFFFFFF);
    Material material;
    material.ambient = {1, 1, 1, 1};
    device->SetMaterial(material);
    // Left half is subset 1, right half subset 2.
    std::vector<MeshVertex> vertices{{{-1, 1, 0.5f}, {}},  {{0, 1, 0.5f}, {}}, {{-1, -1, 0.5f}, {}},
                                     {{0, -1, 0.5f}, {}},  {{1, 1, 0.5f}, {}}, {{1, -1, 0.5f}, {}}};
    auto mesh = device->CreateMesh(vertices, {0, 1, 2, 2, 1, 3, 1, 4, 3, 3, 4, 5}, {1, 1, 2, 2});
    ASSERT_EQ(device->DrawSubset(*mesh, 2), RESULT_OK);
    EXPECT_EQ(PixelAt(16, 32), 0xFF000000u);
    EXPECT_EQ(PixelAt(48, 32), 0xFFFFFFFFu);
    EXPECT_EQ(device->DrawSubset(*mesh, 7), RESULT_OK);

    // Move subset 1 off screen: the next draw uses the new positions.
    device->Clear(CLEAR_TARGET, 0xFF000000, 1.0f);
    MeshVertex* written = mesh->LockVertices();
    for (int i = 0; i < 4; ++i) written[i].position.z = 5.0f;
    mesh->UnlockVertices();
    device->DrawSubset(*mesh, 1);
    EXPECT_EQ(PixelAt(16, 32), 0xFF000000u);

    // A mesh first drawn off screen and then written into view shows: the draw follows the
    // vertices, not where they were when last drawn.
    for (MeshVertex& vertex : vertices) vertex.position.z = 5.0f;
    auto moving = device->CreateMesh(vertices, {0, 1, 2, 2, 1, 3}, {});
    device->DrawSubset(*moving, 0);
    EXPECT_EQ(PixelAt(16, 32), 0xFF000000u);
    written = moving->LockVertices();
    for (int i = 0; i < 4; ++i) written[i].position.z = 0.5f;
    moving->UnlockVertices();
    device->DrawSubset(*moving, 0);
    EXPECT_EQ(PixelAt(16, 32), 0xFFFFFFFFu);
}

// Textures and vertices rewritten in every frame, before and after their draws, the way
// animated clips and skinned meshes are: each draw shows what was written just before it.
TEST_F(GlRenderDeviceTest, ResourcesRewrittenEachFrameShowTheLatestContents) {
    GlTestContext& gl = GlTestContext::Get();
    gl.Window()->resize(SIZE, SIZE);
    gl.Window()->show();
    while (!gl.Window()->isExposed()) QGuiApplication::processEvents();
    auto texture = MakeTexture(1, 1, {0xFF000000});
    auto buffer = device->CreateVertexBuffer(6 * sizeof(ColoredVertex), FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    device->SetTexture(0, texture);
    const std::uint32_t colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int frame = 0; frame < 3; ++frame) {
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f);
        device->BeginScene();
        for (int half = 0; half < 2; ++half) {
            const std::uint32_t color = colors[(frame + half) % 3];
            LockedRect locked;
            ASSERT_EQ(texture->LockRect(locked), RESULT_OK);
            std::memcpy(locked.bits, &color, 4);
            texture->UnlockRect();
            const auto quad = Quad(half ? 0.0f : -1.0f, -1, half ? 1.0f : 0.0f, 1, 0.5f, 0xFFFFFFFF);
            std::memcpy(buffer->Lock(), quad.data(), quad.size() * sizeof(ColoredVertex));
            buffer->Unlock();
            ASSERT_EQ(device->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 2), RESULT_OK);
        }
        device->EndScene();
        SCOPED_TRACE(frame);
        EXPECT_EQ(PixelAt(16, 32), colors[frame % 3]);
        EXPECT_EQ(PixelAt(48, 32), colors[(frame + 1) % 3]);
        ASSERT_EQ(device->Present(), RESULT_OK);
    }
}

// A back buffer half as wide as its window shows in the middle, black bars left and right of it
// and nothing of what the window held before.
TEST(GlRenderDevicePresent, ScaledPictureGetsBlackBarsBeside) {
    GlTestContext& gl = GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    QWindow& window = *gl.Window();
    const QSize previousSize = window.size();
    window.resize(128, 64);
    window.show();
    for (int i = 0; i < 500 && !(window.isExposed() && window.width() == 128); ++i) {
        QGuiApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(window.isExposed());
    auto device = gl.CreateDevice(64, 64);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->Clear(CLEAR_TARGET, 0xFF00FF00, 1.0f), RESULT_OK);
    // A few frames: the driver may learn the window's new size one swap late.
    for (int frame = 0; frame < 3; ++frame) {
        // Red where the bars go: they must be painted over.
        QOpenGLFunctions* functions = gl.Context()->functions();
        functions->glBindFramebuffer(GL_FRAMEBUFFER, gl.Context()->defaultFramebufferObject());
        functions->glClearColor(1, 0, 0, 1);
        functions->glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_EQ(device->Present(), RESULT_OK);
    }

    // The X server may show the swap a moment later: read until the picture is there.
    QImage shown;
    for (int attempt = 0; attempt < 100; ++attempt) {
        shown = window.screen()->grabWindow(window.winId()).toImage();
        if (shown.width() == 128 && (shown.pixel(64, 32) & 0xFFFFFF) == 0x00FF00u) break;
        QThread::msleep(20);
    }
    window.hide();
    window.resize(previousSize);
    ASSERT_EQ(shown.width(), 128);
    for (const int x : {0, 31, 96, 127}) EXPECT_EQ(shown.pixel(x, 32) & 0xFFFFFF, 0x000000u) << "bar at x " << x;
    for (const int x : {32, 64, 95}) EXPECT_EQ(shown.pixel(x, 32) & 0xFFFFFF, 0x00FF00u) << "picture at x " << x;
}

// A scaled frame in a shown window of the back buffer's size goes straight into the window: it
// reads back, before Present, as the same frame drawn through the back buffer of a hidden
// window, and that picture is what the window shows after Present.
TEST(GlRenderDevicePresent, ScaledFrameDrawnStraightIntoTheWindowIsThePictureOfTheBackBuffer) {
    GlTestContext& gl = GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    QWindow& window = *gl.Window();
    window.hide();
    window.resize(SIZE, SIZE);
    auto device = gl.CreateDevice(SIZE, SIZE);
    ASSERT_NE(device, nullptr);
    device->SetRenderState(RS_LIGHTING, 0);
    device->SetRenderState(RS_CULLMODE, CULL_NONE);
    const auto drawFrame = [&device] {
        device->SetSceneScale(0.5f);
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f);
        for (const auto& quad : {Quad(-1, -1, 0, 1, 0.1f, 0xFFFF0000),
                                 Quad(0, -1, 1, 1, 0.1f, 0xFF0000FF)}) {
            EXPECT_EQ(DrawColored(*device, quad), RESULT_OK);
        }
        device->EndScenePass();
        EXPECT_EQ(DrawColored(*device, Quad(40.0f / 32 - 1, -1, 41.0f / 32 - 1, 1, 0.9f, 0xFFFFFFFF)),
                  RESULT_OK);
        return device->ReadBackBuffer();
    };
    const Image throughBackBuffer = drawFrame();
    ASSERT_EQ(device->Present(), RESULT_OK);
    // The back buffer then holds another picture, which must not reach the window.
    device->SetSceneScale(1.0f);
    ASSERT_EQ(device->Clear(CLEAR_TARGET, 0xFF00FF00, 1.0f), RESULT_OK);
    ASSERT_EQ(device->Present(), RESULT_OK);

    window.show();
    for (int i = 0; i < 500 && !window.isExposed(); ++i) {
        QGuiApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(window.isExposed());
    const Image straight = drawFrame();
    EXPECT_EQ(straight.pixels, throughBackBuffer.pixels);
    ASSERT_EQ(device->Present(), RESULT_OK);
    // The X server may show the swap a moment later: read until the HUD's line is there.
    QImage shown;
    for (int attempt = 0; attempt < 100; ++attempt) {
        shown = window.screen()->grabWindow(window.winId()).toImage();
        if (shown.width() == SIZE && (shown.pixel(40, 32) & 0xFFFFFF) == 0xFFFFFFu) break;
        QThread::msleep(20);
    }
    window.hide();
    ASSERT_EQ(shown.width(), SIZE);
    int differing = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) differing += (shown.pixel(x, y) & 0xFFFFFF) != (straight.At(x, y) & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(GlRenderDeviceTest, ResetRebuildsBackBufferAndKeepsResources) {
    auto texture = MakeTexture(1, 1, {0xFF00FF00});
    PresentParameters parameters = device->GetPresentParameters();
    parameters.backBufferWidth = 32;
    parameters.backBufferHeight = 16;
    parameters.autoDepthStencilFormat = FORMAT_D16;
    device->SetRenderState(RS_ZENABLE, ZB_FALSE);
    ASSERT_EQ(device->Reset(parameters), RESULT_OK);
    EXPECT_EQ(device->GetRenderState(RS_ZENABLE), ZB_TRUE);
    EXPECT_EQ(device->GetBackBufferDesc().width, 32u);
    device->SetRenderState(RS_LIGHTING, 0);
    device->SetTexture(0, texture);
    device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF));
    const Image image = device->ReadBackBuffer();
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    EXPECT_EQ(image.At(31, 15), 0xFF00FF00u);
    EXPECT_EQ(device->TestCooperativeLevel(), RESULT_OK);
    EXPECT_EQ(device->Present(), RESULT_OK);
}

// Ways the context goes from under a device: the driver reports a reset, or the context is
// made anew by its owner. Either way the device reports "not reset", Reset sets it up on the new
// context, and the same resources draw the same picture again.
class GlLostContextTest : public GlRenderDeviceTest, public ::testing::WithParamInterface<const char*> {
protected:
    void LoseContext() {
        if (std::string(GetParam()) == "driver reset") {
            device->SimulateDriverReset();
        } else {
            ASSERT_TRUE(GlTestContext::Get().Context()->create());
        }
    }
};

TEST_P(GlLostContextTest, ResetRecreatesTheContextAndResourcesDrawTheSamePicture) {
    auto texture = MakeTexture(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00});
    const std::vector<ColoredVertex> quad = Quad(-0.5f, -1, 1, 0.5f, 0.5f, 0xFFFFFFFF);
    auto buffer = device->CreateVertexBuffer(static_cast<std::uint32_t>(quad.size() * sizeof(ColoredVertex)),
                                             FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    std::memcpy(buffer->Lock(), quad.data(), quad.size() * sizeof(ColoredVertex));
    buffer->Unlock();
    const Vector3 normal{0, 0, -1};
    auto mesh = device->CreateMesh({{{-1, 1, 0.25f}, normal}, {{0, 1, 0.25f}, normal}, {{-1, 0, 0.25f}, normal}},
                                   {0, 1, 2}, {0});
    auto drawPicture = [&] {
        device->SetRenderState(RS_LIGHTING, 0);
        device->SetRenderState(RS_CULLMODE, CULL_NONE);
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF202020, 1.0f);
        device->SetTexture(0, texture);
        EXPECT_EQ(device->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 2), RESULT_OK);
        device->SetTexture(0, nullptr);
        EXPECT_EQ(device->DrawSubset(*mesh, 0), RESULT_OK);
        return device->ReadBackBuffer();
    };
    const Image before = drawPicture();
    ASSERT_EQ(before.width, SIZE);
    // The picture has the four texels, the mesh's triangle and the cleared corner.
    EXPECT_EQ(before.At(SIZE - 4, 20), 0xFF00FF00u);
    EXPECT_EQ(before.At(SIZE - 4, SIZE - 4), 0xFFFFFF00u);
    EXPECT_EQ(before.At(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(before.At(2, SIZE - 2), 0xFF202020u);

    LoseContext();
    EXPECT_EQ(device->Present(), ERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), ERR_DEVICENOTRESET);
    EXPECT_TRUE(device->ReadBackBuffer().pixels.empty());
    ASSERT_EQ(device->Reset(device->GetPresentParameters()), RESULT_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), RESULT_OK);
    EXPECT_TRUE(GlTestContext::Get().Context()->isValid());

    const Image after = drawPicture();
    ASSERT_EQ(after.width, before.width);
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_EQ(device->Present(), RESULT_OK);
}

INSTANTIATE_TEST_SUITE_P(Losses, GlLostContextTest, ::testing::Values("driver reset", "context made anew"),
                         [](const auto& loss) { return std::string(loss.param) == "driver reset" ? "DriverReset" : "ContextMadeAnew"; });

TEST(GlRenderDeviceLifetime, ResourcesOutliveTheirDeviceAndForeignOnesAreRefused) {
    GlTestContext& gl = GlTestContext::Get();
    auto first = gl.CreateDevice(16, 16, 4);
    ASSERT_NE(first, nullptr);
    auto texture = first->CreateTexture(8, 8, 0, FORMAT_DXT3);
    auto buffer = first->CreateVertexBuffer(3 * sizeof(ColoredVertex), FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    auto mesh = first->CreateMesh({{}, {}, {}}, {0, 1, 2}, {});
    first->SetTexture(0, texture);
    ASSERT_EQ(first->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 1), RESULT_OK);
    first->Clear(CLEAR_TARGET, 0xFF112233, 1.0f);
    EXPECT_EQ(first->ReadBackBuffer().At(8, 8), 0xFF112233u);  // multisampled back buffer resolves
    first.reset();

    auto second = gl.CreateDevice(16, 16);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 1), ERR_INVALIDCALL);
    EXPECT_EQ(second->DrawSubset(*mesh, 0), ERR_INVALIDCALL);
    EXPECT_EQ(second->DrawPrimitive(PT_TRIANGLELIST, *second->CreateVertexBuffer(36, FVF_XYZ), 0, 2), ERR_INVALIDCALL);
    texture.reset();
    buffer.reset();
    mesh.reset();
    EXPECT_EQ(second->TestCooperativeLevel(), RESULT_OK);
}

TEST(GlRenderDeviceLifetime, DestroyedContextIsALostDeviceAndResourcesStillDieQuietly) {
    GlTestContext& gl = GlTestContext::Get();
    auto context = std::make_unique<QOpenGLContext>();
    ASSERT_TRUE(context->create());
    PresentParameters parameters;
    parameters.backBufferWidth = 8;
    parameters.backBufferHeight = 8;
    auto device = std::make_unique<GlRenderDevice>(context.get(), gl.Window(), parameters);
    ASSERT_EQ(device->CreationResult(), RESULT_OK);
    auto texture = device->CreateTexture(4, 4, 1, FORMAT_A8R8G8B8);
    device->SetTexture(0, texture);
    auto buffer = device->CreateVertexBuffer(3 * sizeof(ColoredVertex), FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    ASSERT_EQ(device->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 1), RESULT_OK);
    context.reset();
    EXPECT_EQ(device->TestCooperativeLevel(), ERR_DEVICELOST);
    EXPECT_EQ(device->Present(), ERR_DEVICELOST);
    EXPECT_EQ(device->DrawPrimitive(PT_TRIANGLELIST, *buffer, 0, 1), RESULT_OK);
    texture.reset();
    device.reset();
    buffer.reset();
    EXPECT_TRUE(gl.IsCore33());
}

}  // namespace
}  // namespace tamrix
