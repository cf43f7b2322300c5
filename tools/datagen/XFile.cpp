// Writes the text form of DirectX model files.
#include "tools/datagen/XFile.h"

#include <charconv>
#include <cmath>

namespace tamrix::datagen {
namespace {

// Turns an XFile description into text by appending to one string that the writer functions pass
// along, so the order of calls is the order in the file. WriteXFile emits the header line, the
// optional tick rate, each frame tree and last the animation set. WriteFrame nests its meshes and
// calls itself for child frames. Depth is the indentation in spaces, one more for each nested
// block.
class XText {
public:
    std::string text;

    void Number(float value) { text += FormatNumber(value, 6); }
    void Integer(long long value) { text += std::to_string(value); }
    void Line(int depth, const std::string& line) {
        text.append(static_cast<std::size_t>(depth), ' ');
        text += line;
        text += '\n';
    }
    void Indent(int depth) { text.append(static_cast<std::size_t>(depth), ' '); }
};

// Each element of an array ends with ",", the last with ";".
const char* Separator(std::size_t index, std::size_t count) { return index + 1 == count ? ";" : ","; }

// The values carry no labels, so a reader tells them apart by order alone: diffuse, power,
// specular, emissive. Each colour component ends with its own ';' and the colour with one more, so
// white diffuse reads 1.000000;1.000000;1.000000;1.000000;; on its line.
void WriteMaterial(XText& out, const XMaterial& material, int depth) {
    out.Line(depth, "Material " + material.name + " {");
    out.Indent(depth + 1);
    for (float c : material.diffuse) { out.Number(c); out.text += ';'; }
    out.text += ";\n";
    out.Indent(depth + 1);
    out.Number(material.power);
    out.text += ";\n";
    out.Indent(depth + 1);
    for (float c : material.specular) { out.Number(c); out.text += ';'; }
    out.text += ";\n";
    out.Indent(depth + 1);
    for (float c : material.emissive) { out.Number(c); out.text += ';'; }
    out.text += ";\n";
    if (!material.texture.empty()) {
        out.Line(depth + 1, "TextureFilename {");
        out.Line(depth + 2, "\"" + material.texture + "\";");
        out.Line(depth + 1, "}");
    }
    out.Line(depth, "}");
}

// Serves both the mesh and its MeshNormals block. Faces {0,1,2} and {0,2,3} give "2;", then
// "3;0,1,2;," and "3;0,2,3;;", where the leading 3 is the corner count of the face.
void WriteFaces(XText& out, const XMesh& mesh, int depth) {
    out.Indent(depth);
    out.Integer(static_cast<long long>(mesh.faces.size()));
    out.text += ";\n";
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        const auto& f = mesh.faces[i];
        out.Indent(depth);
        out.text += "3;" + std::to_string(f[0]) + ',' + std::to_string(f[1]) + ',' + std::to_string(f[2]) + ';';
        out.text += Separator(i, mesh.faces.size());
        out.text += '\n';
    }
}

// The ';' after z closes the vector and Separator then closes the item, so the last line ends in
// ";;" and the others in ";,". An empty list prints only its count, "0;".
void WriteVectors(XText& out, const std::vector<Vector3>& vectors, int depth) {
    out.Indent(depth);
    out.Integer(static_cast<long long>(vectors.size()));
    out.text += ";\n";
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        out.Indent(depth);
        out.Number(vectors[i].x); out.text += ';';
        out.Number(vectors[i].y); out.text += ';';
        out.Number(vectors[i].z); out.text += ';';
        out.text += Separator(i, vectors.size());
        out.text += '\n';
    }
}

void WriteMesh(XText& out, const XMesh& mesh, int depth) {
    out.Line(depth, "Mesh " + mesh.name + " {");
    WriteVectors(out, mesh.positions, depth + 1);
    WriteFaces(out, mesh, depth + 1);
    if (!mesh.normals.empty()) {
        out.Line(depth + 1, "MeshNormals {");
        WriteVectors(out, mesh.normals, depth + 2);
        // Normals have an index list of their own in this format. They run parallel to the
        // positions, so the same faces are written a second time.
        WriteFaces(out, mesh, depth + 2);
        out.Line(depth + 1, "}");
    }
    if (!mesh.texCoords.empty()) {
        out.Line(depth + 1, "MeshTextureCoords {");
        out.Indent(depth + 2);
        out.Integer(static_cast<long long>(mesh.texCoords.size()));
        out.text += ";\n";
        for (std::size_t i = 0; i < mesh.texCoords.size(); ++i) {
            out.Indent(depth + 2);
            out.Number(mesh.texCoords[i].u); out.text += ';';
            out.Number(mesh.texCoords[i].v); out.text += ';';
            out.text += Separator(i, mesh.texCoords.size());
            out.text += '\n';
        }
        out.Line(depth + 1, "}");
    }
    // Without materials the face indices are left out too. Otherwise faceMaterials needs an entry
    // for each face, each an index into materials in the order they are written below.
    if (!mesh.materials.empty()) {
        out.Line(depth + 1, "MeshMaterialList {");
        out.Indent(depth + 2);
        out.Integer(static_cast<long long>(mesh.materials.size()));
        out.text += ";\n";
        out.Indent(depth + 2);
        out.Integer(static_cast<long long>(mesh.faceMaterials.size()));
        out.text += ";\n";
        for (std::size_t i = 0; i < mesh.faceMaterials.size(); ++i) {
            out.Indent(depth + 2);
            out.Integer(mesh.faceMaterials[i]);
            // A bare integer has no ';' of its own, so the last one needs two: one for the item
            // and one for the array. Separator would give only one.
            out.text += i + 1 == mesh.faceMaterials.size() ? ";;" : ",";
            out.text += '\n';
        }
        for (const XMaterial& material : mesh.materials) WriteMaterial(out, material, depth + 2);
        out.Line(depth + 1, "}");
    }
    out.Line(depth, "}");
}

void WriteFrame(XText& out, const XFrame& frame, int depth) {
    out.Line(depth, "Frame " + frame.name + " {");
    out.Line(depth + 1, "FrameTransformMatrix {");
    for (int row = 0; row < 4; ++row) {
        out.Indent(depth + 2);
        for (int column = 0; column < 4; ++column) {
            // The matrix is stored flat, row after row: row 3, column 1 is element 13, the y
            // translation.
            out.Number(frame.transform[static_cast<std::size_t>(row * 4 + column)]);
            out.text += (row == 3 && column == 3) ? ";;" : ",";
        }
        out.text += '\n';
    }
    out.Line(depth + 1, "}");
    for (const XMesh& mesh : frame.meshes) WriteMesh(out, mesh, depth + 1);
    for (const XFrame& child : frame.children) WriteFrame(out, child, depth + 1);
    out.Line(depth, "}");
}

// Keys sit at a fixed nesting level, hence the constant depths. writeValues puts commas between
// its values but none after the last, because the closing marks follow here. A last position key
// at tick 10 with (1, 2, 3) reads 10;3;1.000000,2.000000,3.000000;;; on its line.
template <typename Key, typename WriteValues>
void WriteKeys(XText& out, int keyType, int valueCount, const std::vector<Key>& keys, WriteValues writeValues) {
    out.Line(3, "AnimationKey {");
    out.Line(4, std::to_string(keyType) + ";");
    out.Line(4, std::to_string(keys.size()) + ";");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out.Indent(4);
        out.text += std::to_string(keys[i].first) + ';' + std::to_string(valueCount) + ';';
        writeValues(keys[i].second);
        out.text += i + 1 == keys.size() ? ";;;" : ";;,";
        out.text += '\n';
    }
    out.Line(3, "}");
}

}  // namespace

std::string FormatNumber(float value, int decimals) {
    // -0.000000 and 0.000000 print the same.
    const double scale = std::pow(10.0, decimals);
    // Rounding first exposes a negative zero: -0.0000001 with six decimals scales to -0.1 and
    // rounds to -0.0, which compares equal to 0.0 and is replaced by it below.
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // With six decimals the largest float needs 47 characters: sign, 39 digits, point and
    // decimals. Many more decimals would need a larger buffer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string WriteXFile(const XFile& file) {
    XText out;
    out.text = "xof 0303txt 0032\n\n";
    if (file.ticksPerSecond > 0) {
        out.Line(0, "AnimTicksPerSecond {");
        out.Line(1, std::to_string(file.ticksPerSecond) + ";");
        out.Line(0, "}");
        out.text += '\n';
    }
    for (const XFrame& frame : file.frames) WriteFrame(out, frame, 0);
    if (!file.animations.empty()) {
        out.text += '\n';
        out.Line(0, "AnimationSet " + file.animationSetName + " {");
        for (const XAnimation& animation : file.animations) {
            out.Line(1, "Animation {");
            // The braces refer to a frame by name, so frameName must match a frame written above.
            out.Line(2, "{" + animation.frameName + "}");
            if (!animation.rotationKeys.empty()) {
                // Key type 0 is a rotation with four values, type 2 below a position with three.
                // The count passed must match what the lambda writes.
                WriteKeys(out, 0, 4, animation.rotationKeys, [&](const std::array<float, 4>& q) {
                    for (std::size_t i = 0; i < 4; ++i) {
                        out.Number(q[i]);
                        if (i < 3) out.text += ',';
                    }
                });
            }
            if (!animation.positionKeys.empty()) {
                WriteKeys(out, 2, 3, animation.positionKeys, [&](const Vector3& p) {
                    out.Number(p.x); out.text += ',';
                    out.Number(p.y); out.text += ',';
                    out.Number(p.z);
                });
            }
            out.Line(1, "}");
        }
        out.Line(0, "}");
    }
    return out.text;
}

}  // namespace tamrix::datagen
