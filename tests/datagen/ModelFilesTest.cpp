// The generated model files load and hold the frames, meshes, materials, textures and
// animations the game expects; their textures decode.
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>

#include "platform/image/ImageDecoder.h"
#include "tests/datagen/GeneratedData.h"

namespace tamrix::test {
namespace {

struct LoadedModel {
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
};

std::unique_ptr<LoadedModel> Load(const std::string& name) {
    auto model = std::make_unique<LoadedModel>();
    const std::string& bytes = GeneratedData().files.at(name);
    model->scene = model->importer.ReadFileFromMemory(bytes.data(), bytes.size(), aiProcess_ConvertToLeftHanded, "x");
    return model;
}

std::set<std::string> TextureNames(const aiScene* scene) {
    std::set<std::string> names;
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
        aiString path;
        if (scene->mMaterials[i]->GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS) names.insert(path.C_Str());
    }
    return names;
}

TEST(DatagenModels, EveryModelLoadsWithTexturesThatDecode) {
    struct Case {
        const char* file;
        std::size_t textures;  // distinct material textures
    };
    for (const Case& c : {Case{"World.x", 5}, Case{"Arrows.x", 1}, Case{"Ball.x", 1}, Case{"Jewel.x", 1}, Case{"SkyBox.x", 6}}) {
        SCOPED_TRACE(c.file);
        const auto model = Load(c.file);
        ASSERT_NE(model->scene, nullptr) << model->importer.GetErrorString();
        ASSERT_GT(model->scene->mNumMeshes, 0u);
        for (unsigned m = 0; m < model->scene->mNumMeshes; ++m) {
            const aiMesh* mesh = model->scene->mMeshes[m];
            EXPECT_TRUE(mesh->HasNormals());
            EXPECT_TRUE(mesh->HasTextureCoords(0));
            aiColor4D diffuse;
            ASSERT_EQ(model->scene->mMaterials[mesh->mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse), AI_SUCCESS);
            EXPECT_FLOAT_EQ(diffuse.a, 1.0f) << "a material alpha below 1 would draw the model translucent";
        }
        const std::set<std::string> textures = TextureNames(model->scene);
        EXPECT_EQ(textures.size(), c.textures);
        for (const std::string& texture : textures) {
            SCOPED_TRACE(texture);
            const auto found = GeneratedData().files.find(texture);
            ASSERT_NE(found, GeneratedData().files.end());
            const auto& bytes = found->second;
            const auto image = DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            ASSERT_TRUE(image.has_value());
            EXPECT_GE(image->width, 64);
        }
    }
}

TEST(DatagenModels, JewelPlacesAreTheRootFramesTwoHundredChildren) {
    const auto model = Load("JewelsPos.x");
    ASSERT_NE(model->scene, nullptr) << model->importer.GetErrorString();
    const aiNode* root = model->scene->mRootNode;
    ASSERT_EQ(root->mNumChildren, 200u);
    for (unsigned i = 0; i < root->mNumChildren; ++i) EXPECT_EQ(root->mChildren[i]->mNumChildren, 0u);
}

TEST(DatagenModels, AnimationsLoopOverFiftyFramesAtTwentyFivePerSecond) {
    for (const char* file : {"Jewel.x", "Arrows.x"}) {
        SCOPED_TRACE(file);
        const auto model = Load(file);
        ASSERT_NE(model->scene, nullptr);
        ASSERT_EQ(model->scene->mNumAnimations, 1u);
        const aiAnimation* animation = model->scene->mAnimations[0];
        EXPECT_DOUBLE_EQ(animation->mTicksPerSecond, 25.0);
        EXPECT_DOUBLE_EQ(animation->mDuration, 50.0);
        ASSERT_EQ(animation->mNumChannels, 1u);
        // The last key repeats the first pose, so the loop closes without a jump.
        const aiNodeAnim* channel = animation->mChannels[0];
        ASSERT_GT(channel->mNumPositionKeys, 2u);
        const aiVector3D first = channel->mPositionKeys[0].mValue;
        const aiVector3D last = channel->mPositionKeys[channel->mNumPositionKeys - 1].mValue;
        EXPECT_NEAR((first - last).Length(), 0.0f, 1e-4f);
        if (channel->mNumRotationKeys > 0) {
            const aiMatrix3x3 a = channel->mRotationKeys[0].mValue.GetMatrix();
            const aiMatrix3x3 b = channel->mRotationKeys[channel->mNumRotationKeys - 1].mValue.GetMatrix();
            for (unsigned r = 0; r < 3; ++r)
                for (unsigned col = 0; col < 3; ++col) EXPECT_NEAR(a[r][col], b[r][col], 1e-4f);
        }
    }
}

TEST(DatagenModels, ShapesHaveTheirSizes) {
    const auto bounds = [](const std::vector<Triangle>& triangles) {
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
    EXPECT_LT(Length(sky) * 0.5f * 10.0f, 100000.0f);
    EXPECT_GT(sky.x * 0.5f * 10.0f, 20000.0f);
}

TEST(DatagenModels, FacesLookOutOfTheBallAndIntoTheSky) {
    for (const Triangle& t : ModelTriangles("Ball.x")) {
        const Vector3 centre = (t[0] + t[1] + t[2]) * (1.0f / 3.0f);
        ASSERT_GT(Dot(Normal(t), centre), 0.0f);
    }
    for (const Triangle& t : ModelTriangles("SkyBox.x")) {
        const Vector3 centre = (t[0] + t[1] + t[2]) * (1.0f / 3.0f);
        ASSERT_LT(Dot(Normal(t), centre), 0.0f);
    }
}

}  // namespace
}  // namespace tamrix::test
