// The `.x` loader against hand-written files: what comes out is what the file says, in every
// encoding, and bad files are refused.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "platform/scenefile/SceneFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/MatrixMatchers.h"
#include "tests/support/ReferencedCubeX.h"
#include "tests/support/TempDir.h"
#include "tests/support/XFileFixtures.h"

namespace tamrix {
namespace {

using test::MatrixNear;
using test::Rows;
using test::VectorNear;

// The length comes from the string's size and not from a terminator, so binary and compressed
// files, which may hold zero bytes, pass through here as well as text.
SceneLoadResult LoadText(const std::string& text) {
    return LoadSceneFileFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Two top-level frames (the first with a named and an unnamed child), a quad mesh with two
// materials, per-face normals that split a vertex, texture coordinates and a skin.
const std::string MODEL = R"(xof 0303txt 0032
template Frame { <3d82ab46-62da-11cf-ab39-0020af71e433> [...] }
Material Shared { 0.1;0.2;0.3;0.4;; 7.0; 0.5;0.5;0.5;; 0.0;0.0;0.0;; }
Frame Body {
  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,-1.0,0.0,0.0, 1.5,2.0,-3.0,1.0;; }
  Mesh Plate {
    4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;;
    2; 4;0,3,2,1;, 3;0,1,2;;
    MeshNormals { 2; 0.0;0.0;-1.0;, 0.0;0.0;1.0;; 2; 4;0,0,0,0;, 3;1,1,1;; }
    MeshTextureCoords { 4; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;, 0.0;0.25;; }
    MeshMaterialList { 2; 2; 1, 0;;
      Material Red { 1.0;0.0;0.0;0.5;; 10.0; 0.25;0.5;0.75;; 0.1;0.2;0.3;; TextureFilename { "..\\art\\wood.dds"; } }
      { Shared }
    }
    XSkinMeshHeader { 1; 1; 1; }
    SkinWeights { "Arm"; 2; 1, 2; 0.25, 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,-2.0,0.0,1.0;; }
  }
  Frame Arm { FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,2.0,0.0,1.0;; } }
  Frame { }
}
Frame Second { }
)";

TEST(SceneFile, FramesAreTheFilesInOrderWithMatricesAsWritten) {
    const SceneLoadResult result = LoadText(MODEL);
    ASSERT_TRUE(result.scene) << result.error;
    const auto& frames = result.scene->frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].name, "Body");
    EXPECT_EQ(frames[1].name, "Second");
    // The sixteen numbers fill the matrix row by row, with the translation in the last row.
    // Reading them column by column would turn the rotation the other way.
    EXPECT_TRUE(MatrixNear(frames[0].transform, Rows({1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {1.5f, 2, -3, 1})));
    // A frame without a FrameTransformMatrix gets the identity.
    EXPECT_TRUE(MatrixNear(frames[1].transform, MatrixIdentity()));
    ASSERT_EQ(frames[0].children.size(), 2u);
    EXPECT_EQ(frames[0].children[0].name, "Arm");
    // An unnamed frame has the empty name; only the loader's own frame for loose meshes has none.
    EXPECT_EQ(frames[0].children[1].name, "");
    EXPECT_TRUE(MatrixNear(frames[0].children[0].transform, MatrixTranslation(0, 2, 0)));
}

