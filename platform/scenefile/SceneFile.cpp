// Reading the data objects of a `.x` file into frames, meshes, materials, skinning and
// animation, element by element as the file writes them. Anything the file gets wrong (an
// index past its array, a count the data does not hold, nesting deeper than any model needs)
// rejects the file as a whole.
#include "platform/scenefile/SceneFile.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <map>
#include <new>
#include <stdexcept>

#include "platform/fs/DataFile.h"
#include "platform/scenefile/internal/RawMesh.h"
#include "platform/scenefile/internal/XTokenizer.h"

namespace tamrix {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 256u * 1024u * 1024u;
constexpr int MAX_NESTING = 128;
// Vertices and indices that references may place in frames, all references together.
constexpr std::size_t MAX_PLACED_ELEMENTS = std::size_t{1} << 22;

class Parser {
public:
    explicit Parser(std::vector<XToken> stream) : tokens(std::move(stream)) {}

    SceneFile Parse() {
        SceneFile file;
        std::vector<std::size_t> frameStarts;
        while (position < tokens.size()) {
            const XToken& token = Next();
            // A reference or an unnamed block at the top names nothing the model uses.
            if (token.kind == XToken::OPEN) CloseObject(0);
            if (token.kind != XToken::NAME) continue;
            const std::string type = token.text;
            if (type == "template") {
                file.skippedTemplates.push_back(Peek().kind == XToken::NAME ? Peek().text : std::string());
                SkipObject(0);
            } else if (type == "Frame") {
                frameStarts.push_back(position);
                SkipObject(1);
            } else if (type == "Mesh") {
                AddTopLevelMesh(BuildMesh(ParseMesh(1)));
            } else if (type == "Material") {
                std::optional<std::string> name = OpenObject();
                SceneMaterial material = ParseMaterialBody(1);
                if (name) globalMaterials[*name] = material;
            } else if (type == "AnimTicksPerSecond") {
                OpenObject();
                ticksPerSecond = Number();
                CloseObject(1);
            } else if (type == "AnimationSet") {
                animationSets.push_back(ParseAnimationSet(1));
            } else {
                SkipObject(1);
            }
        }
        // Frames are read once every top-level mesh is known, so that a frame may refer to a mesh
        // the file writes after it.
        for (std::size_t start : frameStarts) {
            position = start;
            file.frames.push_back(ParseFrame(1));
        }
        // Meshes outside any frame that no frame refers to hang on a frame of their own, without a
        // name, after the others.
        SceneFrame holder;
        for (TopLevelMesh& top : topLevelMeshes) {
            if (!top.referenced) holder.meshes.push_back(std::move(top.mesh));
        }
        if (!holder.meshes.empty()) file.frames.push_back(std::move(holder));
        if (file.frames.empty()) throw ParseError("no frames or meshes");
        for (auto& set : animationSets) set.ticksPerSecond = ticksPerSecond;
        if (!animationSets.empty()) file.animation = std::make_unique<AnimationController>(std::move(animationSets));
        return file;
    }

private:
    const XToken& Peek() const {
        static const XToken END{XToken::OTHER, 0.0, {}};
        return position < tokens.size() ? tokens[position] : END;
    }
    const XToken& Next() {
        if (position >= tokens.size()) throw ParseError("unexpected end of file");
        return tokens[position++];
    }
    void SkipSeparators() {
        while (position < tokens.size() && tokens[position].kind == XToken::SEPARATOR) ++position;
    }
    double Number() {
        SkipSeparators();
        const XToken& token = Next();
        if (token.kind != XToken::NUMBER) throw ParseError("number expected");
        return token.number;
    }
    float Float() { return static_cast<float>(Number()); }
    std::uint32_t Count(std::size_t tokensPerElement) {
        const double value = Number();
        // Every element needs tokens of its own, so a count the file cannot hold is refused
        // before anything is allocated for it.
        // Written so that a count that is not a number is refused too.
        if (!(value >= 0.0 &&
              value <= static_cast<double>(tokens.size() - position) / static_cast<double>(tokensPerElement))) {
            throw ParseError("count larger than the data");
        }
        return static_cast<std::uint32_t>(value);
    }
    std::uint32_t Index(std::size_t limit) {
        const double value = Number();
        if (!(value >= 0.0 && value < static_cast<double>(limit))) throw ParseError("index out of range");
        return static_cast<std::uint32_t>(value);
    }
    Vector3 ReadVector() {
        const float x = Float(), y = Float();
        return {x, y, Float()};
    }
    Matrix ReadMatrix() {
        Matrix m;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) m(r, c) = Float();
        }
        return m;
    }
    std::uint32_t Word() {
        const double value = Number();
        if (!(value >= 0.0 && value <= 4294967295.0)) throw ParseError("32-bit value expected");
        return static_cast<std::uint32_t>(value);
    }
    std::vector<std::uint32_t> ReadWords() {
        std::vector<std::uint32_t> words(Count(1));
        for (auto& w : words) w = Word();
        return words;
    }
    // A colour channel of 0 to 1 as a byte, rounded to nearest with halves up.
    static std::uint32_t ColorByte(float value) {
        if (!(value > 0.0f)) return 0;
        if (value >= 1.0f) return 255;
        return static_cast<std::uint32_t>(std::floor(value * 255.0f + 0.5f));
    }
    std::string String() {
        SkipSeparators();
        const XToken& token = Next();
        if (token.kind != XToken::STRING) throw ParseError("string expected");
        return token.text;
    }

    // After the type name: an optional object name, an optional GUID, then "{".
    std::optional<std::string> OpenObject() {
        std::optional<std::string> name;
        if (Peek().kind == XToken::NAME) name = Next().text;
        if (Peek().kind == XToken::GUID) ++position;
        if (Next().kind != XToken::OPEN) throw ParseError("'{' expected");
        return name;
    }
    // Skips what is left of the current object, nested objects included, through its "}".
    void CloseObject(int depth) {
        int open = 1;
        while (open > 0) {
            const XToken& token = Next();
            if (token.kind == XToken::OPEN && ++open + depth > MAX_NESTING) throw ParseError("nested too deeply");
            if (token.kind == XToken::CLOSE) --open;
        }
    }
    void SkipObject(int depth) {
        while (Next().kind != XToken::OPEN) {
        }
        CloseObject(depth);
    }
    // Inside an object: the next child object's type, "" for a reference "{ Name }" (its name in
    // reference), or nothing at the object's "}".
    std::optional<std::string> NextChild(std::string* reference = nullptr) {
        for (;;) {
            const XToken& token = Next();
            if (token.kind == XToken::CLOSE) return std::nullopt;
            if (token.kind == XToken::NAME) return token.text;
            if (token.kind == XToken::OPEN) {
                std::string name;
                while (Peek().kind != XToken::CLOSE) {
                    const XToken& inner = Next();
                    if (inner.kind == XToken::NAME && name.empty()) name = inner.text;
                }
                ++position;
                if (reference) *reference = name;
                return std::string();
            }
        }
    }
    void Enter(int depth) {
        if (depth > MAX_NESTING) throw ParseError("nested too deeply");
    }

    SceneFrame ParseFrame(int depth) {
        Enter(depth);
        SceneFrame frame;
        frame.name = OpenObject().value_or(std::string());
        std::string reference;
        while (auto child = NextChild(&reference)) {
            if (*child == "FrameTransformMatrix") {
                OpenObject();
                frame.transform = ReadMatrix();
                CloseObject(depth + 1);
            } else if (*child == "Frame") {
                frame.children.push_back(ParseFrame(depth + 1));
            } else if (*child == "Mesh") {
                SceneMesh mesh = BuildMesh(ParseMesh(depth + 1));
                if (mesh.FaceCount() > 0) frame.meshes.push_back(std::move(mesh));
            } else if (child->empty()) {
                PlaceReferencedMesh(frame, reference);
            } else {
                SkipObject(depth + 1);
            }
        }
        return frame;
    }

    void AddTopLevelMesh(SceneMesh mesh) {
        if (!mesh.name.empty()) topLevelMeshByName.try_emplace(mesh.name, topLevelMeshes.size());
        topLevelMeshes.push_back({std::move(mesh), false});
    }

    // A reference inside a frame places the top-level mesh of that name there, as if the frame
    // wrote it; a reference to anything else, or to a name the file does not define, is passed
    // over. Only top-level meshes are placed, and they hold no frames, so references cannot cycle.
    void PlaceReferencedMesh(SceneFrame& frame, const std::string& name) {
        const auto found = topLevelMeshByName.find(name);
        if (found == topLevelMeshByName.end()) return;
        TopLevelMesh& top = topLevelMeshes[found->second];
        top.referenced = true;
        if (top.mesh.FaceCount() == 0) return;
        // Each reference is a copy, so a few bytes of references could otherwise ask for more
        // memory than any machine has.
        placedElements += top.mesh.vertices.size() + top.mesh.indices.size();
        if (placedElements > MAX_PLACED_ELEMENTS) throw ParseError("meshes referred to too often");
        frame.meshes.push_back(top.mesh);
    }

    RawMesh ParseMesh(int depth) {
        Enter(depth);
        RawMesh mesh;
        mesh.name = OpenObject().value_or(std::string());
        mesh.positions.resize(Count(3));
        for (auto& p : mesh.positions) p = ReadVector();
        mesh.faces.resize(Count(2));
        for (auto& face : mesh.faces) {
            face.resize(Count(1));
            for (auto& index : face) index = Index(mesh.positions.size());
        }
        while (auto child = NextChild()) {
            if (*child == "MeshNormals") {
                OpenObject();
                mesh.normals.resize(Count(3));
                for (auto& n : mesh.normals) n = ReadVector();
                mesh.normalFaces.resize(Count(2));
                if (mesh.normalFaces.size() != mesh.faces.size()) throw ParseError("normal faces do not match faces");
                for (std::size_t f = 0; f < mesh.normalFaces.size(); ++f) {
                    mesh.normalFaces[f].resize(Count(1));
                    if (mesh.normalFaces[f].size() != mesh.faces[f].size()) throw ParseError("normal face size");
                    for (auto& index : mesh.normalFaces[f]) index = Index(mesh.normals.size());
                }
                CloseObject(depth + 1);
            } else if (*child == "MeshTextureCoords") {
                OpenObject();
                mesh.texCoords.resize(Count(2));
                if (mesh.texCoords.size() != mesh.positions.size()) throw ParseError("texture coordinate count");
                for (auto& uv : mesh.texCoords) {
                    const float u = Float();
                    uv = {u, Float()};
                }
                CloseObject(depth + 1);
            } else if (*child == "MeshVertexColors") {
                OpenObject();
                mesh.colors.assign(mesh.positions.size(), 0xFFFFFFFFu);
                const std::uint32_t count = Count(5);
                for (std::uint32_t i = 0; i < count; ++i) {
                    const std::uint32_t index = Index(mesh.positions.size());
                    const std::uint32_t r = ColorByte(Float()), g = ColorByte(Float()), b = ColorByte(Float());
                    mesh.colors[index] = ColorByte(Float()) << 24 | r << 16 | g << 8 | b;
                }
                CloseObject(depth + 1);
            } else if (*child == "DeclData") {
                OpenObject();
                std::vector<VertexElement> elements(Count(4));
                for (auto& e : elements) {
                    e.type = Word();
                    Word();  // method
                    e.usage = Word();
                    e.usageIndex = Word();
                }
                ApplyVertexData(mesh, elements, ReadWords());
                CloseObject(depth + 1);
            } else if (*child == "FVFData") {
                OpenObject();
                // Writers differ on whether the data repeats the positions the mesh already has.
                const std::uint32_t fvf = Word();
                const std::vector<std::uint32_t> words = ReadWords();
                if (!ApplyVertexData(mesh, ElementsOfFvf(fvf), words)) {
                    ApplyVertexData(mesh, ElementsOfFvf(fvf & ~0x400Eu), words);
                }
                CloseObject(depth + 1);
            } else if (*child == "MeshMaterialList") {
                ParseMaterialList(mesh, depth + 1);
            } else if (*child == "SkinWeights") {
                OpenObject();
                SceneBone bone;
                bone.name = String();
                const std::uint32_t count = Count(2);
                bone.vertices.resize(count);
                for (auto& v : bone.vertices) v = Index(mesh.positions.size());
                bone.weights.resize(count);
                for (auto& w : bone.weights) w = Float();
                bone.offset = ReadMatrix();
                mesh.bones.push_back(std::move(bone));
                CloseObject(depth + 1);
            } else if (!child->empty()) {
                SkipObject(depth + 1);
            }
        }
        return mesh;
    }

    void ParseMaterialList(RawMesh& mesh, int depth) {
        Enter(depth);
        OpenObject();
        const std::uint32_t materialCount = Count(1);
        mesh.faceMaterials.resize(Count(1));
        for (auto& m : mesh.faceMaterials) m = Index(std::max<std::uint32_t>(materialCount, 1));
        // A single index stands for every face.
        if (mesh.faceMaterials.size() == 1) mesh.faceMaterials.resize(mesh.faces.size(), mesh.faceMaterials[0]);
        if (mesh.faceMaterials.size() != mesh.faces.size()) throw ParseError("face material count");
        std::string reference;
        while (auto child = NextChild(&reference)) {
            if (*child == "Material") {
                OpenObject();
                mesh.materials.push_back(ParseMaterialBody(depth + 1));
            } else if (child->empty()) {
                const auto found = globalMaterials.find(reference);
                if (found == globalMaterials.end()) throw ParseError("unknown material " + reference);
                mesh.materials.push_back(found->second);
            } else {
                SkipObject(depth + 1);
            }
        }
        if (mesh.materials.size() != materialCount) throw ParseError("material count");
    }

    // The members of a Material after its "{", through its "}".
    SceneMaterial ParseMaterialBody(int depth) {
        Enter(depth);
        SceneMaterial material;
        material.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
        const float r = Float(), g = Float(), b = Float();
        material.diffuse = {r, g, b, Float()};
        material.power = Float();
        const Vector3 specular = ReadVector();
        material.specular = {specular.x, specular.y, specular.z, 1.0f};
        const Vector3 emissive = ReadVector();
        material.emissive = {emissive.x, emissive.y, emissive.z, 1.0f};
        while (auto child = NextChild()) {
            if ((*child == "TextureFilename" || *child == "TextureFileName") && material.textureFileName.empty()) {
                OpenObject();
                material.textureFileName = String();
                CloseObject(depth + 1);
            } else if (!child->empty()) {
                SkipObject(depth + 1);
            }
        }
        return material;
    }

    AnimationSet ParseAnimationSet(int depth) {
        Enter(depth);
        AnimationSet set;
        set.name = OpenObject().value_or(std::string());
        while (auto child = NextChild()) {
            if (*child == "Animation") {
                set.animations.push_back(ParseAnimation(depth + 1));
            } else if (!child->empty()) {
                SkipObject(depth + 1);
            }
        }
        return set;
    }

    FrameAnimation ParseAnimation(int depth) {
        Enter(depth);
        FrameAnimation animation;
        OpenObject();
        std::string reference;
        while (auto child = NextChild(&reference)) {
            if (child->empty()) {
                animation.frameName = reference;
            } else if (*child == "AnimationKey") {
                OpenObject();
                const double type = Number();
                const std::uint32_t keys = Count(3);
                for (std::uint32_t k = 0; k < keys; ++k) ReadKey(animation, type);
                CloseObject(depth + 1);
            } else {
                SkipObject(depth + 1);
            }
        }
        auto byTick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
        std::stable_sort(animation.scaleKeys.begin(), animation.scaleKeys.end(), byTick);
        std::stable_sort(animation.rotationKeys.begin(), animation.rotationKeys.end(), byTick);
        std::stable_sort(animation.positionKeys.begin(), animation.positionKeys.end(), byTick);
        return animation;
    }

    // Key types: 0 rotation (w, x, y, z), 1 scale, 2 position, 3 and 4 a whole matrix, which
    // is split into scale, rotation and position like the other kinds.
    void ReadKey(FrameAnimation& animation, double type) {
        const double tick = Number();
        const double values = Number();
        if (type == 0 && values == 4) {
            const float w = Float(), x = Float(), y = Float();
            // The file's quaternion turns the other way round from ours.
            animation.rotationKeys.push_back({tick, {-x, -y, -Float(), w}});
        } else if ((type == 1 || type == 2) && values == 3) {
            (type == 1 ? animation.scaleKeys : animation.positionKeys).push_back({tick, ReadVector()});
        } else if ((type == 3 || type == 4) && values == 16) {
            const Matrix m = ReadMatrix();
            Vector3 scale, translation{m(3, 0), m(3, 1), m(3, 2)};
            Quaternion rotation;
            DecomposeMatrix(m, scale, rotation);
            animation.scaleKeys.push_back({tick, scale});
            animation.rotationKeys.push_back({tick, rotation});
            animation.positionKeys.push_back({tick, translation});
        } else {
            throw ParseError("unknown animation key");
        }
    }

    // Scale is the length of each row; the rotation what is left once the rows are unit length.
    static void DecomposeMatrix(const Matrix& m, Vector3& scale, Quaternion& rotation) {
        Vector3 rows[3];
        float s[3];
        for (int r = 0; r < 3; ++r) {
            rows[r] = {m(r, 0), m(r, 1), m(r, 2)};
            s[r] = Length(rows[r]);
            rows[r] = s[r] > 0.0f ? rows[r] * (1.0f / s[r]) : Vector3{};
        }
        scale = {s[0], s[1], s[2]};
        rotation = QuaternionFromRotation(rows);
    }

    // The quaternion whose rotation matrix (as MatrixRotationQuaternion builds it) has these rows.
    static Quaternion QuaternionFromRotation(const Vector3 rows[3]) {
        const float m00 = rows[0].x, m01 = rows[0].y, m02 = rows[0].z;
        const float m10 = rows[1].x, m11 = rows[1].y, m12 = rows[1].z;
        const float m20 = rows[2].x, m21 = rows[2].y, m22 = rows[2].z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m12 - m21) / s, (m20 - m02) / s, (m01 - m10) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m20 + m02) / s, (m12 - m21) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m20 - m02) / s};
        } else {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m20 + m02) / s, (m12 + m21) / s, 0.25f * s, (m01 - m10) / s};
        }
        return q;
    }

    struct TopLevelMesh {
        SceneMesh mesh;
        bool referenced;  // placed in a frame by a reference (or would be, were it not empty)
    };

    std::vector<XToken> tokens;
    std::size_t position = 0;
    std::vector<TopLevelMesh> topLevelMeshes;
    std::map<std::string, std::size_t> topLevelMeshByName;  // the first top-level mesh of each name
    std::size_t placedElements = 0;                         // vertices and indices placed by references
    std::map<std::string, SceneMaterial> globalMaterials;
    std::vector<AnimationSet> animationSets;
    double ticksPerSecond = ANIMATION_DEFAULT_TICKS_PER_SECOND;

    static SceneMesh BuildMesh(const RawMesh& raw);
};

