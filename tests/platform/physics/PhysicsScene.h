// Small physics scenes shared by the physics tests and the benchmark: grid terrains and the
// game's ball.
#pragma once

#include <cmath>
#include <functional>

#include "platform/physics/Simulator.h"

namespace tamrix::physics_scene {

inline constexpr Vector3 GRAVITY{0.0f, -100.0f, 0.0f};
inline constexpr float BALL_DIAMETER = 10.0f;
inline constexpr float BALL_MASS = 20.0f;
inline constexpr int BALL_ID = 10;
inline constexpr int PROBE_ID = 11;

inline SimulatorCapacity GameCapacity() {
    SimulatorCapacity capacity;
    capacity.rigidBodies = 2;
    capacity.animatedBodies = 1;
    capacity.controllers = 1;
    capacity.overlappedPairs = 3;
    capacity.geometries = 3;
    capacity.sensors = 1;
    capacity.terrainNodesStart = 200;
    capacity.terrainNodesGrowBy = -1;
    return capacity;
}

// A square grid of cells x cells quads (two triangles each) centred on the origin in x and z,
// with the height of each vertex given by heightAt(x, z).
inline TerrainMesh GridTerrain(float size, int cells, const std::function<float(float, float)>& heightAt) {
    TerrainMesh mesh;
    const float step = size / static_cast<float>(cells);
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const float x = -size / 2 + step * static_cast<float>(j);
            const float z = -size / 2 + step * static_cast<float>(i);
            mesh.vertices.push_back({x, heightAt(x, z), z});
        }
    }
    const auto at = [cells](int i, int j) { return static_cast<std::uint32_t>(i * (cells + 1) + j); };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            mesh.triangles.push_back({{at(i, j), at(i + 1, j), at(i + 1, j + 1)}, 0, 0});
            mesh.triangles.push_back({{at(i, j), at(i + 1, j + 1), at(i, j + 1)}, 0, 0});
        }
    }
    return mesh;
}

inline TerrainMesh FlatTerrain(float size, int cells) {
    return GridTerrain(size, cells, [](float, float) { return 0.0f; });
}

// The ball as the game builds it: diameter 10, mass 20, sphere inertia, resolved and reported
// contacts with the terrain.
inline RigidBody* CreateBall(Simulator& simulator, const Vector3& position) {
    RigidBody* ball = simulator.CreateRigidBody();
    ball->AddSphereGeometry(BALL_DIAMETER);
    ball->UpdateBoundingInfo();
    ball->SetMass(BALL_MASS);
    const float inertia = 0.4f * BALL_MASS * (BALL_DIAMETER / 2) * (BALL_DIAMETER / 2);
    ball->SetInertiaTensor({inertia, inertia, inertia});
    ball->SetCollisionId(BALL_ID);
    simulator.SetCollisionResponse(BALL_ID, PHYSICS_TERRAIN_ID, PHYSICS_RESPONSE_RESOLVE | PHYSICS_RESPONSE_REPORT);
    ball->SetAngularDamping(0.02f);
    ball->SetPosition(position);
    return ball;
}

}  // namespace tamrix::physics_scene