TEST(SceneFile, MeshKeepsPositionsCoordinatesSubsetsAndMaterials) {
    const SceneLoadResult result = LoadText(MODEL);
    ASSERT_TRUE(result.scene) << result.error;
    ASSERT_EQ(result.scene->frames[0].meshes.size(), 1u);
    const SceneMesh& mesh = result.scene->frames[0].meshes[0];
    EXPECT_EQ(mesh.name, "Plate");
    // The triangle uses vertices 0, 1 and 2 with another normal than the quad: they are split
    // into vertices 4, 5 and 6.
    ASSERT_EQ(mesh.vertices.size(), 7u);
    // Vertices 0 to 3 keep the file's numbering and the quad's normal; the copies made by
    // splitting are appended after them. A copy takes over its original's position, as vertex 4
    // does from vertex 0.
    EXPECT_TRUE(VectorNear(mesh.vertices[3].position, {0, 1, 0}));
    EXPECT_FLOAT_EQ(mesh.vertices[3].v, 0.25f);
    EXPECT_TRUE(VectorNear(mesh.vertices[0].normal, {0, 0, -1}));
    EXPECT_TRUE(VectorNear(mesh.vertices[4].normal, {0, 0, 1}));
    EXPECT_TRUE(VectorNear(mesh.vertices[4].position, {0, 0, 0}));
    // The flag is set only when the loader had to work the normals out itself.
    EXPECT_FALSE(mesh.normalsComputed);
    // The quad is a fan around its first corner; the triangle keeps its material index.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 3, 2, 0, 2, 1, 4, 5, 6}));
    // The file lists one material per face, here 1 for the quad and 0 for the triangle. The quad
    // becomes two triangles, so its entry is doubled and the list stays parallel to the triangles.
    EXPECT_EQ(mesh.faceAttributes, (std::vector<std::uint32_t>{1, 1, 0}));
    ASSERT_EQ(mesh.materials.size(), 2u);
    EXPECT_EQ(mesh.materials[0].diffuse, (ColorValue{1, 0, 0, 0.5f}));
    // The file gives three numbers each for specular and emissive; the loader fills in the alpha
    // as 1.
    EXPECT_EQ(mesh.materials[0].specular, (ColorValue{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(mesh.materials[0].emissive, (ColorValue{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(mesh.materials[0].power, 10.0f);
    // The file's text holds two backslashes in a row and both are kept: the text loader does not
    // treat a backslash as an escape. TEXT_TRIANGLE covers names written with single ones.
    EXPECT_EQ(mesh.materials[0].textureFileName, "..\\\\art\\\\wood.dds");
    // The second material is only a reference to the top-level Shared, so its values have to be
    // those written there.
    EXPECT_EQ(mesh.materials[1].diffuse, (ColorValue{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(mesh.materials[1].textureFileName, "");
    // The file format has no ambient colour: both the inline and the referenced material get black.
    for (const SceneMaterial& material : mesh.materials) EXPECT_EQ(material.ambient, (ColorValue{0, 0, 0, 1}));
    // Faces 0-1 and 1-2 share edges; edge 0-3 of the quad's first triangle has no neighbour.
    const std::vector<std::uint32_t> adjacency = MeshAdjacency(mesh);
    // There is one entry per triangle edge, at 3 * triangle + edge, and three triangles make nine.
    ASSERT_EQ(adjacency.size(), 9u);
    EXPECT_EQ(adjacency[0], SCENE_NO_NEIGHBOUR);
    // Entry 5 is the last edge of triangle 1, from vertex 1 back to 0. Its neighbour, triangle 2,
    // uses the split copies 4 and 5 there, so edges have to be matched even where the vertex
    // numbers differ.
    EXPECT_EQ(adjacency[5], 2u);
}

// The file weights only vertices 1 and 2. The triangle uses their copies 5 and 6, which need the
// same weights, or it would tear away from the quad when the bone moves.
TEST(SceneFile, SkinWeightsFollowSplitVertices) {
    const SceneLoadResult result = LoadText(MODEL);
    ASSERT_TRUE(result.scene) << result.error;
    const SceneMesh& mesh = result.scene->frames[0].meshes[0];
    ASSERT_EQ(mesh.bones.size(), 1u);
    EXPECT_EQ(mesh.bones[0].name, "Arm");
    EXPECT_EQ(mesh.bones[0].vertices, (std::vector<std::uint32_t>{1, 2, 5, 6}));
    EXPECT_EQ(mesh.bones[0].weights, (std::vector<float>{0.25f, 1.0f, 0.25f, 1.0f}));
    // The offset undoes the Arm frame's own translation of +2 in y, which takes mesh positions
    // into the bone's space.
    EXPECT_TRUE(MatrixNear(mesh.bones[0].offset, MatrixTranslation(0, -2, 0)));
}

TEST(SceneFile, MissingNormalsAreComputedFacingTheClockwiseSide) {
    const SceneLoadResult result = LoadText(R"(xof 0303txt 0032
Frame F { Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; } }
)");
    ASSERT_TRUE(result.scene) << result.error;
    const SceneMesh& mesh = result.scene->frames[0].meshes[0];
    // The corner order gives the direction: the edges from vertex 0 are (0, 1, 0) and (1, 0, 0),
    // and their cross product in that order is (0, 0, -1).
    EXPECT_TRUE(mesh.normalsComputed);
    // Seen from -z (the usual camera), the corners run clockwise: the normal points at the viewer.
    for (const auto& vertex : mesh.vertices) EXPECT_TRUE(VectorNear(vertex.normal, {0, 0, -1}));
    EXPECT_TRUE(mesh.materials.empty());
}

// The mesh comes before frame A in the file, yet its frame is added after A, so the frames written
// in the file keep their places. The header also differs from the other text files here, with 0302
// and 0064, and has to be accepted.
TEST(SceneFile, MeshOutsideAnyFrameHangsOnAnUnnamedLastFrame) {
    const SceneLoadResult result = LoadText(R"(xof 0302txt 0064
Mesh Loose { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }
Frame A { }
)");
    ASSERT_TRUE(result.scene) << result.error;
    ASSERT_EQ(result.scene->frames.size(), 2u);
    EXPECT_EQ(result.scene->frames[0].name, "A");
    // The name is absent here, not empty. Callers can tell this frame from one that the file wrote
    // without a name.
    EXPECT_FALSE(result.scene->frames[1].name);
    EXPECT_EQ(result.scene->frames[1].meshes.at(0).name, "Loose");
}

// The hand-written cube in every encoding: the frame holds the mesh it refers to, no frame of
// loose meshes is left over, and the frame's animation moves the mesh's vertices.
TEST(SceneFile, MeshReferredToByAFrameIsPlacedInThatFrameInEveryEncoding) {
    // The binary forms are converted from the same text, so a single set of expectations serves
    // every encoding.
    const std::string binary32 = ConvertXTextToBinary(test::REFERENCED_CUBE_X, 32);
    const std::string binary64 = ConvertXTextToBinary(test::REFERENCED_CUBE_X, 64);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", test::REFERENCED_CUBE_X},
        {"binary, 32-bit floats", binary32},
        {"binary, 64-bit floats", binary64},
        {"compressed binary", CompressXFile(binary32, 200)},
        {"compressed text", CompressXFile(test::REFERENCED_CUBE_X)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneLoadResult result = LoadText(c.bytes);
        ASSERT_TRUE(result.scene) << result.error;
        ASSERT_EQ(result.scene->frames.size(), 1u);
        const SceneFrame& frame = result.scene->frames[0];
        EXPECT_EQ(frame.name, "CubeFrame");
        ASSERT_EQ(frame.meshes.size(), 1u);
        const SceneMesh& mesh = frame.meshes[0];
        EXPECT_EQ(mesh.name, "CubeMesh");
        // Six sides with four corners each make 24 vertices, and two triangles a side make 12
        // faces.
        EXPECT_EQ(mesh.vertices.size(), 24u);
        EXPECT_EQ(mesh.FaceCount(), 12u);
        ASSERT_EQ(mesh.materials.size(), 2u);
        EXPECT_EQ(mesh.materials[1].textureFileName, "crate.png");

        ASSERT_TRUE(result.scene->animation);
        Matrix local = frame.transform;
        // The controller writes into the registered matrix when SetTime is called, so local has to
        // outlive both calls and holds the animated pose only after the second.
        result.scene->animation->RegisterFrame("CubeFrame", &local);
        result.scene->animation->SetTime(0.5);  // halfway from (0, 0, 0) to (10, 0, 0)
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_TRUE(VectorNear(TransformCoord(v.position, local), v.position + Vector3{5, 0, 0}));
        }
    }
}

// Each frame in walk order as "name:mesh,mesh", "-" for the loader's frame without a name and
// "?" for an unnamed mesh.
std::string Placement(const SceneFile& file) {
    std::string out;
    // The lambda is held in a std::function so that it can call itself for the child frames. A
    // frame is written before its children, and its own meshes in their stored order.
    std::function<void(const SceneFrame&)> frame = [&](const SceneFrame& f) {
        out += (out.empty() ? "" : " ") + f.name.value_or("-") + ":";
        for (std::size_t i = 0; i < f.meshes.size(); ++i) {
            out += (i ? "," : "") + (f.meshes[i].name.empty() ? std::string("?") : f.meshes[i].name);
        }
        for (const SceneFrame& child : f.children) frame(child);
    };
    for (const SceneFrame& f : file.frames) frame(f);
    return out;
}

// Each case pairs the body of a file with the Placement expected of it. References to a missing
// name, to nothing, to a material or to a frame place no mesh, but they do not refuse the file
// either.
TEST(SceneFile, FrameReferencesPlaceTopLevelMeshesAndPassOverAnythingElse) {
    const std::string tri = "3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;";
    const std::string material = "Material Paint { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n";
    const char* const cases[][2] = {
        // Written before or after the frames, with or without a GUID, from nested frames, among
        // meshes the frame writes itself; meshes no frame refers to keep a frame of their own.
        {"Frame Left { { Wheel } Frame Hub { { Wheel <10a0b0c0-0102-0304-0506-0708090a0b0c> } } }\n"
         "Mesh Wheel { TRI }\nFrame Right { Mesh Own { TRI } { Wheel } }\nMesh Spare { TRI }\nMesh { TRI }\n",
         "Left:Wheel Hub:Wheel Right:Own,Wheel -:Spare,?"},
        {"Frame A { { Nowhere } { } Mesh M { TRI } }\n", "A:M"},
        {"MATERIAL Frame B { }\nFrame A { { Paint } { B } { A } Mesh M { TRI MeshMaterialList { 1; 1; 0;; { Paint } } } }\n",
         "B: A:M"},
        // A frame that refers to the frame holding it, or to itself.
        {"Frame Outer { Frame Inner { { Outer } { Inner } } { Inner } }\n", "Outer: Inner:"},
    };
    // In the first case Wheel is written after the frame Left that refers to it, so a reference
    // cannot be settled at the moment it is read. Wheel ends up in three frames, and Spare and the
    // unnamed mesh go to the loader's frame at the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        std::string text = std::string("xof 0303txt 0032\n") + c[0];
        // Each search starts again from the beginning, and the loop ends because the inserted
        // triangle does not itself contain the placeholder.
        for (std::size_t at; (at = text.find("TRI")) != std::string::npos;) text.replace(at, 3, tri);
        if (const std::size_t at = text.find("MATERIAL"); at != std::string::npos) text.replace(at, 8, material);
        const SceneLoadResult result = LoadText(text);
        ASSERT_TRUE(result.scene) << result.error;
        EXPECT_EQ(Placement(*result.scene), c[1]);
    }
}

// Of two top-level meshes with one name, a reference places the first; the second is loose.
TEST(SceneFile, ReferenceToANameTwoMeshesShareTakesTheFirst) {
    const SceneLoadResult result = LoadText(
        "xof 0303txt 0032\nMesh Twin { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }\n"
        "Mesh Twin { 3; 0.0;0.0;0.0;, 0.0;2.0;0.0;, 2.0;0.0;0.0;; 1; 3;0,1,2;; }\nFrame F { { Twin } }\n");
    ASSERT_TRUE(result.scene) << result.error;
    // One frame is F with the first Twin, the other the loader's own with the second. The meshes
    // differ in the height of vertex 1, which is 1 in the first and 2 in the second.
    ASSERT_EQ(result.scene->frames.size(), 2u);
    EXPECT_TRUE(VectorNear(result.scene->frames[0].meshes.at(0).vertices.at(1).position, {0, 1, 0}));
    EXPECT_TRUE(VectorNear(result.scene->frames[1].meshes.at(0).vertices.at(1).position, {0, 2, 0}));
}

// Every reference is a copy of its mesh: a short file that refers to a large mesh over and over
// is refused rather than let grow without bound.
TEST(SceneFile, ReferencesThatWouldCopyAMeshWithoutBoundRefuseTheFile) {
    // The text is about half a megabyte, but 100 copies of 50000 faces would make five million.
    // The limit has to look at what the references add up to, since the mesh itself is an ordinary
    // size.
    std::string text = "xof 0303txt 0032\nMesh Big { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 50000;";
    for (int f = 0; f < 50000; ++f) text += " 3;0,1,2;";
    text += "; }\nFrame F {";
    for (int r = 0; r < 100; ++r) text += " { Big }";
    text += " }\n";
    const SceneLoadResult result = LoadText(text);
    // The whole file is refused; a scene holding only some of the copies would be a failure too.
    EXPECT_FALSE(result.scene);
    EXPECT_FALSE(result.error.empty());
}

// The same small model in the binary encoding.
std::string BinaryModel(int floatBits) {
    // floatBits sets the width of the floats, so the same calls produce both binary variants. The
    // model has to stay in step with TEXT_TRIANGLE, because one set of checks covers both.
    test::BinaryXWriter w(floatBits);
    w.Name("Frame").Name("Tri").Open();
    w.Name("FrameTransformMatrix").Open().Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1}).Close();
    // The integers after the positions are the face count 1, the corner count 3 and the corners 0,
    // 1, 2. Binary lists carry no separators, so only the order says which number is which.
    w.Name("Mesh").Open().Integers({3}).Floats({0, 0, 0, 0, 1, 0, 1, 0, 0}).Integers({1, 3, 0, 1, 2});
    w.Name("MeshMaterialList").Open().Integers({1, 1, 0});
    // Eleven numbers in the file's order: four of diffuse colour, the power 3, three of specular
    // and three of emissive.
    w.Name("Material").Open().Floats({0.5, 0.25, 1, 1, 3, 0, 0, 0, 0, 0, 0});
    w.Name("TextureFilename").Open().String("C:\\tex\\stone.png").Close();
    // Material, MeshMaterialList, Mesh and Frame are still open here and are closed in that order,
    // innermost first.
    w.Close().Close().Close().Close();
    return w.Bytes();
}

// In this raw string the file's text holds single backslashes. The name has to come out unchanged,
// so the \t in it must not be read as a tab.
const std::string TEXT_TRIANGLE = R"(xof 0303txt 0032
Frame Tri {
  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 4.0,5.0,6.0,1.0;; }
  Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;
    MeshMaterialList { 1; 1; 0;; Material { 0.5;0.25;1.0;1.0;; 3.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;;
      TextureFilename { "C:\tex\stone.png"; } } }
  }
}
)";

TEST(SceneFile, EveryEncodingGivesTheSameModel) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", TEXT_TRIANGLE},
        {"binary 32", BinaryModel(32)},
        {"binary 64", BinaryModel(64)},
        {"compressed text, several blocks", test::CompressXFile(TEXT_TRIANGLE, 64)},
        {"compressed binary", test::CompressXFile(BinaryModel(32))},
    };
    // The checks use literal values and do not compare one encoding with another, so a mistake
    // shared by all of them would still show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneLoadResult result = LoadText(c.bytes);
        ASSERT_TRUE(result.scene) << result.error;
        const SceneFrame& frame = result.scene->frames.at(0);
        EXPECT_EQ(frame.name, "Tri");
        EXPECT_TRUE(MatrixNear(frame.transform, MatrixTranslation(4, 5, 6)));
        const SceneMesh& mesh = frame.meshes.at(0);
        ASSERT_EQ(mesh.vertices.size(), 3u);
        EXPECT_TRUE(VectorNear(mesh.vertices[1].position, {0, 1, 0}));
        EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
        ASSERT_EQ(mesh.materials.size(), 1u);
        EXPECT_EQ(mesh.materials[0].diffuse, (ColorValue{0.5f, 0.25f, 1, 1}));
        EXPECT_EQ(mesh.materials[0].textureFileName, "C:\\tex\\stone.png");
    }
}

