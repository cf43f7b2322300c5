// Collects vertices and triangles of one mesh with per-face materials.
#include "tools/datagen/MeshBuilder.h"

namespace tamrix::datagen {

// Vertices and triangles gather in lists that only grow, and ToXMesh copies them out at the end.
// Triangles refer to vertices by the index AddVertex returns; the quad and flat-triangle helpers
// do both steps. FaceNormal uses the same cross product that defines the outward side, so a flat
// triangle's normal agrees with its winding.
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return Normalize(Cross(b - a, c - a)); }

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// The indices are not checked. One material number is pushed per face, so faceMaterials[i] belongs
// to faces[i].
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t material) {
    faces.push_back({a, b, c});
    faceMaterials.push_back(material);
}

void MeshBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, std::uint32_t material) {
    const std::uint32_t ia = AddVertex(a);
    const std::uint32_t ib = AddVertex(b);
    const std::uint32_t ic = AddVertex(c);
    const std::uint32_t id = AddVertex(d);
    // Both halves share the diagonal a-c and keep the winding of the quad.
    AddTriangle(ia, ib, ic, material);
    AddTriangle(ia, ic, id, material);
}

void MeshBuilder::AddFlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c, TexCoord ta, TexCoord tb,
                                  TexCoord tc, std::uint32_t material) {
    const Vector3 n = FaceNormal(a, b, c);
    const std::uint32_t ia = AddVertex({a, n, ta});
    const std::uint32_t ib = AddVertex({b, n, tb});
    const std::uint32_t ic = AddVertex({c, n, tc});
    AddTriangle(ia, ib, ic, material);
}

// Copies everything, so the builder stays usable afterwards. A face's material number is a
// position in materials, so the caller's list order matters.
XMesh MeshBuilder::ToXMesh(const std::string& name, const std::vector<XMaterial>& materials) const {
    XMesh mesh;
    mesh.name = name;
    mesh.positions.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        mesh.positions.push_back(v.position);
        mesh.normals.push_back(v.normal);
        mesh.texCoords.push_back(v.uv);
    }
    mesh.faces = faces;
    mesh.faceMaterials = faceMaterials;
    mesh.materials = materials;
    return mesh;
}

}  // namespace tamrix::datagen
