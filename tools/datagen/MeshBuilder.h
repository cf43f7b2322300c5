// Collects vertices and triangles of one mesh with per-face materials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/XFile.h"

namespace tamrix::datagen {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    TexCoord uv;
};

class MeshBuilder {
public:
    // Triangles face the side their normal points to: cross(b - a, c - a) points outwards,
    // which the renderer shows as clockwise on screen.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t material);
    // A flat quad a, b, c, d in order around its outward face, with one normal.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, std::uint32_t material);
    // A flat triangle with its face normal.
    void AddFlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c, TexCoord ta, TexCoord tb,
                         TexCoord tc, std::uint32_t material);

    std::size_t VertexCount() const { return vertices.size(); }
    std::size_t TriangleCount() const { return faces.size(); }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::array<std::uint32_t, 3>>& Faces() const { return faces; }
    const std::vector<std::uint32_t>& FaceMaterials() const { return faceMaterials; }

    XMesh ToXMesh(const std::string& name, const std::vector<XMaterial>& materials) const;

private:
    std::vector<Vertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> faces;
    std::vector<std::uint32_t> faceMaterials;
};

Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

}  // namespace tamrix::datagen
