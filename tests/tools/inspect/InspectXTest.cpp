// `inspect x` on the kinds of `.x` files found in the wild: every encoding, several top-level
// frames, unnamed frames, a mesh outside any frame or placed in one by reference, matrix and
// separate keys, no AnimTicksPerSecond, absolute Windows texture paths; and a file that does
// not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>
#include <string>

#include "tests/support/ReferencedCubeX.h"
#include "tests/support/TempDir.h"
#include "tests/support/XFileFixtures.h"

namespace tamrix {
namespace {

// Runs `inspect x` on model files written to a temporary directory and looks for expected pieces
// of its printed report. The models come from a text constant, from a binary writer and from
// shared fixtures, and some are compressed as well, so that one model can be checked in several
// encodings. Passing --at asks for the pose at a time in seconds, and the key values are chosen so
// that the interpolated matrices are easy to work out by hand.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Standard error is merged into the output so that failure messages can be checked too. The status
// stays -1 when the pipe cannot be opened or the process does not exit normally.
ToolRun Inspect(const std::string& arguments) {
    ToolRun run;
    FILE* pipe = popen((std::string(INSPECT_PROGRAM) + " x " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Text, 32-bit floats; matrix keys; no AnimTicksPerSecond.
const std::string TEXT_MODEL = R"(xof 0303txt 0032
Frame Hull {
  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,3.0,0.0,1.0;; }
  Frame {
    Mesh Deck { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;
      MeshMaterialList { 1; 1; 0;; Material { 0.8;0.7;0.6;1.0;; 12.0; 0.2;0.2;0.2;; 0.0;0.0;0.0;;
        TextureFilename { "C:\Models\Boat\deck.png"; } } } }
  }
}
Frame Mast { }
Mesh Flag { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }
AnimationSet Sway {
  Animation { { Mast } AnimationKey { 4; 2;
    0;16;1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;;,
    9600;16;1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 8.0,0.0,0.0,1.0;;; } }
}
)";

// Binary, 64-bit floats; separate position keys; 30 ticks a second; a skin.
std::string BinaryModel() {
    // The writer takes the float width in bits, which the tool reports back as 64-bit floats.
    test::BinaryXWriter w(64);
    w.Name("AnimTicksPerSecond").Open().Integers({30}).Close();
    // Hand is closed at once but Arm stays open, so the mesh that follows belongs to Arm and Hand
    // is its child frame.
    w.Name("Frame").Name("Arm").Open().Name("Frame").Name("Hand").Open().Close();
    // Three vertices as nine floats, then one face: its corner count 3 and the indices 0, 1, 2.
    w.Name("Mesh").Name("Sleeve").Open().Integers({3}).Floats({0, 0, 0, 0, 1, 0, 1, 0, 0}).Integers({1, 3, 0, 1, 2});
    // One influence for the bone Hand: vertex 2 with weight 1. The sixteen floats after it are the
    // bone's offset matrix, here the identity.
    w.Name("SkinWeights").Open().String("Hand").Integers({1, 2}).Floats({1.0});
    w.Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}).Close();
    w.Close().Close();
    // The inner braces hold just a name, which makes them a reference to the frame Hand, the one
    // this animation moves.
    w.Name("AnimationSet").Name("Wave").Open().Name("Animation").Open().Open().Name("Hand").Close();
    // Key type 2 is position, with two keys of three values. The second lies at tick 60, which is
    // 2 s at 30 ticks a second, and raises the frame to y = 6.
    w.Name("AnimationKey").Open().Integers({2, 2, 0, 3}).Floats({0, 0, 0}).Integers({60, 3}).Floats({0, 6, 0});
    w.Close().Close().Close();
    return w.Bytes();
}

TEST(InspectX, TextFileWithSeveralTopFramesAndMatrixKeys) {
    test::TempDir dir;
    const ToolRun run = Inspect(dir.Write("boat.x", TEXT_MODEL).string() + " --at 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The file gives no tick rate, so 4800 ticks a second applies and the last key, at tick 9600,
    // falls at 2 s. Halfway there, at 1 s, Mast has moved 4 of its 8 units along x. A frame
    // written without a name prints as an empty quoted name, while the frame that holds the loose
    // mesh Flag prints as (unnamed).
    const char* expected[] = {
        "encoding: text, 32-bit floats\n",
        "frame \"Hull\" depth 0\n  local [1 0 0 0] [0 1 0 0] [0 0 1 0] [0 3 0 1]\n",
        "  frame \"\" depth 1\n",
        "    mesh \"Deck\": vertices 3, faces 1, materials 1, normals computed\n",
        "      subset 0: faces 1, diffuse 0.8 0.7 0.6 1, specular 0.2 0.2 0.2, power 12, texture "
        "\"C:\\Models\\Boat\\deck.png\"\n",
        "frame \"Mast\" depth 0\n",
        "frame (unnamed) depth 0\n  local [1 0 0 0] [0 1 0 0] [0 0 1 0] [0 0 0 1]\n  mesh \"Flag\"",
        "animation set \"Sway\": period 2 s, animated frames 1, ticks per second 4800\n",
        "pose at 1 s:\n",
        "frame \"Mast\" depth 0\n  combined [1 0 0 0] [0 1 0 0] [0 0 1 0] [4 0 0 1]\n",
    };
    for (const char* line : expected) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin\n" << run.output;
}

TEST(InspectX, BinaryAndCompressedFilesWithSkinAndSeparateKeys) {
    test::TempDir dir;
    struct Case {
        const char* file;
        std::string bytes;
        const char* encoding;
    };
    const Case cases[] = {
        {"arm.x", BinaryModel(), "encoding: binary, 64-bit floats\n"},
        {"armz.x", test::CompressXFile(BinaryModel(), 100), "encoding: compressed binary, 64-bit floats\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = Inspect(dir.Write(c.file, c.bytes).string() + " --at 1");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.encoding), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("    skin: bones 1: \"Hand\"\n"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("animation set \"Wave\": period 2 s, animated frames 1, ticks per second 30\n"),
                  std::string::npos)
            << run.output;
        // At 1 s of 2 the position is halfway between y = 0 and y = 6, hence the 3. Arm has no
        // matrix of its own, so nothing else adds to Hand's combined matrix.
        EXPECT_NE(run.output.find("  frame \"Hand\" depth 1\n    combined [1 0 0 0] [0 1 0 0] [0 0 1 0] [0 3 0 1]\n"),
                  std::string::npos)
            << run.output;
    }
}

// A frame that refers to a mesh written outside any frame shows that mesh, and its pose moves
// with the animation; no frame of loose meshes is left over.
TEST(InspectX, MeshReferredToByAFrameIsShownInThatFrame) {
    test::TempDir dir;
    const std::string binary = ConvertXTextToBinary(test::REFERENCED_CUBE_X, 32);
    // The list needs both pairs to have one type: the file names decay to const char* although
    // their lengths differ, and the contents are strings.
    for (const auto& [file, bytes] : {std::pair{"cube.x", test::REFERENCED_CUBE_X},
                                      std::pair{"cubez.x", test::CompressXFile(binary)}}) {
        SCOPED_TRACE(file);
        const ToolRun run = Inspect(dir.Write(file, bytes).string() + " --at 0.5");
        ASSERT_EQ(run.status, 0) << run.output;
        // The mesh line must follow directly after the frame's matrix, which shows that the mesh
        // is printed inside CubeFrame.
        EXPECT_NE(run.output.find("frame \"CubeFrame\" depth 0\n  local [1 0 0 0] [0 1 0 0] [0 0 1 0] [0 0 0 1]\n"
                                  "  mesh \"CubeMesh\": vertices 24, faces 12, materials 2, normals from file\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("(unnamed)"), std::string::npos) << run.output;
        // The local matrix above stays at the identity while the pose has x = 5, so the movement
        // comes from the animation.
        EXPECT_NE(run.output.find("pose at 0.5 s:\nframe \"CubeFrame\" depth 0\n"
                                  "  combined [1 0 0 0] [0 1 0 0] [0 0 1 0] [5 0 0 1]\n"),
                  std::string::npos)
            << run.output;
    }
}

TEST(InspectX, CompressedTextReadsAsTheText) {
    test::TempDir dir;
    const ToolRun plain = Inspect(dir.Write("boat.x", TEXT_MODEL).string());
    const ToolRun packed = Inspect(dir.Write("boatz.x", test::CompressXFile(TEXT_MODEL, 200)).string());
    ASSERT_EQ(packed.status, 0) << packed.output;
    // The first line names the encoding and must differ, so both reports are compared from their
    // first line break on.
    EXPECT_EQ(packed.output.substr(packed.output.find('\n')), plain.output.substr(plain.output.find('\n')));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // output begins with the encoding line.
    EXPECT_EQ(packed.output.rfind("encoding: compressed text, 32-bit floats\n", 0), 0u);
}

TEST(InspectX, TemplatesSkippedAndVertexLayoutAreShown) {
    test::TempDir dir;
    // The mesh has a colour for vertex 0 and no normals, yet the expected layout lists NORMAL as
    // well as DIFFUSE, since missing normals are computed.
    const std::string text = R"(xof 0303txt 0032
template Vector { <3d82ab5e-62da-11cf-ab39-0020af71e433> FLOAT x; FLOAT y; FLOAT z; }
template Frame { <3d82ab46-62da-11cf-ab39-0020af71e433> [...] }
Frame Lamp { Mesh Shade { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;
  MeshVertexColors { 1; 0;1.0;0.5;0.0;1.0;;; } } }
)";
    const ToolRun run = Inspect(dir.Write("lamp.x", text).string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("templates skipped: 2 Vector Frame\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("    vertex layout: XYZ NORMAL DIFFUSE TEX1, vertex colours: yes\n"), std::string::npos)
        << run.output;
    // The boat model has neither templates nor vertex colours, which checks the opposite answers.
    const ToolRun plain = Inspect(dir.Write("boat.x", TEXT_MODEL).string());
    EXPECT_NE(plain.output.find("templates skipped: 0\n"), std::string::npos) << plain.output;
    EXPECT_NE(plain.output.find("vertex layout: XYZ NORMAL TEX1, vertex colours: none\n"), std::string::npos);
}

TEST(InspectX, FileThatDoesNotLoadPrintsOneLineAndFails) {
    test::TempDir dir;
    // The first has a valid header but breaks off inside the mesh, the second lacks the header
    // altogether.
    for (const std::string& bytes : {std::string("xof 0303txt 0032\nFrame A { Mesh { 3; 0.0;0.0;0.0;;"),
                                     std::string("not a model at all")}) {
        const ToolRun run = Inspect(dir.Write("bad.x", bytes).string());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    EXPECT_EQ(Inspect((dir.Path() / "none.x").string()).status, 1);
    // Leaving out the path gives status 2, which sets wrong usage apart from the status 1 of a
    // file that does not load.
    EXPECT_EQ(Inspect("").status, 2);
}

}  // namespace
}  // namespace tamrix
