// Slabs of level geometry: walkable tops with sides, underside and caps.
#include "tools/datagen/Slab.h"

#include <cmath>

namespace tamrix::datagen {
namespace {

// Turns a row of cross-sections into drawn quads and collision triangles of a course. AddSlab
// joins each section to the next with a top, an underside and two walls, then closes the ends if
// the style asks for it; AddBlock describes a box as two sections and hands them to AddSlab. Every
// quad passes through AddSurfaceQuad, which decides whether it also joins the collision. Sections
// have to be in order along the slab, and fewer than two add nothing.
void AddSurfaceQuad(Course& course, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                    std::uint32_t material, bool solid) {
    course.drawn.AddQuad(a, b, c, d, material);
    if (solid) {
        course.collision.push_back({a.position, b.position, c.position});
        course.collision.push_back({a.position, c.position, d.position});
    }
}

// A flat wall quad from top points p0, p1 down to `down` below them, facing `outward`.
void AddWall(Course& course, const Vector3& p0, const Vector3& p1, float down, const Vector3& outward,
             float u0, float u1, std::uint32_t material, bool solid, float tile) {
    const Vector3 d{0.0f, -down, 0.0f};
    const Vector3 n = Normalize(outward);
    // A wall whose tile equals its height gets v = 1, one texture from top to bottom; a height of
    // 5 with a tile of 16 shows only 0.31 of it.
    const float v = down / tile;
    const Vertex a{p0, n, {u0, 0.0f}};
    const Vertex b{p0 + d, n, {u0, v}};
    const Vertex c{p1 + d, n, {u1, v}};
    const Vertex e{p1, n, {u1, 0.0f}};
    // The cross product is the normal that the order a, b, c, e would give. If it points against
    // n, the same corners are sent in reverse order, so callers may pass p0 and p1 either way
    // round.
    if (Dot(Cross(d, p1 - p0), n) < 0.0f) {
        AddSurfaceQuad(course, a, e, c, b, material, solid);
        return;
    }
    AddSurfaceQuad(course, a, b, c, e, material, solid);
}

}  // namespace

void AddSlab(Course& course, const std::vector<SlabSection>& sections, const SlabStyle& style) {
    const float tile = style.tileSize;
    // Thickness is measured straight down, not along the section's normal, so the walls of a
    // banked slab stay vertical.
    const Vector3 down{0.0f, -style.thickness, 0.0f};
    const Vector3 up{0.0f, 1.0f, 0.0f};
    // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        const SlabSection& s0 = sections[i];
        const SlabSection& s1 = sections[i + 1];
        const Vector3 l0 = s0.center - s0.right * (s0.width * 0.5f);
        const Vector3 r0 = s0.center + s0.right * (s0.width * 0.5f);
        const Vector3 l1 = s1.center - s1.right * (s1.width * 0.5f);
        const Vector3 r1 = s1.center + s1.right * (s1.width * 0.5f);
        const float v0 = s0.along / tile;
        const float v1 = s1.along / tile;
        // u is counted from the centre line, so tiles keep their size and stay centred where the
        // width changes: width 32 with tile 16 runs from -1 to 1.
        const float ul0 = -s0.width * 0.5f / tile;
        const float ur0 = s0.width * 0.5f / tile;
        const float ul1 = -s1.width * 0.5f / tile;
        const float ur1 = s1.width * 0.5f / tile;
        // Top: left edge to right edge, facing up.
        AddSurfaceQuad(course, {l0, s0.normal, {ul0, -v0}}, {l1, s1.normal, {ul1, -v1}},
                       {r1, s1.normal, {ur1, -v1}}, {r0, s0.normal, {ur0, -v0}}, style.topMaterial, true);
        // Underside, facing down.
        AddSurfaceQuad(course, {l0 + down, -up, {ul0, v0}}, {r0 + down, -up, {ur0, v0}},
                       {r1 + down, -up, {ur1, v1}}, {l1 + down, -up, {ul1, v1}}, MAT_ROCK, false);
        const Vector3 forward = s1.center - s0.center;
        const float sideTile = style.solidSides ? tile : style.thickness;
        AddWall(course, l0, l1, style.thickness, Cross(forward, up) * -1.0f, v0, v1,
                style.solidSides ? style.topMaterial : MAT_METAL, style.solidSides, sideTile);
        AddWall(course, r0, r1, style.thickness, Cross(forward, up), v0, v1,
                style.solidSides ? style.topMaterial : MAT_METAL, style.solidSides, sideTile);
    }
    // For sides that aren't solid the texture repeats once per thickness: a cap 20 wide and 5
    // thick gets u from 0 to 4.
    const auto cap = [&](const SlabSection& s, const Vector3& outward) {
        const Vector3 l = s.center - s.right * (s.width * 0.5f);
        const Vector3 r = s.center + s.right * (s.width * 0.5f);
        const float sideTile = style.solidSides ? tile : style.thickness;
        AddWall(course, l, r, style.thickness, outward, 0.0f, s.width / sideTile,
                style.solidSides ? style.topMaterial : MAT_METAL, style.solidSides, sideTile);
    };
    // A cap's outward direction is taken from the neighbouring section, so a single section can't
    // have one.
    if (sections.size() >= 2) {
        if (style.capStart) cap(sections.front(), sections[0].center - sections[1].center);
        if (style.capEnd) cap(sections.back(), sections.back().center - sections[sections.size() - 2].center);
    }
}

void AddBlock(Course& course, const Vector3& topCenter, float heading, float width, float depth,
              const SlabStyle& style) {
    // Heading 0 looks along +z with +x to the right; a quarter turn looks along +x.
    const Vector3 forward{std::sin(heading), 0.0f, std::cos(heading)};
    const Vector3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    const Vector3 up{0.0f, 1.0f, 0.0f};
    std::vector<SlabSection> sections{
        {topCenter - forward * (depth * 0.5f), right, up, width, 0.0f},
        {topCenter + forward * (depth * 0.5f), right, up, width, depth},
    };
    AddSlab(course, sections, style);
}

}  // namespace tamrix::datagen
