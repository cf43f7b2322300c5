// Builds and frees the frames and mesh containers of one model: copies names and materials,
// adds normals and a default material where the file has none, takes material textures from
// the texture cache and prepares skinned meshes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "models/ModelFrame.h"
#include "platform/scenefile/SceneFile.h"

namespace tamrix {

class ModelHierarchy;

class HierarchyAllocator {
public:
    // textureFolder is where material textures are looked up; empty when used for freeing.
    HierarchyAllocator(ModelHierarchy& hierarchy, std::string textureFolder);

    std::unique_ptr<ModelFrame> CreateFrame(const std::optional<std::string>& name);
    // Null for a mesh without vertices or faces.
    std::unique_ptr<ModelMeshContainer> CreateMeshContainer(const SceneMesh& mesh);
    void DestroyFrame(std::unique_ptr<ModelFrame> frame);
    // Hands every texture of the container back to the texture cache.
    void DestroyMeshContainer(std::unique_ptr<ModelMeshContainer> container);

    // The file name part of a texture name: what follows the last backslash or slash.
    static std::string TextureFilePart(const std::string& textureName);

private:
    ModelHierarchy& hierarchy;
    std::string textureFolder;
};

}  // namespace tamrix