// A model as most exporters write it: template definitions first (GUIDs, members, arrays,
// restricted and open templates), a header, names that start with a digit or hold "-", an
// unknown object nested in a mesh, a skin and an animation.
const std::string EXPORTED_MODEL = R"(xof 0303txt 0032
template Vector { <3d82ab5e-62da-11cf-ab39-0020af71e433> FLOAT x; FLOAT y; FLOAT z; }
template MeshFace { <3d82ab5f-62da-11cf-ab39-0020af71e433> DWORD nFaceVertexIndices; array DWORD faceVertexIndices[nFaceVertexIndices]; }
template Mesh { <3d82ab44-62da-11cf-ab39-0020af71e433> DWORD nVertices; array Vector vertices[nVertices]; DWORD nFaces; array MeshFace faces[nFaces]; [...] }
template MeshMaterialList { <f6f23f42-7686-11cf-8f52-0040333594a3> DWORD nMaterials; DWORD nFaceIndexes; array DWORD faceIndexes[nFaceIndexes]; [Material <3d82ab4d-62da-11cf-ab39-0020af71e433>] }
template Frame { <3d82ab46-62da-11cf-ab39-0020af71e433> [...] }
template Matrix4x4 { <f6f23f45-7686-11cf-8f52-0040333594a3> array FLOAT matrix[16]; }
Header { 1; 0; 1; }
AnimTicksPerSecond { 30; }
Material Shared { 0.1;0.2;0.3;0.4;; 7.0; 0.5;0.5;0.5;; 0.0;0.0;0.0;; TextureFilename { "skin.png"; } }
Frame 1stBody {
  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.5,0.0,2.0,1.0;; }
  Mesh body-mesh {
    4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;;
    2; 3;0,1,2;, 3;0,2,3;;
    Exporter-Extra { 2; Nested { "deep"; { Shared } } }
    MeshNormals { 1; 0.0;0.0;-1.0;; 2; 3;0,0,0;, 3;0,0,0;; }
    MeshTextureCoords { 4; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;, 0.0;1.0;; }
    MeshMaterialList { 2; 2; 0, 1;; { Shared } Material { 1.0;0.0;0.0;1.0;; 2.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } }
    XSkinMeshHeader { 2; 4; 2; }
    SkinWeights { "arm-L"; 2; 1, 2; 0.75, 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, -1.0,0.0,0.0,1.0;; }
  }
  Frame arm-L { FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 1.0,0.0,0.0,1.0;; } }
}
AnimationSet Wave {
  Animation { { arm-L } AnimationKey { 2; 2; 0; 3; 0.0,0.0,0.0;;, 30; 3; 0.0,3.0,0.0;;; } }
}
)";

