// Reading `.x` files through assimp's X importer, then undoing what the importer changes so
// the result is what the file says: assimp converts to right-handed space (undone by its own
// left-handed conversion), adds a "$dummy_root" above several top-level frames, splits a mesh
// into one mesh per material with every face corner its own vertex, and computes nothing we
// rely on: normals missing from the file are computed here, in the file's own convention.
#include "platform/scenefile/SceneFile.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "platform/fs/FileSystem.h"

namespace tamrix {
namespace {

constexpr const char* DUMMY_ROOT = "$dummy_root";  // the importer's root above several top frames
constexpr const char* DUMMY_NODE = "$dummy_node";  // the importer's root for meshes without frames
// Inputs larger than this are refused before parsing (the largest game model is far smaller).
constexpr std::size_t MAX_FILE_BYTES = 256u * 1024u * 1024u;

// assimp matrices are column-vector; ours are row-vector: the same transform is the transpose.
Matrix ToMatrix(const aiMatrix4x4& a) {
    Matrix m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m(r, c) = a[c][r];
    }
    return m;
}

ColorValue ToColor(const aiMaterial& material, const char* key, unsigned type, unsigned index, float alpha) {
    aiColor4D color(0.0f, 0.0f, 0.0f, alpha);
    unsigned count = 4;
    if (aiGetMaterialFloatArray(&material, key, type, index, &color.r, &count) != AI_SUCCESS) return {0, 0, 0, alpha};
    if (count < 4) color.a = alpha;
    return {color.r, color.g, color.b, color.a};
}

SceneMaterial ToMaterial(const aiMaterial& source) {
    SceneMaterial material;
    material.diffuse = ToColor(source, AI_MATKEY_COLOR_DIFFUSE, 1.0f);
    material.specular = ToColor(source, AI_MATKEY_COLOR_SPECULAR, 1.0f);
    material.emissive = ToColor(source, AI_MATKEY_COLOR_EMISSIVE, 1.0f);
    float power = 0.0f;
    if (source.Get(AI_MATKEY_SHININESS, power) == AI_SUCCESS) material.power = power;
    aiString texture;
    for (aiTextureType type : {aiTextureType_DIFFUSE, aiTextureType_SPECULAR, aiTextureType_AMBIENT,
                               aiTextureType_EMISSIVE, aiTextureType_HEIGHT, aiTextureType_NORMALS}) {
        if (source.GetTexture(type, 0, &texture) == AI_SUCCESS && texture.length > 0) {
            material.textureFileName.assign(texture.C_Str(), texture.length);
            break;
        }
    }
    return material;
}

// The importer's stand-in material for a file without any has no name.
bool IsStandInMaterial(const aiMaterial& material) {
    aiString name;
    return material.Get(AI_MATKEY_NAME, name) != AI_SUCCESS;
}

// Vertices that are equal in everything (position, normal, texture coordinates, bone weights)
// are one vertex, as in the file; the importer gave every face corner its own.
struct VertexKey {
    std::array<float, 8> data;
    std::vector<std::pair<std::uint32_t, float>> weights;
    bool operator<(const VertexKey& o) const { return std::tie(data, weights) < std::tie(o.data, o.weights); }
};

class MeshBuilder {
public:
    explicit MeshBuilder(const aiScene& source) : scene(source) {}

    // Joins the importer's per-material parts of one mesh into one mesh with subsets.
    SceneMesh Build(const std::vector<const aiMesh*>& parts) {
        SceneMesh mesh;
        mesh.name = parts.front()->mName.C_Str();
        bool hasNormals = true;
        std::vector<std::uint32_t> materialOf;  // scene material index of each subset
        for (const aiMesh* part : parts) hasNormals = hasNormals && part->HasNormals();
        for (const aiMesh* part : parts) {
            std::uint32_t attribute = 0;
            const aiMaterial* material = part->mMaterialIndex < scene.mNumMaterials
                                             ? scene.mMaterials[part->mMaterialIndex]
                                             : nullptr;
            if (material && !IsStandInMaterial(*material)) {
                auto found = std::find(materialOf.begin(), materialOf.end(), part->mMaterialIndex);
                attribute = static_cast<std::uint32_t>(found - materialOf.begin());
                if (found == materialOf.end()) {
                    materialOf.push_back(part->mMaterialIndex);
                    mesh.materials.push_back(ToMaterial(*material));
                }
            }
            AddPart(mesh, *part, attribute, hasNormals);
        }
        mesh.bones = std::move(bones);
        if (!hasNormals) {
            ComputeNormals(mesh);
            mesh.normalsComputed = true;
        }
        ComputeAdjacency(mesh);
        return mesh;
    }

private:
    void AddPart(SceneMesh& mesh, const aiMesh& part, std::uint32_t attribute, bool hasNormals) {
        // Bone weights of each vertex of the part, by our bone index.
        std::vector<std::vector<std::pair<std::uint32_t, float>>> weights(part.mNumVertices);
        for (unsigned b = 0; b < part.mNumBones; ++b) {
            const aiBone& bone = *part.mBones[b];
            const std::uint32_t index = BoneIndex(bone);
            for (unsigned w = 0; w < bone.mNumWeights; ++w) {
                if (bone.mWeights[w].mVertexId < part.mNumVertices) {
                    weights[bone.mWeights[w].mVertexId].emplace_back(index, bone.mWeights[w].mWeight);
                }
            }
        }
        std::vector<std::uint32_t> remap(part.mNumVertices);
        for (unsigned v = 0; v < part.mNumVertices; ++v) {
            MeshVertex vertex;
            vertex.position = {part.mVertices[v].x, part.mVertices[v].y, part.mVertices[v].z};
            if (hasNormals) vertex.normal = {part.mNormals[v].x, part.mNormals[v].y, part.mNormals[v].z};
            if (part.HasTextureCoords(0)) {
                vertex.u = part.mTextureCoords[0][v].x;
                vertex.v = part.mTextureCoords[0][v].y;
            }
            std::sort(weights[v].begin(), weights[v].end());
            VertexKey key{{vertex.position.x, vertex.position.y, vertex.position.z, vertex.normal.x, vertex.normal.y,
                           vertex.normal.z, vertex.u, vertex.v},
                          weights[v]};
            auto [it, inserted] = welded.try_emplace(std::move(key), static_cast<std::uint32_t>(mesh.vertices.size()));
            if (inserted) {
                mesh.vertices.push_back(vertex);
                for (const auto& [bone, weight] : weights[v]) {
                    bones[bone].vertices.push_back(it->second);
                    bones[bone].weights.push_back(weight);
                }
            }
            remap[v] = it->second;
        }
        // Polygons become fans of triangles around their first corner.
        for (unsigned f = 0; f < part.mNumFaces; ++f) {
            const aiFace& face = part.mFaces[f];
            for (unsigned k = 2; k < face.mNumIndices; ++k) {
                const unsigned corners[3] = {face.mIndices[0], face.mIndices[k - 1], face.mIndices[k]};
                if (corners[0] >= part.mNumVertices || corners[1] >= part.mNumVertices ||
                    corners[2] >= part.mNumVertices) {
                    continue;
                }
                for (unsigned c : corners) mesh.indices.push_back(remap[c]);
                mesh.faceAttributes.push_back(attribute);
            }
        }
    }

    std::uint32_t BoneIndex(const aiBone& bone) {
        const std::string name = bone.mName.C_Str();
        for (std::uint32_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == name) return i;
        }
        bones.push_back({name, ToMatrix(bone.mOffsetMatrix), {}, {}});
        return static_cast<std::uint32_t>(bones.size() - 1);
    }

    // Each vertex normal is the normalised sum of the unit normals of the faces around it; a
    // face's normal points to the side from which its corners run clockwise.
    static void ComputeNormals(SceneMesh& mesh) {
        for (auto& vertex : mesh.vertices) vertex.normal = Vector3{};
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            MeshVertex* corner[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                     &mesh.vertices[mesh.indices[i + 2]]};
            const Vector3 normal = Normalize(Cross(corner[1]->position - corner[0]->position,
                                                   corner[2]->position - corner[0]->position));
            for (MeshVertex* v : corner) v->normal += normal;
        }
        for (auto& vertex : mesh.vertices) vertex.normal = Normalize(vertex.normal);
    }

    // Faces that share an edge (by vertex position) are neighbours across it.
    static void ComputeAdjacency(SceneMesh& mesh) {
        std::map<std::array<float, 3>, std::uint32_t> pointIds;
        std::vector<std::uint32_t> point(mesh.vertices.size());
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            const auto& p = mesh.vertices[v].position;
            point[v] = pointIds.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(pointIds.size())).first->second;
        }
        const std::uint32_t faces = mesh.FaceCount();
        mesh.adjacency.assign(static_cast<std::size_t>(faces) * 3, SCENE_NO_NEIGHBOUR);
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint32_t>> edgeFaces;
        auto edgeKey = [&](std::uint32_t f, int e) {
            const std::uint32_t a = point[mesh.indices[f * 3 + e]];
            const std::uint32_t b = point[mesh.indices[f * 3 + (e + 1) % 3]];
            return std::make_pair(std::min(a, b), std::max(a, b));
        };
        for (std::uint32_t f = 0; f < faces; ++f) {
            for (int e = 0; e < 3; ++e) edgeFaces[edgeKey(f, e)].push_back(f);
        }
        for (std::uint32_t f = 0; f < faces; ++f) {
            for (int e = 0; e < 3; ++e) {
                for (std::uint32_t other : edgeFaces[edgeKey(f, e)]) {
                    if (other != f) {
                        mesh.adjacency[f * 3 + e] = other;
                        break;
                    }
                }
            }
        }
    }

    const aiScene& scene;
    std::map<VertexKey, std::uint32_t> welded;
    std::vector<SceneBone> bones;
};

// The importer's parts of one file mesh follow each other with rising material indices; a
// part whose material index does not rise starts the next mesh.
std::vector<SceneMesh> BuildMeshes(const aiScene& scene, const aiNode& node) {
    std::vector<std::vector<const aiMesh*>> groups;
    int lastMaterial = -1;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        if (node.mMeshes[i] >= scene.mNumMeshes) continue;
        const aiMesh* part = scene.mMeshes[node.mMeshes[i]];
        if (groups.empty() || static_cast<int>(part->mMaterialIndex) <= lastMaterial) groups.emplace_back();
        groups.back().push_back(part);
        lastMaterial = static_cast<int>(part->mMaterialIndex);
    }
    std::vector<SceneMesh> meshes;
    for (const auto& group : groups) {
        SceneMesh mesh = MeshBuilder(scene).Build(group);
        if (mesh.FaceCount() > 0) meshes.push_back(std::move(mesh));
    }
    return meshes;
}

SceneFrame BuildFrame(const aiScene& scene, const aiNode& node) {
    SceneFrame frame;
    if (node.mName.length > 0) frame.name = std::string(node.mName.C_Str(), node.mName.length);
    frame.transform = ToMatrix(node.mTransformation);
    frame.meshes = BuildMeshes(scene, node);
    for (unsigned i = 0; i < node.mNumChildren; ++i) frame.children.push_back(BuildFrame(scene, *node.mChildren[i]));
    return frame;
}

std::unique_ptr<AnimationController> BuildAnimation(const aiScene& scene) {
    std::vector<AnimationSet> sets;
    for (unsigned a = 0; a < scene.mNumAnimations; ++a) {
        const aiAnimation& source = *scene.mAnimations[a];
        AnimationSet set;
        set.name = source.mName.C_Str();
        set.ticksPerSecond = source.mTicksPerSecond > 0.0 ? source.mTicksPerSecond : ANIMATION_DEFAULT_TICKS_PER_SECOND;
        for (unsigned c = 0; c < source.mNumChannels; ++c) {
            const aiNodeAnim& channel = *source.mChannels[c];
            FrameAnimation animation;
            animation.frameName = channel.mNodeName.C_Str();
            for (unsigned k = 0; k < channel.mNumScalingKeys; ++k) {
                const auto& key = channel.mScalingKeys[k];
                animation.scaleKeys.push_back({key.mTime, {key.mValue.x, key.mValue.y, key.mValue.z}});
            }
            // assimp's quaternion turns column vectors; used with row vectors the same numbers
            // give the transpose, which is our form of the same rotation.
            for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
                const auto& key = channel.mRotationKeys[k];
                animation.rotationKeys.push_back({key.mTime, {key.mValue.x, key.mValue.y, key.mValue.z, key.mValue.w}});
            }
            for (unsigned k = 0; k < channel.mNumPositionKeys; ++k) {
                const auto& key = channel.mPositionKeys[k];
                animation.positionKeys.push_back({key.mTime, {key.mValue.x, key.mValue.y, key.mValue.z}});
            }
            set.animations.push_back(std::move(animation));
        }
        sets.push_back(std::move(set));
    }
    if (sets.empty()) return nullptr;
    return std::make_unique<AnimationController>(std::move(sets));
}

SceneLoadResult Convert(const aiScene& scene) {
    SceneLoadResult result;
    SceneFile file;
    const aiNode& root = *scene.mRootNode;
    const std::string rootName = root.mName.C_Str();
    if (rootName == DUMMY_ROOT || rootName == DUMMY_NODE) {
        for (unsigned i = 0; i < root.mNumChildren; ++i) file.frames.push_back(BuildFrame(scene, *root.mChildren[i]));
        // Meshes outside any frame hang on an unnamed frame of their own after the others.
        std::vector<SceneMesh> loose = BuildMeshes(scene, root);
        if (!loose.empty()) {
            SceneFrame holder;
            holder.meshes = std::move(loose);
            file.frames.push_back(std::move(holder));
        }
    } else {
        file.frames.push_back(BuildFrame(scene, root));
    }
    file.animation = BuildAnimation(scene);
    result.scene = std::move(file);
    return result;
}

SceneLoadResult Import(const std::uint8_t* data, std::size_t size) {
    SceneLoadResult result;
    if (size > MAX_FILE_BYTES) {
        result.error = "file too large";
        return result;
    }
    if (size < 16 || std::memcmp(data, "xof ", 4) != 0) {
        result.error = "not a .x file";
        return result;
    }
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(data, size, aiProcess_ConvertToLeftHanded, "x");
    if (!scene || !scene->mRootNode) {
        result.error = importer.GetErrorString();
        if (result.error.empty()) result.error = "the file does not load";
        for (char& c : result.error) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        return result;
    }
    return Convert(*scene);
}

}  // namespace

SceneLoadResult LoadSceneFile(std::string_view path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return {std::nullopt, "cannot open the file"};
    std::vector<std::uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) return {std::nullopt, "cannot read the file"};
    if (static_cast<std::uint64_t>(size) > MAX_FILE_BYTES) return {std::nullopt, "file too large"};
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return {std::nullopt, "cannot read the file"};
    return Import(bytes.data(), bytes.size());
}

SceneLoadResult LoadSceneFileFromMemory(std::span<const std::uint8_t> bytes) { return Import(bytes.data(), bytes.size()); }

}  // namespace tamrix
