// The course: a closed circuit of straights, ramps, banked curves and platforms around the
// start platform, with narrow bridges to islands and raised blocks that ask for a jump.
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/datagen/Course.h"
#include "tools/datagen/Slab.h"

namespace tamrix::datagen {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float MAIN_WIDTH = 48.0f;
constexpr float BRIDGE_WIDTH = 20.0f;
constexpr float JEWEL_HEIGHT = 8.0f;
constexpr float ARROW_HEIGHT = 22.0f;
constexpr int JEWEL_TOTAL = 200;
constexpr float SAMPLE_STEP = 8.0f;

Vector3 Forward(float heading) { return {std::sin(heading), 0.0f, std::cos(heading)}; }
Vector3 Right(float heading) { return {std::cos(heading), 0.0f, -std::sin(heading)}; }
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

// A line along which jewels are strung; the main lines share the jewels left over after the
// skill places are filled.
struct JewelLine {
    std::vector<Vector3> points;
    bool skill = false;
    float wave = 0.0f;  // sideways swing of the jewels around the line
};

class Layout {
public:
    explicit Layout(Course& c) : course(c) {}

    Vector3 position;
    float heading = 0.0f;
    std::vector<JewelLine> jewelLines;
    std::vector<JewelPlace> fixedJewels;

    // A straight piece, rising smoothly by `rise` over its length.
    void Straight(float length, float rise, float width, std::uint32_t material, bool skill = false) {
        const int steps = std::max(1, static_cast<int>(std::ceil(length / SAMPLE_STEP)));
        const Vector3 start = position;
        std::vector<SlabSection> sections;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float slope = rise * 6.0f * t * (1.0f - t) / length;
            const Vector3 center = start + Forward(heading) * (length * t) + Vector3{0.0f, rise * SmoothStep(t), 0.0f};
            const Vector3 tangent = Normalize(Forward(heading) + Vector3{0.0f, slope, 0.0f});
            sections.push_back({center, Right(heading), Normalize(Cross(tangent, Right(heading))), width, length * t});
        }
        Emit(sections, material, skill);
    }

    // A curve of the given radius turning by `angle` (positive turns right), rising by `rise`,
    // banked towards its inside by up to `bank` radians in the middle.
    void Arc(float radius, float angle, float rise, float bank, float width, std::uint32_t material) {
        const float side = angle > 0.0f ? 1.0f : -1.0f;
        const float length = radius * std::fabs(angle);
        const int steps = std::max(2, static_cast<int>(std::ceil(length / SAMPLE_STEP)));
        const Vector3 center = position + Right(heading) * (side * radius);
        const float h0 = heading;
        std::vector<SlabSection> sections;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float h = h0 + angle * t;
            const float tilt = bank * std::sin(PI * t) * side;
            const Vector3 right = Right(h) * std::cos(tilt) + Vector3{0.0f, -std::sin(tilt), 0.0f};
            const float slope = rise * 6.0f * t * (1.0f - t) / length;
            const Vector3 tangent = Normalize(Forward(h) + Vector3{0.0f, slope, 0.0f});
            Vector3 p = center - Right(h) * (side * radius);
            p.y = position.y + rise * SmoothStep(t);
            sections.push_back({p, right, Normalize(Cross(tangent, right)), width, length * t});
        }
        heading = h0 + angle;
        Emit(sections, material, false);
    }

    // A square platform whose near edge is at the turtle; the turtle ends at its far edge.
    // Returns its centre.
    Vector3 Pad(float size, std::uint32_t material) {
        const Vector3 center = position + Forward(heading) * (size * 0.5f);
        AddBlock(course, center, heading, size, size, SlabStyle{material, 16.0f, 6.0f, false, true, true});
        Route(center, size);
        jewelLines.push_back({{position, position + Forward(heading) * size}, false, 9.0f});
        position = position + Forward(heading) * size;
        Route(position, size);
        return center;
    }

    // A narrow bridge from the side of a platform to an island with a ring of jewels; the
    // route goes out to the island and back.
    void Detour(const Vector3& padCenter, float padSize, float side, float bridgeLength, float islandSize) {
        const float saveHeading = heading;
        const Vector3 savePosition = position;
        heading = saveHeading + side * PI * 0.5f;
        position = padCenter + Forward(heading) * (padSize * 0.5f);
        Arrow(padCenter + Forward(heading) * (padSize * 0.5f - 12.0f), heading);
        Straight(bridgeLength, 0.0f, BRIDGE_WIDTH, MAT_PLANKS, true);
        const Vector3 islandCenter = position + Forward(heading) * (islandSize * 0.5f);
        AddBlock(course, islandCenter, heading, islandSize, islandSize, SlabStyle{MAT_STONE, 16.0f, 6.0f});
        Route(islandCenter, islandSize);
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * PI / 3.0f;
            fixedJewels.push_back({islandCenter + Vector3{10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a)}, true, true});
        }
        // Back the same way.
        Route(islandCenter - Forward(heading) * (islandSize * 0.5f), BRIDGE_WIDTH);
        Route(padCenter + Forward(heading) * (padSize * 0.5f), BRIDGE_WIDTH);
        Route(padCenter, padSize);
        heading = saveHeading;
        position = savePosition;
    }

    // A raised block on a platform with jewels above it, reachable only by jumping beside it.
    // The route stops just short of the block's side and jumps, which collects the two jewels
    // on that side; the far two ask for a jump from another side.
    void JumpBlock(const Vector3& padCenter, float side, float offset) {
        const Vector3 center = padCenter + Right(heading) * (side * offset) + Vector3{0.0f, 13.0f, 0.0f};
        AddBlock(course, center, heading, 16.0f, 16.0f, SlabStyle{MAT_STONE, 16.0f, 13.0f, true, true, true});
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * PI * 0.5f + PI * 0.25f;
            fixedJewels.push_back({center + Vector3{5.0f * std::cos(a), 0.0f, 5.0f * std::sin(a)}, true, false});
        }
        // The ball's centre 15.5 from the block's: 2.5 between the ball and the block's side.
        Route(padCenter, 0.0f);
        Route(padCenter + Right(heading) * (side * (offset - 15.5f)), 0.0f, true);
        Route(padCenter, 0.0f);
    }

    void Arrow(const Vector3& surface, float pointing) {
        course.arrows.push_back({surface + Vector3{0.0f, ARROW_HEIGHT, 0.0f}, pointing});
    }

    void Route(const Vector3& p, float width, bool jump = false) {
        if (!course.route.empty() && !jump && Length(course.route.back().position - p) < 0.01f) return;
        course.route.push_back({p, width, jump});
    }

