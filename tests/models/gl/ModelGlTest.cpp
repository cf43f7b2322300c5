// A textured, lit, animated model drawn by a model node on the OpenGL device. The picture is
// written to "model_gl_0.png" and "model_gl_1.png" in the test's folder for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "models/GameModelDescriptors.h"
#include "models/ModelNode.h"
#include "tests/support/TempDir.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix {
namespace {

// Builds a model file and its texture from code, writes both into a temporary folder, and lets a
// model node load, animate and draw them. Cube supplies the mesh text, Model wraps it in a frame
// with an animation, and Checker is encoded as the PNG the material names. The files must exist
// and the working directory must be switched before the node is built, because it opens them by
// relative path. Two pictures at different animation times are then judged by counting pixels,
// with no stored reference picture.
constexpr std::uint32_t SIDE = 128;
constexpr std::uint32_t BACKGROUND = 0xFF203040;

// A unit cube around the origin, each face with its own four corners, texture coordinates over
// the whole face and the normal of the face; corners run clockwise seen from outside.
std::string Cube() {
    // n points out of the cube, u runs to the right and v down the face as its texture is seen
    // from outside.
    struct Face {
        float n[3], u[3], v[3];
    };
    const Face faces[6] = {{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
                           {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    std::string positions, normals, faceList, normalFaces, coords;
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // (u, v) steps, clockwise from outside
    for (int f = 0; f < 6; ++f) {
        const Face& face = faces[f];
        for (const auto& c : corners) {
            for (int i = 0; i < 3; ++i) {
                // Worked for the first corner (-1, -1) of the first face: x is 0.5 * (0 - 1 - 0),
                // y is 0.5 * (0 - 0 - 1) and z is 0.5 * (-1 - 0 - 0), which gives (-0.5, -0.5,
                // -0.5).
                positions += std::to_string(0.5f * (face.n[i] + c[0] * face.u[i] - c[1] * face.v[i])) + ";";
            }
            positions += ",";
            // Texture rows count downwards while the second step counts upwards, hence 1 - c[1]:
            // corner (-1, 1) gets (0, 0) and corner (-1, -1) gets (0, 1).
            coords += std::to_string((c[0] + 1) / 2) + ";" + std::to_string((1 - c[1]) / 2) + ";,";
        }
        normals += std::to_string(face.n[0]) + ";" + std::to_string(face.n[1]) + ";" + std::to_string(face.n[2]) + ";,";
        // Corners are not shared between faces, so face 2 uses the vertices 8 to 11.
        const int b = f * 4;
        faceList += "4;" + std::to_string(b) + "," + std::to_string(b + 1) + "," + std::to_string(b + 2) + "," +
                    std::to_string(b + 3) + ";,";
        // The format wants a normal index for each corner; all four name the face's one normal, so
        // a face is lit evenly.
        normalFaces += "4;" + std::to_string(f) + "," + std::to_string(f) + "," + std::to_string(f) + "," +
                       std::to_string(f) + ";,";
    }
    // Each item was added with a trailing comma, and the last one has to become the semicolon that
    // ends the list. The text must not be empty, which the loops above ensure.
    auto close = [](std::string s) {
        s.back() = ';';
        return s;
    };
    // The counts 24 and 6 are written out and must match the loops: six faces of four corners. The
    // texture is named with a folder the test does not create, so it loads only if the file name
    // is looked up in the node's own folder.
    return "Mesh Cube { 24; " + close(positions) + "; 6; " + close(faceList) + ";\n MeshNormals { 6; " + close(normals) +
           "; 6; " + close(normalFaces) + "; }\n MeshTextureCoords { 24; " + close(coords) +
           "; }\n MeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 20.0; 1.0;1.0;1.0;; 0.0;0.0;0.0;;"
           " TextureFilename { \"C:\\\\art\\\\checker.png\"; } } } }\n";
}

// Turns about y by 90 degrees in one second (rotation keys as exporters write them).
std::string Model() {
    // At 100 ticks per second the key at tick 100 falls at one second. Rotation values are
    // quaternions with w first, and 0.7071068 is the cosine of 45 degrees, half the angle turned.
    return "xof 0303txt 0032\nAnimTicksPerSecond { 100; }\nFrame Box {\n" + Cube() +
           "}\nAnimationSet Turn { Animation { { Box } AnimationKey { 0; 2; 0;4;1.0,0.0,0.0,0.0;;, "
           "100;4;0.7071068,0.0,-0.7071068,0.0;;; } } }\n";
}

Image Checker() {
    Image image(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Squares are 16 pixels wide, four by four on a face: (0, 0) is red, (16, 0) white and
        // (16, 16) red again.
        for (int x = 0; x < 64; ++x) image.At(x, y) = ((x / 16 + y / 16) % 2) ? 0xFFFFFFFF : 0xFFE02020;
    }
    return image;
}

Image Draw(ModelNode& node, RenderDevice& device, const std::filesystem::path& file) {
    // Depth is cleared as well, or the second picture would be tested against the depths left by
    // the first.
    device.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, BACKGROUND, 1.0f);
    device.BeginScene();
    node.Render();
    device.EndScene();
    Image image = device.ReadBackBuffer();
    // QImage only wraps the pixels here, without a copy, so image has to outlive it.
    QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, QImage::Format_ARGB32)
        .save(QString::fromStdString(file.string()));
    return image;
}

int Red(std::uint32_t argb) { return (argb >> 16) & 0xff; }
int Green(std::uint32_t argb) { return (argb >> 8) & 0xff; }

TEST(ModelGl, TexturedLitAnimatedModel) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    auto device = gl.CreateDevice(SIDE, SIDE);
    ASSERT_TRUE(device);

    // Taken before the working directory changes, so the pictures do not land in the temporary
    // folder.
    const std::filesystem::path here = std::filesystem::current_path();
    test::TempDir dir;
    const auto png = EncodePng(Checker());
    dir.Write("Data/checker.png", std::string(png.begin(), png.end()));
    dir.Write("Data/Box.x", Model());
    test::ScopedWorkingDirectory cwd(dir.Path());

    GameModelSetup setup = MakeGameModel(GameModel::JEWEL);
    // The rest of the preset stays in use; the file name and two settings are replaced. No fade is
    // asked for, since the first picture is taken 0.01 s after Show and judged by its colours.
    std::strcpy(setup.descriptor.fileName, "Data\\Box.x");
    setup.descriptor.fadeIn = 0;
    setup.descriptor.loopEnabled = 0;
    Camera camera;
    // From right, above and in front, the camera sees three faces at once. The angle is 45
    // degrees, and the aspect of 1 fits the square picture.
    camera.SetView({1.5f, 1.5f, -3.0f}, {0, 0, 0}, {0, 1, 0});
    camera.SetProjection(0.7853982f, 1.0f, 0.1f, 100.0f);
    ModelNode node(&setup.descriptor, "Data", *device, camera, setup.fullMipChain);
    ASSERT_TRUE(node.hierarchy && node.hierarchy->rootFrame);
    ASSERT_TRUE(node.hierarchy->rootFrame->meshContainer->textures[0]) << "Data\\checker.png did not load";
    node.Show();
    node.Update(0.01f);
    const Image start = Draw(node, *device, here / "model_gl_0.png");
    // Together the steps make 0.5 s, halfway through the turn. After the full 90 degrees the cube
    // would fill its old outline again.
    node.Update(0.49f);
    const Image turned = Draw(node, *device, here / "model_gl_1.png");

    // The corners show the background; the middle shows the lit checker: red or white texels,
    // brighter on the faces the light meets.
    EXPECT_EQ(start.At(0, 0) & 0xFFFFFF, BACKGROUND & 0xFFFFFF);
    // Only the middle half each way is counted, pixels 32 to 95, or 4096 in all.
    int redTexels = 0, whiteTexels = 0, changed = 0;
    for (std::uint32_t y = SIDE / 4; y < SIDE * 3 / 4; ++y) {
        for (std::uint32_t x = SIDE / 4; x < SIDE * 3 / 4; ++x) {
            const std::uint32_t p = start.At(static_cast<int>(x), static_cast<int>(y));
            // The red texel has 224 red against 32 green, so even at a quarter of its brightness,
            // 56 against 8, it passes. The background, 32 against 48, does not.
            if (Red(p) > Green(p) + 40) ++redTexels;
            // White keeps its channels close together under white light; the lower bound of 120
            // keeps out the dark background.
            if (Red(p) > 120 && std::abs(Red(p) - Green(p)) < 30) ++whiteTexels;
            if (p != turned.At(static_cast<int>(x), static_cast<int>(y))) ++changed;
        }
    }
    EXPECT_GT(redTexels, 200);
    EXPECT_GT(whiteTexels, 200);
    EXPECT_GT(changed, 500) << "the animation turned the cube";
}

}  // namespace
}  // namespace tamrix
