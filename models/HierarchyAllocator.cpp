// Creation and release of model frames and mesh containers.
#include "models/internal/HierarchyAllocator.h"

#include "models/ModelHierarchy.h"

namespace tamrix {

// Creates and releases the frames and mesh containers of a ModelHierarchy, working through that
// hierarchy's device, texture cache and mip setting. CreateMeshContainer builds the mesh, then a
// texture entry per material, then any skinning data, for which it calls back into
// PrepareSkinnedMesh. Containers have to end in DestroyMeshContainer, because that is where their
// textures are handed back to the cache.
HierarchyAllocator::HierarchyAllocator(ModelHierarchy& owner, std::string folder)
    : hierarchy(owner), textureFolder(std::move(folder)) {}

std::unique_ptr<ModelFrame> HierarchyAllocator::CreateFrame(const std::optional<std::string>& name) {
    auto frame = std::make_unique<ModelFrame>();
    frame->name = name;
    return frame;
}

// Drops any folder part, whichever slash it uses: maps\wood/oak.dds gives oak.dds. A name ending
// in a separator gives an empty string.
std::string HierarchyAllocator::TextureFilePart(const std::string& textureName) {
    const std::size_t separator = textureName.find_last_of("\\/");
    return separator == std::string::npos ? textureName : textureName.substr(separator + 1);
}

std::unique_ptr<ModelMeshContainer> HierarchyAllocator::CreateMeshContainer(const SceneMesh& source) {
    // Null tells BuildFrames to leave this mesh out of the frame's chain.
    if (source.vertices.empty() || source.FaceCount() == 0) return nullptr;
    auto container = std::make_unique<ModelMeshContainer>();
    if (!source.name.empty()) container->name = source.name;
    // The loader gives every mesh normals (computed when the file has none).
    container->mesh = hierarchy.device.CreateMesh(source.vertices, source.indices, source.faceAttributes);
    if (!container->mesh) return nullptr;
    container->mesh->SetVertexColors(source.vertexColors);

    // Keeps the rule of at least one material. The null texture keeps both lists the same length,
    // which DrawContainer relies on when it indexes them with one subset number.
    if (source.materials.empty()) {
        Material grey;
        grey.diffuse = {0.5f, 0.5f, 0.5f, 0.0f};
        grey.specular = grey.diffuse;
        container->materials.push_back(grey);
        container->textures.push_back(nullptr);
    }
    for (const SceneMaterial& material : source.materials) {
        container->materials.push_back(
            {material.diffuse, material.ambient, material.specular, material.emissive, material.power});
        std::shared_ptr<Texture> texture;
        if (!material.textureFileName.empty()) {
            const std::string path = textureFolder + "\\" + TextureFilePart(material.textureFileName);
            texture = hierarchy.textureCache.AcquireTexture(
                hierarchy.device, path, hierarchy.fullMipChain ? TEXTURE_FULL_MIP_CHAIN : TEXTURE_SINGLE_LEVEL,
                FORMAT_DXT3);
        }
        container->textures.push_back(std::move(texture));
    }

    if (!source.bones.empty()) {
        container->skinInfo = std::make_unique<SkinInfo>(source.bones, static_cast<std::uint32_t>(source.vertices.size()));
        // Has to be set before PrepareSkinnedMesh, which reads sourceMesh and puts a separate mesh
        // for drawing in its place.
        container->sourceMesh = container->mesh;
        for (std::uint32_t i = 0; i < container->skinInfo->BoneCount(); ++i) {
            container->boneOffsets.push_back(container->skinInfo->BoneOffset(i));
        }
        if (Failed(hierarchy.PrepareSkinnedMesh(*container))) {
            // Textures were already acquired above, so the half-built container takes the normal
            // release path.
            DestroyMeshContainer(std::move(container));
            return nullptr;
        }
    }
    return container;
}

void HierarchyAllocator::DestroyFrame(std::unique_ptr<ModelFrame> frame) { frame.reset(); }

void HierarchyAllocator::DestroyMeshContainer(std::unique_ptr<ModelMeshContainer> container) {
    if (!container) return;
    for (auto& texture : container->textures) {
        // Released while the container's own pointer still keeps the texture alive; only then is
        // that pointer dropped.
        hierarchy.textureCache.ReleaseTexture(texture.get());
        texture.reset();
    }
    container.reset();
}

}  // namespace tamrix