// Everything the loader yields, written out so two loads can be compared whole.
std::string Describe(const SceneFile& file) {
    std::ostringstream out;
    auto matrix = [&](const Matrix& m) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) out << m(r, c) << ' ';
        }
    };
    std::function<void(const SceneFrame&)> frame = [&](const SceneFrame& f) {
        // A frame without any name prints as "-", which keeps it apart from one whose name is
        // empty.
        out << "frame " << f.name.value_or("-") << ' ';
        matrix(f.transform);
        for (const SceneMesh& mesh : f.meshes) {
            out << "\nmesh " << mesh.name;
            for (const MeshVertex& v : mesh.vertices) {
                out << " (" << v.position.x << ',' << v.position.y << ',' << v.position.z << ' ' << v.normal.z << ' '
                    << v.u << ',' << v.v << ')';
            }
            for (std::uint32_t i : mesh.indices) out << ' ' << i;
            for (std::uint32_t a : mesh.faceAttributes) out << " a" << a;
            for (const SceneMaterial& m : mesh.materials) {
                out << "\nmaterial " << m.diffuse.r << ',' << m.diffuse.g << ',' << m.diffuse.a << ' ' << m.power << ' '
                    << m.textureFileName;
            }
            for (const SceneBone& b : mesh.bones) {
                out << "\nbone " << b.name << ' ';
                for (std::size_t i = 0; i < b.vertices.size(); ++i) out << b.vertices[i] << ':' << b.weights[i] << ' ';
                matrix(b.offset);
            }
        }
        out << '\n';
        for (const SceneFrame& child : f.children) frame(child);
    };
    for (const SceneFrame& f : file.frames) frame(f);
    if (file.animation) {
        Matrix animated;
        file.animation->RegisterFrame("arm-L", &animated);
        // With 30 ticks a second, 0.5 s is tick 15, halfway between the keys at 0 and 30. The
        // height is then halfway from 0 to 3, which is 1.5.
        file.animation->SetTime(0.5);
        out << "animation at 0.5 s: ";
        matrix(animated);
    }
    return out.str();
}

