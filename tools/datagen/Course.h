// The level: drawn geometry, the matching collision surfaces, jewel places, arrows and the
// route a player takes through it.
#pragma once

#include <array>
#include <vector>

#include "tools/datagen/MeshBuilder.h"

namespace tamrix::datagen {

enum CourseMaterial : std::uint32_t { MAT_TILES, MAT_PLANKS, MAT_STONE, MAT_METAL, MAT_ROCK, MAT_COUNT };

using Triangle = std::array<Vector3, 3>;

// How far a jump from level ground lifts the ball's centre, with a margin (the game's jump rises
// about 17 units at every frame rate).
inline constexpr float JUMP_RISE = 15.0f;

struct ArrowPlace {
    Vector3 position;
    float heading = 0.0f;  // direction the arrow points, 0 is +z
};

struct RoutePoint {
    Vector3 position;     // on the surface
    float width = 0.0f;   // width of the walkable path here
    bool jump = false;    // jump when reaching this point
};

struct JewelPlace {
    Vector3 position;
    bool skill = false;   // on a narrow bridge, a detour island or a jump-only pedestal
    bool onRoute = false;  // collected by following the route
};

struct Course {
    MeshBuilder drawn;
    std::vector<Triangle> collision;
    std::vector<ArrowPlace> arrows;
    std::vector<RoutePoint> route;
    std::vector<JewelPlace> jewels;
};

Course BuildCourse();

}  // namespace tamrix::datagen