private:
    void Emit(const std::vector<SlabSection>& sections, std::uint32_t material, bool skill) {
        AddSlab(course, sections, SlabStyle{material, 16.0f, skill ? 4.0f : 6.0f, false, !skill, true});
        JewelLine line;
        line.skill = skill;
        line.wave = skill ? 0.0f : 7.0f;
        for (std::size_t i = 0; i < sections.size(); i += 2) {
            line.points.push_back(sections[i].center);
            if (!skill) Route(sections[i].center, sections[i].width);
        }
        line.points.push_back(sections.back().center);
        if (!skill) Route(sections.back().center, sections.back().width);
        else for (const Vector3& p : line.points) Route(p, BRIDGE_WIDTH);
        jewelLines.push_back(line);
        position = sections.back().center;
    }

    Course& course;
};

// The first walkable surface straight below `p`, searched from 30 units above it.
std::optional<float> SurfaceBelow(const std::vector<Triangle>& triangles, const Vector3& p) {
    std::optional<float> best;
    for (const Triangle& t : triangles) {
        const Vector3 n = Cross(t[1] - t[0], t[2] - t[0]);
        if (std::fabs(n.y) < 1e-6f) continue;
        const auto edge = [&](const Vector3& a, const Vector3& b) {
            return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
        };
        const float e0 = edge(t[0], t[1]);
        const float e1 = edge(t[1], t[2]);
        const float e2 = edge(t[2], t[0]);
        if (!((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))) continue;
        const float y = t[0].y - (n.x * (p.x - t[0].x) + n.z * (p.z - t[0].z)) / n.y;
        if (y <= p.y + 30.0f && (!best || y > *best)) best = y;
    }
    return best;
}

