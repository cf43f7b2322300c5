// The model files: level, collision, arrows, jewel places, ball, jewel and sky box.
#include "tools/datagen/Models.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "tools/datagen/MeshBuilder.h"
#include "tools/datagen/SkyTextures.h"

namespace tamrix::datagen {
namespace {

// Builds each model as an XFile: meshes go into named frames, and frames into the file. The level,
// arrow and jewel-place builders read a Course, while the ball, jewel and sky box come from fixed
// numbers and the sky face table. Most shapes are collected in a MeshBuilder and turned into an
// XMesh once complete. Meshes and frames are pushed by copy, so each must be finished before it is
// added to its parent. The arrows and the jewel also carry a looping animation, tied to its frame
// by name.
constexpr float PI = std::numbers::pi_v<float>;
// Animations run over frames 0 to 50 at 25 per second and loop on the last key.
constexpr int TICKS_PER_SECOND = 25;
// 50 ticks at 25 per second make a loop of 2 seconds. The key loops step by 5, which divides 50,
// so a key lands exactly on the end: 11 keys, 0 to 50.
constexpr int LOOP_TICKS = 50;
constexpr float ARROW_TILT = 0.61f;

// Specular defaults to black, so a surface has no highlight unless the caller passes a colour, as
// the ball and the jewel do.
XMaterial Textured(const std::string& name, const std::string& texture, float power = 20.0f,
                   std::array<float, 3> specular = {0.0f, 0.0f, 0.0f}) {
    XMaterial material;
    material.name = name;
    material.texture = texture;
    material.power = power;
    material.specular = specular;
    return material;
}

// Row-vector layout: the offset stands in the last row, elements 12 to 14, not in the last column.
std::array<float, 16> Translation(const Vector3& p) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, p.x, p.y, p.z, 1}; }

}  // namespace

XFile WorldModel(const Course& course) {
    XFile file;
    XFrame frame;
    frame.name = "World";
    // The face materials in course.drawn are positions in this list, Tiles 0 to Rock 4, so
    // reordering it would repaint the level.
    frame.meshes.push_back(course.drawn.ToXMesh("WorldMesh", {
        Textured("Tiles", "Tiles.png"),
        Textured("Planks", "Planks.png"),
        Textured("Stone", "Stone.png"),
        Textured("Metal", "Metal.png"),
        Textured("Rock", "Rock.png"),
    }));
    file.frames.push_back(frame);
    return file;
}

XFile WorldCollisionModel(const Course& course) {
    // Positions shared between triangles, in order of first use.
    XMesh mesh;
    mesh.name = "WorldCollisionMesh";
    // Keyed by exact coordinates: corners that differ by a rounding error stay separate positions.
    // Two triangles with a common edge give 4 positions instead of 6.
    std::map<std::tuple<float, float, float>, std::uint32_t> index;
    for (const Triangle& triangle : course.collision) {
        std::array<std::uint32_t, 3> face{};
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector3& p = triangle[i];
            // The candidate index is the size before the push, which is where a new position will
            // land. For a known position try_emplace changes nothing and returns the earlier
            // index.
            const auto [it, added] = index.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(mesh.positions.size()));
            if (added) mesh.positions.push_back(p);
            face[i] = it->second;
        }
        mesh.faces.push_back(face);
        // Every face uses the single plain material added below; the mesh needs no normals or
        // texture coordinates.
        mesh.faceMaterials.push_back(0);
    }
    XMaterial plain;
    plain.name = "Collision";
    mesh.materials.push_back(plain);
    XFrame frame;
    frame.name = "WorldCollision";
    frame.meshes.push_back(mesh);
    XFile file;
    file.frames.push_back(frame);
    return file;
}

XFile ArrowsModel(const Course& course) {
    MeshBuilder builder;
    // An arrow pointing along +z: a head triangle and a shaft, 4 thick.
    const std::vector<std::pair<float, float>> outline{
        {0.0f, 10.0f}, {8.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, -10.0f}, {-3.0f, -10.0f}, {-3.0f, 0.0f}, {-8.0f, 0.0f}};
    // Half the thickness: the faces lie at y = 2 and y = -2 before tilting.
    const float half = 2.0f;
    for (const ArrowPlace& arrow : course.arrows) {
        const float c = std::cos(arrow.heading);
        const float s = std::sin(arrow.heading);
        // Tipped up by 35 degrees so that the arrow reads well from the camera behind the ball.
        const float tc = std::cos(ARROW_TILT);
        const float ts = std::sin(ARROW_TILT);
        // Tilts about the x axis first, then turns to the heading about y, then moves to the
        // arrow's place; another order would tilt arrows sideways. The tip (0, 0, 10) becomes
        // about (0, 5.7, 8.2) after the tilt, and a heading of a quarter turn swings it to (8.2,
        // 5.7, 0).
        const auto place = [&](float x, float y, float z) {
            const float ty = y * tc + z * ts;
            const float tz = z * tc - y * ts;
            return arrow.position + Vector3{x * c + tz * s, ty, -x * s + tz * c};
        };
        // Lays the texture over the outline's bounding box, x from -8 to 8 and z from 10 to -10,
        // so the tip is at (0.5, 0).
        const auto uv = [](float x, float z) { return TexCoord{(x + 8.0f) / 16.0f, (10.0f - z) / 20.0f}; };
        // Top and bottom: the head and the shaft as convex pieces.
        for (const auto& part : {std::vector<int>{0, 1, 6}, std::vector<int>{2, 3, 4, 5}}) {
            // A fan from the part's first corner, which is right only for convex parts; the whole
            // outline is not convex where the shaft meets the head. The head gives one triangle,
            // the shaft two: 2-3-4 and 2-4-5.
            for (std::size_t i = 1; i + 1 < part.size(); ++i) {
                const auto& a = outline[static_cast<std::size_t>(part[0])];
                const auto& b = outline[static_cast<std::size_t>(part[i])];
                const auto& d = outline[static_cast<std::size_t>(part[i + 1])];
                // The outline runs clockwise seen from above, so this order faces up.
                builder.AddFlatTriangle(place(a.first, half, a.second), place(b.first, half, b.second),
                                        place(d.first, half, d.second), uv(a.first, a.second), uv(b.first, b.second),
                                        uv(d.first, d.second), 0);
                // Same corners with the last two swapped, so the underside faces down.
                builder.AddFlatTriangle(place(a.first, -half, a.second), place(d.first, -half, d.second),
                                        place(b.first, -half, b.second), uv(a.first, a.second), uv(d.first, d.second),
                                        uv(b.first, b.second), 0);
            }
        }
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const auto& a = outline[i];
            // The modulo closes the outline: corner 6 joins back to corner 0.
            const auto& b = outline[(i + 1) % outline.size()];
            const Vector3 pa = place(a.first, half, a.second);
            const Vector3 pb = place(b.first, half, b.second);
            const Vector3 qa = place(a.first, -half, a.second);
            const Vector3 qb = place(b.first, -half, b.second);
            // Each outline edge becomes an upright wall of two triangles, wound to face away from
            // the arrow. An arrow has 6 triangles for top and bottom and 14 for its walls.
            builder.AddFlatTriangle(pa, qa, qb, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, 0);
            builder.AddFlatTriangle(pa, qb, pb, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, 0);
        }
    }
    XMaterial material = Textured("ArrowPaint", "Arrow.png");
    material.emissive = {0.35f, 0.18f, 0.0f};
    XFrame frame;
    frame.name = "Arrows";
    frame.meshes.push_back(builder.ToXMesh("ArrowsMesh", {material}));
    XFile file;
    file.frames.push_back(frame);
    file.ticksPerSecond = TICKS_PER_SECOND;
    file.animationSetName = "Bob";
    XAnimation bob;
    // Must equal the frame's name above. All arrows share this one frame, so they bob together.
    bob.frameName = "Arrows";
    for (int tick = 0; tick <= LOOP_TICKS; tick += 5) {
        // The sine is zero at tick 0 and again at tick 50, so the loop joins up. The highest keys,
        // ticks 10 and 15, reach 3 * sin(72 degrees), about 2.85.
        const float phase = 2.0f * PI * static_cast<float>(tick) / LOOP_TICKS;
        bob.positionKeys.push_back({tick, {0.0f, 3.0f * std::sin(phase), 0.0f}});
    }
    file.animations.push_back(bob);
    return file;
}