// Each vertex normal is the normalised sum of the unit normals of the faces around it; a face's
// normal points to the side from which its corners run clockwise.
void ComputeNormals(SceneMesh& mesh) {
    for (auto& vertex : mesh.vertices) vertex.normal = Vector3{};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        MeshVertex* corner[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                 &mesh.vertices[mesh.indices[i + 2]]};
        const Vector3 normal =
            Normalize(Cross(corner[1]->position - corner[0]->position, corner[2]->position - corner[0]->position));
        for (MeshVertex* v : corner) v->normal += normal;
    }
    for (auto& vertex : mesh.vertices) vertex.normal = Normalize(vertex.normal);
}


// Polygons become fans of triangles around their first corner. A position used with several
// normals becomes one vertex per normal; the extra vertices follow the file's and keep its
// texture coordinates and bone weights.
SceneMesh Parser::BuildMesh(const RawMesh& raw) {
    SceneMesh mesh;
    mesh.name = raw.name;
    mesh.materials = raw.materials;
    for (const Vector3& p : raw.positions) {
        MeshVertex vertex;
        vertex.position = p;
        mesh.vertices.push_back(vertex);
    }
    for (std::size_t v = 0; v < raw.colors.size(); ++v) mesh.vertices[v].diffuse = raw.colors[v];
    mesh.vertexColors = !raw.colors.empty();
    for (std::size_t v = 0; v < raw.texCoords.size(); ++v) {
        mesh.vertices[v].u = raw.texCoords[v].first;
        mesh.vertices[v].v = raw.texCoords[v].second;
    }
    const bool hasNormals = !raw.normalFaces.empty();
    std::vector<std::int64_t> normalOf(raw.positions.size(), -1);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> split;
    std::vector<std::uint32_t> origin(raw.positions.size());
    for (std::uint32_t v = 0; v < origin.size(); ++v) origin[v] = v;
    auto corner = [&](std::size_t f, std::size_t k) -> std::uint32_t {
        const std::uint32_t v = raw.faces[f][k];
        if (!hasNormals) return v;
        const std::uint32_t n = raw.normalFaces[f][k];
        if (normalOf[v] < 0 || normalOf[v] == n) {
            normalOf[v] = n;
            mesh.vertices[v].normal = raw.normals[n];
            return v;
        }
        auto [it, added] = split.try_emplace({v, n}, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (added) {
            MeshVertex copy = mesh.vertices[v];
            copy.normal = raw.normals[n];
            mesh.vertices.push_back(copy);
            origin.push_back(v);
        }
        return it->second;
    };
    for (std::size_t f = 0; f < raw.faces.size(); ++f) {
        const auto& face = raw.faces[f];
        for (std::size_t k = 2; k < face.size(); ++k) {
            mesh.indices.push_back(corner(f, 0));
            mesh.indices.push_back(corner(f, k - 1));
            mesh.indices.push_back(corner(f, k));
            mesh.faceAttributes.push_back(f < raw.faceMaterials.size() ? raw.faceMaterials[f] : 0);
        }
    }
    for (const SceneBone& source : raw.bones) {
        SceneBone bone{source.name, source.offset, {}, {}};
        std::map<std::uint32_t, float> weightOf;
        for (std::size_t i = 0; i < source.vertices.size(); ++i) weightOf[source.vertices[i]] = source.weights[i];
        for (std::uint32_t v = 0; v < origin.size(); ++v) {
            const auto found = weightOf.find(origin[v]);
            if (found == weightOf.end()) continue;
            bone.vertices.push_back(v);
            bone.weights.push_back(found->second);
        }
        mesh.bones.push_back(std::move(bone));
    }
    if (!hasNormals) {
        ComputeNormals(mesh);
        mesh.normalsComputed = true;
    }
    return mesh;
}

SceneLoadResult Load(std::span<const std::uint8_t> bytes) try {
    if (bytes.size() > MAX_FILE_BYTES) return {std::nullopt, "file too large"};
    XTokens tokens = TokenizeXFile(bytes);
    if (!tokens.error.empty()) return {std::nullopt, tokens.error};
    try {
        return {Parser(std::move(tokens.tokens)).Parse(), {}};
    } catch (const ParseError& error) {
        return {std::nullopt, error.what()};
    }
} catch (const std::bad_alloc&) {
    // Too large for this machine's memory: refused like any other bad file.
    return {std::nullopt, "out of memory"};
}

}  // namespace

SceneLoadResult LoadSceneFile(std::string_view path) try {
    // Only regular files are data: a FIFO or a device is refused at once, never waited on.
    const std::unique_ptr<DataFile> file = DataFile::Open(path);
    if (!file) return {std::nullopt, "cannot open the file"};
    if (file->Size() > MAX_FILE_BYTES) return {std::nullopt, "file too large"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
    if (file->ReadAt(0, bytes) != bytes.size()) return {std::nullopt, "cannot read the file"};
    return Load(bytes);
} catch (const std::bad_alloc&) {
    // Too large for this machine's memory: refused like any other bad file.
    return {std::nullopt, "out of memory"};
}

SceneLoadResult LoadSceneFileFromMemory(std::span<const std::uint8_t> bytes) { return Load(bytes); }

}  // namespace tamrix
