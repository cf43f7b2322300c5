// The loaded form of a model's frames and meshes: a tree of frames with local and combined
// transforms, each with a chain of mesh containers holding materials, textures and skinning.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "math/Matrix.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture.h"
#include "platform/scenefile/SkinInfo.h"

namespace tamrix {

struct ModelMeshContainer {
    std::optional<std::string> name;
    std::shared_ptr<Mesh> mesh;               // the mesh that is drawn
    std::vector<Material> materials;          // at least one
    std::unique_ptr<SkinInfo> skinInfo;       // null for a mesh that is not skinned
    std::unique_ptr<ModelMeshContainer> nextMeshContainer;
    // One per material, from the texture cache; null where there is none.
    std::vector<std::shared_ptr<Texture>> textures;
    // Skinned meshes only: the unskinned vertices, the drawn mesh's subsets, where each bone's
    // frame keeps its combined matrix (null for a bone without a frame), and the bone offsets.
    std::shared_ptr<Mesh> sourceMesh;
    std::vector<AttributeRange> attributeRanges;
    std::vector<const Matrix*> boneFrameMatrices;
    std::vector<Matrix> boneOffsets;
};

struct ModelFrame {
    ModelFrame() = default;
    ModelFrame(const ModelFrame&) = delete;
    ModelFrame& operator=(const ModelFrame&) = delete;
    // Siblings are released one after another, so a long chain does not nest.
    ~ModelFrame();

    std::optional<std::string> name;
    Matrix transformationMatrix;  // local; the animation controller writes it when animated
    std::unique_ptr<ModelMeshContainer> meshContainer;
    std::unique_ptr<ModelFrame> frameSibling;
    std::unique_ptr<ModelFrame> frameFirstChild;
    Matrix combined;  // local x parent's combined
};

// The frame with this name below and after frame (its children and following siblings), or null;
// null for the empty name, which unnamed frames carry.
ModelFrame* FindFrame(ModelFrame* frame, const std::string& name);

}  // namespace tamrix