XFile JewelsPosModel(const Course& course) {
    XFrame root;
    root.name = "JewelsPos";
    for (std::size_t i = 0; i < course.jewels.size(); ++i) {
        XFrame place;
        // Numbered in the order of course.jewels from 0. These frames hold a transform and no
        // mesh; a course without jewels gives a bare root.
        place.name = "Jewel" + std::to_string(i);
        place.transform = Translation(course.jewels[i].position);
        root.children.push_back(place);
    }
    XFile file;
    file.frames.push_back(root);
    return file;
}

XFile BallModel() {
    constexpr int slices = 32;
    constexpr int stacks = 16;
    constexpr float radius = 5.0f;
    MeshBuilder builder;
    for (int j = 0; j <= stacks; ++j) {
        const float theta = PI * static_cast<float>(j) / stacks;
        // Runs to slices inclusive: the last column lies on the first but has u = 1 instead of 0.
        // Without it the final strip would squeeze the whole texture in backwards.
        for (int i = 0; i <= slices; ++i) {
            const float phi = 2.0f * PI * static_cast<float>(i) / slices;
            // A unit vector from the centre, used as the normal and, times the radius, as the
            // position. Row 0 is the top pole, row 8 the equator, row 16 the bottom pole.
            const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            builder.AddVertex({n * radius, n, {static_cast<float>(i) / slices, static_cast<float>(j) / stacks}});
        }
    }
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            // Each row holds 33 vertices, so at(1, 0) is 33; this must match the order of the
            // loops above.
            const auto at = [](int jj, int ii) { return static_cast<std::uint32_t>(jj * (slices + 1) + ii); };
            // Facing outwards: cross(b - a, c - a) along the surface normal.
            if (j > 0) builder.AddTriangle(at(j, i), at(j, i + 1), at(j + 1, i), 0);
            // At a pole a whole row of vertices falls on one point, so one triangle of each cell
            // there would have no area. The tests on j leave it out, which gives 960 triangles
            // rather than 1024.
            if (j < stacks - 1) builder.AddTriangle(at(j, i + 1), at(j + 1, i + 1), at(j + 1, i), 0);
        }
    }
    XFrame frame;
    frame.name = "Ball";
    frame.meshes.push_back(builder.ToXMesh("BallMesh", {Textured("BallPaint", "Ball.png", 20.0f, {0.8f, 0.8f, 0.8f})}));
    XFile file;
    file.frames.push_back(frame);
    return file;
}

XFile JewelModel() {
    // A brilliant cut: an octagonal table on top, a crown down to the girdle, a pavilion down
    // to a point; every facet flat.
    constexpr int sides = 8;
    const float tableY = 2.2f, tableR = 1.7f, girdleY = 0.8f, girdleR = 3.0f, culetY = -3.6f;
    MeshBuilder builder;
    // twist is a fraction of one 45-degree step. The table uses 0.5, so its corners sit at 22.5,
    // 67.5 and so on, midway between girdle corners. An i past 7 needs no wrapping, since sine and
    // cosine come round.
    const auto ring = [&](float r, float y, int i, float twist) {
        const float a = 2.0f * PI * (static_cast<float>(i) + twist) / sides;
        return Vector3{r * std::cos(a), y, r * std::sin(a)};
    };
    // Projects straight down from above; the girdle radius of 3 stays within about 0.07 to 0.93.
    const auto uv = [](const Vector3& p) { return TexCoord{0.5f + p.x / 7.0f, 0.5f + p.z / 7.0f}; };
    const Vector3 top{0.0f, tableY, 0.0f};
    const Vector3 culet{0.0f, culetY, 0.0f};
    for (int i = 0; i < sides; ++i) {
        const Vector3 t0 = ring(tableR, tableY, i, 0.5f), t1 = ring(tableR, tableY, i + 1, 0.5f);
        const Vector3 g0 = ring(girdleR, girdleY, i, 0.0f), g1 = ring(girdleR, girdleY, i + 1, 0.0f);
        const Vector3 g2 = ring(girdleR, girdleY, i + 2, 0.0f);
        // Which way round faces outwards depends on the sense of the rings; test it once.
        const auto tri = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward) {
            // Turns the triangle over if its normal points against outward, moving the texture
            // coordinates with their corners. The hint needs only the right general direction, not
            // the exact normal.
            if (Dot(FaceNormal(a, b, c), outward) >= 0.0f) builder.AddFlatTriangle(a, b, c, uv(a), uv(b), uv(c), 0);
            else builder.AddFlatTriangle(a, c, b, uv(a), uv(c), uv(b), 0);
        };
        tri(top, t0, t1, {0.0f, 1.0f, 0.0f});
        // The hints for crown and pavilion are points on the facets themselves, seen from the
        // origin. They point outwards because the origin lies inside the stone, between culet and
        // table; moving the stone off the origin would break this.
        const Vector3 outCrown = (t0 + g1) * 0.5f;
        tri(t0, g1, t1, outCrown);
        // The crown is a zigzag band: one facet has its edge on the table, this one on the girdle.
        // The next side starts from this t1 and g2, which closes the band.
        tri(t1, g1, g2, (t1 + g1 + g2) * (1.0f / 3.0f));
        tri(g0, g1, culet, (g0 + g1) * 0.5f);
    }
    XMaterial gem = Textured("Ruby", "Jewel.png", 40.0f, {1.0f, 1.0f, 1.0f});
    gem.emissive = {0.25f, 0.03f, 0.08f};
    XFrame frame;
    frame.name = "Jewel";
    frame.meshes.push_back(builder.ToXMesh("JewelMesh", {gem}));
    XFile file;
    file.frames.push_back(frame);
    file.ticksPerSecond = TICKS_PER_SECOND;
    file.animationSetName = "Spin";
    XAnimation spin;
    spin.frameName = "Jewel";
    // One full turn and one bob per loop; the quaternions run on continuously so that every
    // pair of neighbouring keys is less than half a turn apart.
    for (int tick = 0; tick <= LOOP_TICKS; tick += 5) {
        const float fraction = static_cast<float>(tick) / LOOP_TICKS;
        // A quaternion holds half the turn angle, scalar part first. Tick 5 is a turn of 36
        // degrees, so the key is (cos 18, 0, sin 18, 0). At tick 50 it is (-1, 0, 0, 0), the same
        // pose as the first key.
        const float half = PI * fraction;
        spin.rotationKeys.push_back({tick, {std::cos(half), 0.0f, std::sin(half), 0.0f}});
        spin.positionKeys.push_back({tick, {0.0f, 0.8f * std::sin(2.0f * PI * fraction), 0.0f}});
    }
    file.animations.push_back(spin);
    return file;
}

XFile SkyBoxModel() {
    MeshBuilder builder;
    std::vector<XMaterial> materials;
    const std::vector<SkyFace> faces = SkyFaces();
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const SkyFace& face = faces[f];
        const auto corner = [&](const Vector3& c, TexCoord uv) {
            return Vertex{c * SKY_HALF_SIZE, Normalize(c) * -1.0f, uv};
        };
        const Vertex tl = corner(face.topLeft, {0.0f, 0.0f});
        const Vertex tr = corner(face.topRight, {1.0f, 0.0f});
        const Vertex br = corner(face.bottomRight, {1.0f, 1.0f});
        const Vertex bl = corner(face.bottomLeft, {0.0f, 1.0f});
        // The middle of two opposite corners is the centre of the face; negated, it points back to
        // the centre of the box.
        const Vector3 inward = (face.topLeft + face.bottomRight) * -0.5f;
        // Face f uses material f, so exactly one material must be pushed per face, in the same
        // order.
        const auto m = static_cast<std::uint32_t>(f);
        // The camera is inside the box, so the quad must face inwards. The other order walks round
        // the same corners backwards; each corner keeps its texture coordinate, so the picture is
        // not mirrored.
        if (Dot(FaceNormal(tl.position, tr.position, br.position), inward) > 0.0f) builder.AddQuad(tl, tr, br, bl, m);
        else builder.AddQuad(tl, bl, br, tr, m);
        materials.push_back(Textured(face.name, face.name + ".png", 20.0f));
    }
    // Every vertex looks inwards; the normals only matter if lighting is ever turned on.
    XFrame frame;
    frame.name = "SkyBox";
    frame.meshes.push_back(builder.ToXMesh("SkyBoxMesh", materials));
    XFile file;
    file.frames.push_back(frame);
    return file;
}

}  // namespace tamrix::datagen
