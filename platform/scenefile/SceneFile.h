// The contents of a `.x` model file as the models need them: the frame tree with local
// transforms in the row-vector, left-handed convention of the file, meshes with materials,
// texture file names and skinning, and the animation controller; face adjacency on request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "math/Matrix.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTypes.h"
#include "platform/scenefile/AnimationController.h"

namespace tamrix {

constexpr std::uint32_t SCENE_NO_NEIGHBOUR = 0xFFFFFFFFu;

struct SceneMaterial {
    ColorValue diffuse;   // with the file's alpha
    ColorValue ambient;   // the file format has none: always (0, 0, 0, 1)
    ColorValue specular;  // alpha 1
    ColorValue emissive;  // alpha 1
    float power = 0.0f;
    std::string textureFileName;  // as the file writes it; empty for none
};

// One bone of a skinned mesh: the frame it follows, the matrix from mesh space into that
// frame's space, and the vertices it moves with their weights.
struct SceneBone {
    std::string name;
    Matrix offset;
    std::vector<std::uint32_t> vertices;
    std::vector<float> weights;
};

struct SceneMesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;         // three per face
    std::vector<std::uint32_t> faceAttributes;  // material index per face
    std::vector<SceneMaterial> materials;       // empty when the mesh names none
    std::vector<SceneBone> bones;               // empty for a mesh that is not skinned
    bool normalsComputed = false;               // the file gave no normals
    bool vertexColors = false;                  // vertices carry diffuse colours

    std::uint32_t FaceCount() const { return static_cast<std::uint32_t>(indices.size() / 3); }
};

// Three per face: the face across each edge (faces that share it by vertex position), or
// SCENE_NO_NEIGHBOUR. Computed on request; loading does not, since drawing never needs it.
std::vector<std::uint32_t> MeshAdjacency(const SceneMesh& mesh);

// A frame holds the meshes the file writes in it and, in their place, those it refers to by
// name ("{ Name }") among the meshes written outside any frame.
struct SceneFrame {
    // Empty for a frame the file leaves unnamed; none only for the frame the loader makes to hold
    // the meshes outside any frame that no frame refers to.
    std::optional<std::string> name;
    Matrix transform;
    std::vector<SceneMesh> meshes;
    std::vector<SceneFrame> children;
};

struct SceneFile {
    // The top-level frames in file order, then the loader's own frame for loose meshes, if any;
    // the first is the root, the others its siblings.
    std::vector<SceneFrame> frames;
    // Null when the file has no animation.
    std::unique_ptr<AnimationController> animation;
    // The names of the template definitions the file carries, which the loader passes over.
    std::vector<std::string> skippedTemplates;
};

struct SceneLoadResult {
    std::optional<SceneFile> scene;
    std::string error;  // one line, when scene is empty
};

// The path is a data path as the game names it (see ResolvePath).
SceneLoadResult LoadSceneFile(std::string_view path);
SceneLoadResult LoadSceneFileFromMemory(std::span<const std::uint8_t> bytes);

}  // namespace tamrix
