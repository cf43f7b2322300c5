// Plain records exchanged with the physics simulator: capacities, terrain meshes, contact reports.
#pragma once

#include <cstdint>
#include <vector>

#include "math/Vector3.h"

namespace tamrix {

class RigidBody;

// The collision identifier that stands for the terrain in the collision table.
inline constexpr int PHYSICS_TERRAIN_ID = -1;
// Response bits of the collision table.
inline constexpr int PHYSICS_RESPONSE_RESOLVE = 1;
inline constexpr int PHYSICS_RESPONSE_REPORT = 2;

// How many objects of each kind the simulator may hold. Rigid bodies, geometries, sensors and
// controllers are hard limits; the other counts are accepted for completeness.
struct SimulatorCapacity {
    int rigidBodies = 0;
    int animatedBodies = 0;
    int rigidParticles = 0;
    int controllers = 0;
    int overlappedPairs = 0;
    int geometries = 0;
    int constraints = 0;
    int constraintSets = 0;
    int constraintBufferSize = 0;
    int sensors = 0;
    int terrainNodesStart = 0;
    int terrainNodesGrowBy = 0;
};

struct TerrainTriangle {
    std::uint32_t indices[3] = {0, 0, 0};
    std::uint32_t flag = 0;
    std::uint32_t material = 0;
};

struct TerrainMesh {
    std::vector<Vector3> vertices;
    std::vector<TerrainTriangle> triangles;
};

// One contact: the normal points out of the second body (none for the terrain) towards the first,
// and the relative velocity is that of the first body against the second at the contact point,
// as both moved when the step began.
struct CollisionReport {
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    Vector3 relativeVelocity;
    Vector3 normal;
    Vector3 contactPoint;
};

using CollisionCallback = void (*)(const CollisionReport& report);

}  // namespace tamrix
