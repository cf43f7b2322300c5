// Cost of one simulation step of the game's scene (a rolling ball and the camera probe with its
// sensor and controller) on a 20,000-triangle terrain, and of building that terrain.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/platform/physics/PhysicsScene.h"

namespace tamrix {
namespace {

using namespace physics_scene;

// 100 x 100 cells of two triangles over 2000 x 2000 units, with gentle waves.
TerrainMesh WavyTerrain() {
    return GridTerrain(2000, 100, [](float x, float z) { return 8.0f * std::sin(x * 0.01f) * std::cos(z * 0.013f); });
}

struct Probe : ControllerCallback {
    void OnControllerStep(Controller& controller, float) override {
        depth += controller.GetRigidBody().GetSensor(0)->GetDetectDepth();
    }
    float depth = 0.0f;
};

void AdvanceBallAndProbe(benchmark::State& state) {
    Simulator simulator(GameCapacity(), GRAVITY);
    simulator.SetTerrainMesh(WavyTerrain());
    RigidBody* ball = CreateBall(simulator, {0, 20, 0});
    Probe probe;
    RigidBody* probeBody = simulator.CreateRigidBody();
    probeBody->AddSphereGeometry(1);
    probeBody->AddSensor({0, 0, 0}, {0, -100, 0});
    probeBody->AddController(&probe, 0);
    probeBody->SetCollisionId(PROBE_ID);
    simulator.SetCollisionResponse(PROBE_ID, BALL_ID, 0);
    simulator.SetCollisionResponse(PROBE_ID, PHYSICS_TERRAIN_ID, 0);
    static int contacts = 0;
    contacts = 0;
    simulator.SetCollisionCallback([](const CollisionReport&) { ++contacts; });

    int step = 0;
    for (auto _ : state) {
        // Keep the ball rolling on the terrain, and the probe on it aimed at the camera, as the
        // game does. The ball starts over before it can roll off the edge.
        if (step % 600 == 0) {
            ball->SetPosition({0, 20, 0});
            ball->SetVelocity({0, 0, 0});
        }
        if (step++ % 60 == 0) {
            ball->ApplyImpulse({400, 0, 300}, ball->GetPosition() + Vector3{0, 2, 0});
        }
        probeBody->SetPosition(ball->GetPosition());
        probeBody->GetSensor(0)->SetLine({0, 0, 0}, {-85, 28.33f, -60});
        simulator.Advance(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(probe.depth);
    state.counters["contacts/step"] = static_cast<double>(contacts) / static_cast<double>(step);
}
BENCHMARK(AdvanceBallAndProbe)->Unit(benchmark::kMicrosecond);

void BuildTerrain(benchmark::State& state) {
    const TerrainMesh mesh = WavyTerrain();
    for (auto _ : state) {
        Simulator simulator(GameCapacity(), GRAVITY);
        benchmark::DoNotOptimize(simulator.SetTerrainMesh(mesh));
    }
}
BENCHMARK(BuildTerrain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrix
