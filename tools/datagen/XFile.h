// In-memory description of a text DirectX model file and its writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "math/Vector3.h"

namespace tamrix::datagen {

struct TexCoord {
    float u = 0.0f;
    float v = 0.0f;
};

struct XMaterial {
    std::string name;
    std::array<float, 4> diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    float power = 20.0f;
    std::array<float, 3> specular{0.0f, 0.0f, 0.0f};
    std::array<float, 3> emissive{0.0f, 0.0f, 0.0f};
    std::string texture;  // file name only, looked up next to the model; empty for none
};

struct XMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;     // one per position, or empty
    std::vector<TexCoord> texCoords;  // one per position, or empty
    std::vector<std::array<std::uint32_t, 3>> faces;
    std::vector<std::uint32_t> faceMaterials;  // one per face
    std::vector<XMaterial> materials;
};

struct XFrame {
    std::string name;
    std::array<float, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<XMesh> meshes;
    std::vector<XFrame> children;
};

// Keys of one animated frame; times in ticks. Rotations are (w, x, y, z).
struct XAnimation {
    std::string frameName;
    std::vector<std::pair<int, std::array<float, 4>>> rotationKeys;
    std::vector<std::pair<int, Vector3>> positionKeys;
};

struct XFile {
    std::vector<XFrame> frames;
    int ticksPerSecond = 0;  // 0 writes no AnimTicksPerSecond
    std::string animationSetName;
    std::vector<XAnimation> animations;
};

// The file as "xof 0303txt 0032" text. Numbers are printed locale-independently with six
// decimals, so the same description always gives the same bytes.
std::string WriteXFile(const XFile& file);

// A number with a fixed count of decimals and '.' as the point whatever the locale.
std::string FormatNumber(float value, int decimals);

}  // namespace tamrix::datagen
