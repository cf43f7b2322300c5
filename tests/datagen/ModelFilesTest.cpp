// The generated model files load through the game's loader and hold the frames, meshes,
// materials, textures and animations the game expects; their textures decode.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>

#include "platform/image/ImageDecoder.h"
#include "tests/datagen/GeneratedData.h"

namespace tamrix::test {
namespace {

// Loads the generated models back and checks their structure, textures, animation timing, sizes
// and the direction of their faces. The structural tests walk the SceneFile from LoadModel, while
// the shape tests work on the flat triangle list from ModelTriangles. Meshes can hang at any depth
// of the frame tree, so they are gathered by recursion, a frame's own before its children's. The
// gathered pointers refer into the loaded scene, which must outlive them.
void CollectMeshes(const SceneFrame& frame, std::vector<const SceneMesh*>& out) {
    for (const SceneMesh& mesh : frame.meshes) out.push_back(&mesh);
    for (const SceneFrame& child : frame.children) CollectMeshes(child, out);
}

TEST(DatagenModels, EveryModelLoadsWithTexturesThatDecode) {
    struct Case {
        const char* file;
        std::size_t textures;  // distinct material textures
    };
    for (const Case& c : {Case{"World.x", 5}, Case{"Arrows.x", 1}, Case{"Ball.x", 1}, Case{"Jewel.x", 1}, Case{"SkyBox.x", 6}}) {
        SCOPED_TRACE(c.file);
        const SceneFile scene = LoadModel(c.file);
        ASSERT_EQ(scene.frames.size(), 1u);
        std::vector<const SceneMesh*> meshes;
        CollectMeshes(scene.frames[0], meshes);
        ASSERT_FALSE(meshes.empty());
        std::set<std::string> textures;
        for (const SceneMesh* mesh : meshes) {
            EXPECT_FALSE(mesh->normalsComputed) << "the file carries its own normals";
            ASSERT_GT(mesh->FaceCount(), 0u);
            ASSERT_FALSE(mesh->materials.empty());
            for (const SceneMaterial& material : mesh->materials) {
                EXPECT_FLOAT_EQ(material.diffuse.a, 1.0f) << "a material alpha below 1 would draw the model translucent";
                // The set merges a texture shared by several materials, and materials without a
                // texture add nothing to the count.
                if (!material.textureFileName.empty()) textures.insert(material.textureFileName);
            }
        }
        EXPECT_EQ(textures.size(), c.textures);
        for (const std::string& texture : textures) {
            SCOPED_TRACE(texture);
            // The name stored in the model must be the exact key of a generated file. Comparing
            // with end() from a second call needs GeneratedData() to return the same object at
            // each call.
            const auto found = GeneratedData().files.find(texture);
            ASSERT_NE(found, GeneratedData().files.end());
            const auto& bytes = found->second;
            // The span only views the stored bytes and copies nothing.
            const auto image = DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            ASSERT_TRUE(image.has_value());
            EXPECT_GE(image->width, 64);
        }
    }
}

TEST(DatagenModels, JewelPlacesAreTheRootFramesTwoHundredChildren) {
    const SceneFile scene = LoadModel("JewelsPos.x");
    ASSERT_EQ(scene.frames.size(), 1u);
    ASSERT_EQ(scene.frames[0].children.size(), 200u);
    // The places must be direct children of the root, since that is the one level the level tests
    // read jewel positions from.
    for (const SceneFrame& place : scene.frames[0].children) EXPECT_TRUE(place.children.empty());
}

TEST(DatagenModels, AnimationsLoopOverFiftyFramesAtTwentyFivePerSecond) {
    for (const char* file : {"Jewel.x", "Arrows.x"}) {
        SCOPED_TRACE(file);
        const SceneFile scene = LoadModel(file);
        ASSERT_NE(scene.animation, nullptr);
        ASSERT_EQ(scene.animation->AnimationSetCount(), 1u);
        const AnimationSet& set = scene.animation->GetAnimationSet(0);
        EXPECT_DOUBLE_EQ(set.ticksPerSecond, 25.0);
        // The period is in seconds: 50 ticks at 25 per second are 2. TransformAt below takes
        // ticks, so 50.0 is the end of the loop.
        EXPECT_DOUBLE_EQ(set.Period(), 2.0);
        ASSERT_EQ(set.animations.size(), 1u);
        // The last key repeats the first pose, so the loop closes without a jump; the
        // pose differs a quarter of the way round (the model moves).
        const Matrix first = set.animations[0].TransformAt(0.0);
        const Matrix last = set.animations[0].TransformAt(50.0);
        // A quarter is compared because a motion swinging about its first pose would be back at
        // that pose half way.
        const Matrix quarter = set.animations[0].TransformAt(12.5);
        float moved = 0.0f;
        for (int r = 0; r < 4; ++r) {
            for (int col = 0; col < 4; ++col) {
                EXPECT_NEAR(first(r, col), last(r, col), 1e-4f);
                moved = std::max(moved, std::fabs(first(r, col) - quarter(r, col)));
            }
        }
        EXPECT_GT(moved, 0.1f);
    }
}

TEST(DatagenModels, ShapesHaveTheirSizes) {
    const auto bounds = [](const std::vector<Triangle>& triangles) {
        // The limits start inside out, so the first vertex replaces both. An empty model comes out
        // with a negative size and fails.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const Triangle& t : triangles) {
            for (const Vector3& v : t) {
                lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
                hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
            }
        }
        return hi - lo;
    };
    const Vector3 ball = bounds(ModelTriangles("Ball.x"));
    EXPECT_NEAR(ball.x, 10.0f, 0.05f);
    EXPECT_NEAR(ball.y, 10.0f, 0.05f);
    const Vector3 jewel = bounds(ModelTriangles("Jewel.x"));
    EXPECT_NEAR(jewel.y, 6.0f, 0.5f);
    // Drawn at scale 10 around the eye, the sky's corners stay inside the far plane (100000).
    const Vector3 sky = bounds(ModelTriangles("SkyBox.x"));
    // Half the box's diagonal is the distance from its centre to a corner. A cube with edges of
    // 10000 has a diagonal of about 17321, which gives about 86603 at scale 10 and fits; its sides
    // are then 50000 away, well past the lower limit below.
    EXPECT_LT(Length(sky) * 0.5f * 10.0f, 100000.0f);
    EXPECT_GT(sky.x * 0.5f * 10.0f, 20000.0f);
}

TEST(DatagenModels, FacesLookOutOfTheBallAndIntoTheSky) {
    for (const Triangle& t : ModelTriangles("Ball.x")) {
        // The model is built around the origin, so the middle of a face, taken as a vector, points
        // outwards there. A normal with a positive dot product therefore faces out.
        const Vector3 centre = (t[0] + t[1] + t[2]) * (1.0f / 3.0f);
        ASSERT_GT(Dot(Normal(t), centre), 0.0f);
    }
    for (const Triangle& t : ModelTriangles("SkyBox.x")) {
        const Vector3 centre = (t[0] + t[1] + t[2]) * (1.0f / 3.0f);
        // The sky is seen from inside, so its faces must point the other way from the ball's.
        ASSERT_LT(Dot(Normal(t), centre), 0.0f);
    }
}

}  // namespace
}  // namespace tamrix::test