// Strings the main jewels evenly along the main lines, swinging gently from side to side.
void PlaceJewels(Course& course, const Layout& layout) {
    std::vector<JewelPlace> places;
    for (const JewelPlace& fixed : layout.fixedJewels) places.push_back(fixed);
    float mainLength = 0.0f;
    for (const JewelLine& line : layout.jewelLines) {
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            const float segment = Length(line.points[i + 1] - line.points[i]);
            if (!line.skill) mainLength += segment;
        }
    }
    // Skill lines get one jewel per 18 units; the main lines share the rest.
    std::vector<JewelPlace> skillPlaces;
    for (const JewelLine& line : layout.jewelLines) {
        if (!line.skill) continue;
        float travelled = 9.0f;
        float along = 0.0f;
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            const Vector3 d = line.points[i + 1] - line.points[i];
            const float segment = Length(d);
            while (travelled <= along + segment) {
                skillPlaces.push_back({line.points[i] + d * ((travelled - along) / segment), true, true});
                travelled += 18.0f;
            }
            along += segment;
        }
    }
    places.insert(places.end(), skillPlaces.begin(), skillPlaces.end());
    const int mainCount = JEWEL_TOTAL - static_cast<int>(places.size());
    const float spacing = mainLength / static_cast<float>(mainCount);
    int placed = 0;
    float next = spacing * 0.5f;
    float along = 0.0f;
    for (const JewelLine& line : layout.jewelLines) {
        if (line.skill) continue;
        for (std::size_t i = 0; i + 1 < line.points.size() && placed < mainCount; ++i) {
            const Vector3 d = line.points[i + 1] - line.points[i];
            const float segment = Length(d);
            const Vector3 side = Normalize(Cross({0.0f, 1.0f, 0.0f}, d));
            while (next <= along + segment && placed < mainCount) {
                const Vector3 p = line.points[i] + d * ((next - along) / segment) +
                                  side * (line.wave * std::sin(static_cast<float>(placed) * 0.7f));
                places.push_back({p, false, true});
                ++placed;
                next += spacing;
            }
            along += segment;
        }
    }
    for (JewelPlace& place : places) {
        const std::optional<float> surface = SurfaceBelow(course.collision, place.position);
        place.position.y = (surface ? *surface : place.position.y) + JEWEL_HEIGHT;
    }
    course.jewels = places;
}

}  // namespace

Course BuildCourse() {
    Course course;
    Layout layout(course);

    AddBlock(course, {0.0f, 0.0f, 0.0f}, 0.0f, 80.0f, 80.0f, SlabStyle{MAT_TILES, 16.0f, 8.0f});
    layout.Route({0.0f, 0.0f, 0.0f}, 80.0f);
    layout.position = {0.0f, 0.0f, 40.0f};
    layout.heading = 0.0f;
    layout.Arrow({0.0f, 0.0f, 20.0f}, 0.0f);

    layout.Straight(180.0f, 0.0f, MAIN_WIDTH, MAT_TILES);
    layout.Straight(160.0f, 30.0f, MAIN_WIDTH, MAT_PLANKS);
    const Vector3 p1 = layout.Pad(110.0f, MAT_STONE);
    layout.JumpBlock(p1, 1.0f, 34.0f);
    layout.Detour(p1, 110.0f, -1.0f, 70.0f, 50.0f);
    layout.Arrow(layout.position, PI * 0.25f);
    layout.Arc(100.0f, PI * 0.5f, 0.0f, 0.22f, MAIN_WIDTH, MAT_TILES);
    layout.Straight(200.0f, -30.0f, MAIN_WIDTH, MAT_PLANKS);
    layout.Arrow(layout.position, PI * 0.75f);
    layout.Arc(100.0f, PI * 0.5f, 0.0f, 0.22f, MAIN_WIDTH, MAT_TILES);
    const Vector3 p2 = layout.Pad(110.0f, MAT_STONE);
    layout.JumpBlock(p2, -1.0f, 34.0f);
    layout.Detour(p2, 110.0f, 1.0f, 70.0f, 50.0f);
    layout.Straight(160.0f, 20.0f, MAIN_WIDTH, MAT_PLANKS);
    // A chicane: out to the left, across and back onto the same line, dropping on the way.
    layout.Arc(100.0f, -PI / 6.0f, 0.0f, 0.12f, MAIN_WIDTH, MAT_TILES);
    layout.Arc(100.0f, PI / 3.0f, -20.0f, 0.18f, MAIN_WIDTH, MAT_TILES);
    layout.Arc(100.0f, -PI / 6.0f, 0.0f, 0.12f, MAIN_WIDTH, MAT_TILES);
    layout.Straight(60.0f, 0.0f, MAIN_WIDTH, MAT_PLANKS);
    layout.Arrow(layout.position, PI * 1.25f);
    layout.Arc(100.0f, PI * 0.5f, 0.0f, 0.22f, MAIN_WIDTH, MAT_TILES);
    layout.Straight(100.0f, 0.0f, MAIN_WIDTH, MAT_PLANKS);
    const Vector3 p3 = layout.Pad(100.0f, MAT_STONE);
    layout.JumpBlock(p3, 1.0f, 30.0f);
    layout.Detour(p3, 100.0f, -1.0f, 70.0f, 50.0f);
    layout.Arrow(layout.position, PI * 1.75f);
    // Back into the start platform's near edge at (0, 0, -40).
    layout.Arc(100.0f, PI * 0.5f, 0.0f, 0.22f, MAIN_WIDTH, MAT_TILES);
    layout.Route({0.0f, 0.0f, 0.0f}, 80.0f);

    PlaceJewels(course, layout);
    return course;
}

}  // namespace tamrix::datagen