TEST(SceneFile, BinaryAndCompressedFormsWithTemplatesLoadAsTheirText) {
    const SceneLoadResult text = LoadText(EXPORTED_MODEL);
    ASSERT_TRUE(text.scene) << text.error;
    // The templates include one called Frame. A count of one shows that its definition was not
    // taken for a frame.
    ASSERT_EQ(text.scene->frames.size(), 1u);
    EXPECT_EQ(text.scene->frames[0].name, "1stBody");
    EXPECT_EQ(text.scene->frames[0].children.at(0).name, "arm-L");
    EXPECT_EQ(text.scene->frames[0].meshes.at(0).name, "body-mesh");
    EXPECT_EQ(text.scene->frames[0].meshes[0].materials.at(0).textureFileName, "skin.png");
    EXPECT_EQ(text.scene->frames[0].meshes[0].bones.at(0).name, "arm-L");
    ASSERT_TRUE(text.scene->animation);
    const std::string expected = Describe(*text.scene);
    // Checked against a literal first, since the comparisons below would also pass if every form
    // lacked the animation. The frame's own x offset of 1 is gone: the animated matrix replaces
    // the frame's matrix and is not added to it.
    EXPECT_NE(expected.find("animation at 0.5 s: 1 0 0 0 0 1 0 0 0 0 1 0 0 1.5 0 1"), std::string::npos) << expected;

    const std::string binary32 = ConvertXTextToBinary(EXPORTED_MODEL, 32);
    const std::string binary64 = ConvertXTextToBinary(EXPORTED_MODEL, 64);
    // The binary form must carry the template definitions (token 0x1f) for this to test them.
    ASSERT_NE(binary32.find(std::string("\x1f\x00\x01\x00", 4)), std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"binary, 32-bit floats", binary32},
        {"binary, 64-bit floats", binary64},
        {"compressed binary", CompressXFile(binary32)},
        {"compressed binary, 64-bit floats, small blocks", CompressXFile(binary64, 100)},
        {"compressed text", CompressXFile(EXPORTED_MODEL, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneLoadResult result = LoadText(c.bytes);
        ASSERT_TRUE(result.scene) << result.error;
        // Comparing the whole description catches a difference anywhere in it, and a failure
        // prints both texts.
        EXPECT_EQ(Describe(*result.scene), expected);
    }
}

// Template definitions in the binary encoding as hand-made bytes: the keyword, its name, a GUID,
// members with type keywords, an array, and an open restriction "[...]". A Frame template
// before the first frame must not become a frame of its own.
TEST(SceneFile, BinaryTemplateDefinitionsAreSkipped) {
    std::string bytes = "xof 0303bin 0032";
    // word and dword append the bytes of an integer as they lie in memory, with no padding between
    // them. The file's tokens follow one another just as tightly.
    auto word = [&](std::uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    auto dword = [&](std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    // A name is the token 1, a 32-bit length and then the characters, with no terminator. A wrong
    // length would make the reader take the following tokens for part of the name.
    auto name = [&](const std::string& n) {
        word(1);
        dword(static_cast<std::uint32_t>(n.size()));
        bytes += n;
    };
    // template Frame { <guid> array FLOAT m[16]; DWORD n; [...] }
    word(0x1f);
    name("Frame");
    word(0x0a);
    word(5);
    // Any sixteen bytes will do for the GUID. The reader has to step over exactly that many, or
    // every token after it is misread.
    bytes.append(16, '\x46');
    word(0x34);
    word(0x2a);
    name("m");
    word(0x0e);
    word(3);
    dword(16);
    word(0x0f);
    word(0x14);
    word(0x29);
    name("n");
    word(0x14);
    word(0x0e);
    // The three equal tokens are the dots of the open restriction, between its brackets.
    word(0x12);
    word(0x12);
    word(0x12);
    word(0x0f);
    word(0x0b);
    // Frame Jewel01 { }
    name("Frame");
    // A real frame starts with the plain name Frame, without the template keyword in front. That
    // keyword alone separates the two uses of the word.
    name("Jewel01");
    word(0x0a);
    word(0x0b);
    const SceneLoadResult result = LoadText(bytes);
    ASSERT_TRUE(result.scene) << result.error;
    ASSERT_EQ(result.scene->frames.size(), 1u);
    EXPECT_EQ(result.scene->frames[0].name, "Jewel01");
}

// Two triangles sharing the edge 1-2 with a normal each, so vertices 1 and 2 are split.
TEST(SceneFile, VertexColoursRoundToBytesAndFollowSplitVertices) {
    const SceneLoadResult result = LoadText(R"(xof 0303txt 0032
Mesh { 4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;1.0;0.0;; 2; 3;0,1,2;, 3;1,3,2;;
  MeshNormals { 2; 0.0;0.0;-1.0;, 0.0;0.0;1.0;; 2; 3;0,0,0;, 3;1,1,1;; }
  MeshVertexColors { 3; 0;0.5;0.25;1.5;-1.0;;, 1;0.1;0.0;1.0;1.0;;, 2;0.0;1.0;0.0;0.5;;; }
})");
    ASSERT_TRUE(result.scene) << result.error;
    const SceneMesh& mesh = result.scene->frames.at(0).meshes.at(0);
    EXPECT_TRUE(mesh.vertexColors);
    // Four vertices from the file plus the copies of 1 and 2, which the second triangle needs for
    // its other normal.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Halves round up (0.5 -> 128, 0.1 -> 26), out-of-range values are clamped, and a vertex the
    // list leaves out stays white.
    const std::map<std::pair<float, float>, std::uint32_t> byPosition{
        {{0, 0}, 0x008040FFu}, {{1, 0}, 0xFF1A00FFu}, {{0, 1}, 0x8000FF00u}, {{1, 1}, 0xFFFFFFFFu}};
    // Looking the colour up by position checks the split copies too: a copy lies where its
    // original does and must have the same colour. A vertex at an unexpected position makes at()
    // throw and fails the test.
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_EQ(v.diffuse, byPosition.at({v.position.x, v.position.y})) << v.position.x << "," << v.position.y;
    }
}

std::string Words(std::initializer_list<float> values) {
    std::string out;
    // The bits of each float are written as an unsigned decimal number, because these blocks list
    // their vertex data as integers whatever the components are.
    for (float v : values) out += std::to_string(std::bit_cast<std::uint32_t>(v)) + ",";
    return out;
}

// DeclData (D3DVERTEXELEMENT9 type, method, usage, usage index; then the vertices as 32-bit
// words) and FVFData give normals, texture coordinates and colours, with or without positions.
TEST(SceneFile, DeclDataAndFvfDataSupplyVertexComponents) {
    // The mesh is left open so that each variant can add its own data block and then close it. It
    // has no normals, coordinates or colours, so any that appear come from that block.
    const std::string head = "xof 0303txt 0032\nMesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;\n";
    // Each vertex is three words of normal, two of texture coordinates and one of colour. Six
    // words for each of three vertices give the 18 that DeclData states.
    auto vertex = [](float nz, float u, std::uint32_t color) {
        return Words({0, 0, nz, u, 0.5f}) + std::to_string(color) + ",";
    };
    const std::string decl = head + " DeclData { 3; 2;0;3;0;, 1;0;5;0;, 4;0;10;0;; 18; " + vertex(-1, 0.25f, 0xFF102030u) +
                             vertex(1, 0.5f, 0x80405060u) + vertex(-1, 0.75f, 0x00708090u) + "; } }";
    std::string fvfWords;
    // Without positions a vertex is a colour and two coordinates, 3 words each and 9 in all. With
    // positions it takes 6 words, and the total is 18.
    for (std::uint32_t i = 0; i < 3; ++i) fvfWords += std::to_string(0xFF000000u + i) + "," + Words({0.25f * float(i), 1});
    const std::string fvf = head + " FVFData { 320; 9; " + fvfWords + "; } }";  // DIFFUSE | TEX1
    std::string fvfWithPositions;
    // These positions are twice as large as the mesh's own, so x of vertex 2 shows which were
    // used: 1 for the mesh's, 2 for those in the FVF data.
    const float positions[3][3] = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        fvfWithPositions += Words({positions[i][0], positions[i][1], positions[i][2]}) +
                            std::to_string(0xFF000000u + i) + "," + Words({0.25f * float(i), 1});
    }
    const std::string fvfXyz = head + " FVFData { 322; 18; " + fvfWithPositions + "; } }";  // XYZ | DIFFUSE | TEX1

    const SceneLoadResult declared = LoadText(decl);
    ASSERT_TRUE(declared.scene) << declared.error;
    const SceneMesh& a = declared.scene->frames.at(0).meshes.at(0);
    ASSERT_EQ(a.vertices.size(), 3u);
    EXPECT_TRUE(a.vertexColors);
    // Normals from the declaration count as given by the file, so the loader must not compute its
    // own over them.
    EXPECT_FALSE(a.normalsComputed);
    EXPECT_EQ(a.vertices[1].normal.z, 1.0f);
    EXPECT_EQ(a.vertices[2].u, 0.75f);
    EXPECT_EQ(a.vertices[2].v, 0.5f);
    EXPECT_EQ(a.vertices[1].diffuse, 0x80405060u);

    // x is the expected position of vertex 2: positions in the vertex data replace those of the
    // mesh, and without them the mesh's own stay.
    for (const auto& [text, x] : {std::pair{fvf, 1.0f}, std::pair{fvfXyz, 2.0f}}) {
        const SceneLoadResult loaded = LoadText(text);
        ASSERT_TRUE(loaded.scene) << loaded.error;
        const SceneMesh& b = loaded.scene->frames.at(0).meshes.at(0);
        EXPECT_TRUE(b.vertexColors);
        EXPECT_EQ(b.vertices[2].diffuse, 0xFF000002u);
        EXPECT_EQ(b.vertices[2].u, 0.5f);
        EXPECT_EQ(b.vertices[2].v, 1.0f);
        EXPECT_EQ(b.vertices[2].position.x, x);
    }
    // Vertex data that does not fit the vertex count is not used; an unknown element type refuses the file.
    const SceneLoadResult shortData = LoadText(head + " FVFData { 64; 2; 1, 2; } }");
    ASSERT_TRUE(shortData.scene) << shortData.error;
    EXPECT_FALSE(shortData.scene->frames[0].meshes[0].vertexColors);
    EXPECT_FALSE(LoadText(head + " DeclData { 1; 99;0;3;0;; 3; 1,2,3; } }").scene);
}

TEST(SceneFile, BadFilesAreRefusedWithAReason) {
    // The shared beginning stops just before the face count, with three vertices already given. A
    // case that continues it therefore starts with its number of faces, and 3 is the first vertex
    // index out of range.
    const std::string frame = "xof 0303txt 0032\nFrame F { Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; ";
    const char* cases[][2] = {
        {"short", "xof 0303"},
        {"not x", "PK\x03\x04 0303txt 0032 Frame"},
        {"float size", "xof 0303txt 0016\nFrame F { }"},
        {"face index at the vertex count", "1; 3;0,1,3;; } }"},
        {"skin vertex past the mesh", "1; 3;0,1,2;; SkinWeights { \"F\"; 1; 7; 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;; } } }"},
        {"normal index past the normals", "1; 3;0,1,2;; MeshNormals { 1; 0.0;0.0;1.0;; 1; 3;0,0,1;; } } }"},
        {"face count larger than the file", "4000000000; 3;0,1,2;; } }"},
        {"face count not a number", "-nan; 3;0,1,2;; } }"},
        {"face index not a number", "1; 3;0,1,-nan;; } }"},
        {"material index past the list", "1; 3;0,1,2;; MeshMaterialList { 1; 1; 5;; Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } } } }"},
        {"materials missing", "1; 3;0,1,2;; MeshMaterialList { 2; 1; 1;; } } }"},
        {"truncated", "1; 3;0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Cases that begin with "xof" or "PK" are whole files and are used as they stand; rfind
        // with position 0 is a test for the start of the string. The rest are appended to the
        // shared beginning.
        const std::string text = std::string(c[1]).rfind("xof", 0) == 0 || std::string(c[1]).rfind("PK", 0) == 0
                                     ? std::string(c[1])
                                     : frame + c[1];
        const SceneLoadResult result = LoadText(text);
        EXPECT_FALSE(result.scene);
        EXPECT_FALSE(result.error.empty());
        // The reason has to fit on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    // A thousand frames opened one inside another and never closed have to end in a refusal, not
    // in a crash from nesting too deep.
    std::string deep = "xof 0303txt 0032\n";
    for (int i = 0; i < 1000; ++i) deep += "Frame {";
    EXPECT_FALSE(LoadText(deep).scene);
}

TEST(SceneFile, LoadsFromAWindowsDataPath) {
    test::TempDir dir;
    dir.Write("Data/Model.X", TEXT_TRIANGLE);
    test::ScopedWorkingDirectory cwd(dir.Path());
    // The file was written as Data/Model.X. The loader has to accept the backslash as a separator
    // and find the name despite its different case, also where the file system is case-sensitive.
    EXPECT_TRUE(LoadSceneFile("Data\\model.x").scene);
    EXPECT_EQ(LoadSceneFile("Data\\missing.x").error, "cannot open the file");
}

// Opening a FIFO for reading normally waits until something opens it for writing, and here nothing
// does. The loader has to notice the kind of file before such an open can hang the caller.
TEST(SceneFileTest, AFifoIsRefusedAtOnce) {
    test::TempDir dir;
    const std::filesystem::path fifo = dir.Path() / "Pipe.x";
    ASSERT_TRUE(test::MakeFifo(fifo));
    SceneLoadResult result;
    EXPECT_TRUE(test::ReturnsAtOnce([&] { result = LoadSceneFile(fifo.string()); }, fifo));
    EXPECT_FALSE(result.scene.has_value());
}

}  // namespace
}  // namespace tamrix
