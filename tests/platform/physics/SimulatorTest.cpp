// Contact reports, the collision table, sensors, controllers, capacities and terrain input.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/platform/physics/PhysicsScene.h"

namespace tamrix {
namespace {

using namespace physics_scene;

// Reports of the current step, collected by the plain-function callback.
std::vector<CollisionReport> g_reports;
void CollectReport(const CollisionReport& report) { g_reports.push_back(report); }

// Every test gets a fresh simulator built to GameCapacity: two rigid bodies, three geometries, one
// sensor and one controller. A test that adds more sees nulls or refusals, so a test with other
// needs builds its own local Simulator.
class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() : simulator(GameCapacity(), GRAVITY) {
        // g_reports is global and outlives each fixture, so reports left by an earlier test would
        // otherwise be taken for this one's.
        g_reports.clear();
        simulator.SetCollisionCallback(&CollectReport);
    }

    // Advances one step and returns its reports.
    std::vector<CollisionReport> Step(float dt = 1.0f / 60.0f) {
        // Clearing before Advance limits the result to this step. The vector is returned by value,
        // so a caller's copy survives the clearing in the next call.
        g_reports.clear();
        simulator.Advance(dt);
        return g_reports;
    }

    Simulator simulator;
};

// The ball's centre falls from 20 to its radius 5, so it hits after 15 units at about sqrt(2 * 100
// * 15) = 55 units a second. That takes about 0.55 s, or 33 steps, well within the 120 allowed,
// and leaves a wide margin over the 40 checked below.
TEST_F(SimulatorTest, LandingBallIsReportedMovingDownThenEveryStepWhileResting) {
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(200, 20)));
    RigidBody* ball = CreateBall(simulator, {0, 20, 0});

    std::vector<CollisionReport> landing;
    for (int i = 0; i < 120 && landing.empty(); ++i) {
        landing = Step();
    }
    ASSERT_FALSE(landing.empty());
    EXPECT_EQ(landing[0].bodyA, ball);
    // A null bodyB stands for the terrain, which is not a rigid body.
    EXPECT_EQ(landing[0].bodyB, nullptr);
    // The speed has to be the one at impact. A velocity read after the contact was resolved would
    // be near zero and fail here.
    EXPECT_LT(landing[0].relativeVelocity.y, -40.0f);
    EXPECT_NEAR(landing[0].normal.y, 1.0f, 1e-4f);

    // One second for the ball to settle, so that the loop below sees only resting contacts.
    for (int i = 0; i < 60; ++i) {
        Step();
    }
    for (int i = 0; i < 30; ++i) {
        const std::vector<CollisionReport> resting = Step();
        ASSERT_FALSE(resting.empty()) << "step " << i;
        for (const CollisionReport& report : resting) {
            EXPECT_EQ(report.bodyA, ball);
            EXPECT_NEAR(report.normal.y, 1.0f, 1e-4f);
            EXPECT_NEAR(report.contactPoint.y, 0.0f, 0.05f);
        }
    }
    EXPECT_NEAR(ball->GetPosition().y, BALL_DIAMETER / 2, 0.05f);
}

TEST_F(SimulatorTest, ResponseBitsDecideResolvingAndReporting) {
    struct Case {
        int response;
        bool rests;
        bool reported;
    };
    // Bit 1 resolves the contact and bit 2 reports it, independently of each other: response 2
    // lets the ball sink through the ground while still reporting it.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        Simulator local(GameCapacity(), GRAVITY);
        local.SetCollisionCallback(&CollectReport);
        ASSERT_TRUE(local.SetTerrainMesh(FlatTerrain(200, 20)));
        RigidBody* ball = CreateBall(local, {0, 6, 0});
        // CreateBall sets resolve and report for this pair, so the case's response has to be
        // written after it. The ids are given in the opposite order, which works because the table
        // is symmetric.
        local.SetCollisionResponse(PHYSICS_TERRAIN_ID, BALL_ID, c.response);
        g_reports.clear();
        for (int i = 0; i < 60; ++i) {
            local.Advance(1.0f / 60.0f);
        }
        // A resting ball has its centre at 5. An unresolved one falls about 50 units in the second
        // simulated, from 6 to roughly -44, so 4 separates the two outcomes clearly.
        EXPECT_EQ(ball->GetPosition().y > 4.0f, c.rests) << "response " << c.response;
        EXPECT_EQ(!g_reports.empty(), c.reported) << "response " << c.response;
    }
}

TEST_F(SimulatorTest, TableIsSymmetricAndUnsetPairsResolve) {
    simulator.SetCollisionResponse(11, PHYSICS_TERRAIN_ID, 0);
    EXPECT_EQ(simulator.GetCollisionResponse(PHYSICS_TERRAIN_ID, 11), 0);
    EXPECT_EQ(simulator.GetCollisionResponse(11, 10), PHYSICS_RESPONSE_RESOLVE);
    EXPECT_EQ(simulator.GetCollisionResponse(3, 3), PHYSICS_RESPONSE_RESOLVE);
}

// The probe starts at 12, just above the ball's top at 10, and falls straight through both ball
// and ground. In one second it drops about 50 units to near -38, while the ball has to stay where
// it was.
TEST_F(SimulatorTest, ProbeWithResponsesZeroPassesThroughTerrainAndBallUnreported) {
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(200, 20)));
    RigidBody* ball = CreateBall(simulator, {0, BALL_DIAMETER / 2, 0});
    RigidBody* probe = simulator.CreateRigidBody();
    probe->AddSphereGeometry(1);
    probe->SetCollisionId(PROBE_ID);
    simulator.SetCollisionResponse(PROBE_ID, BALL_ID, 0);
    simulator.SetCollisionResponse(PROBE_ID, PHYSICS_TERRAIN_ID, 0);
    probe->SetPosition({0, 12, 0});

    for (int i = 0; i < 60; ++i) {
        for (const CollisionReport& report : Step()) {
            EXPECT_EQ(report.bodyA, ball);
            EXPECT_EQ(report.bodyB, nullptr);
        }
    }
    EXPECT_LT(probe->GetPosition().y, -20.0f);
    EXPECT_NEAR(ball->GetPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(ball->GetPosition().y, BALL_DIAMETER / 2, 0.05f);
}

// Records what a controller sees during the step.
struct ProbeCallback : ControllerCallback {
    // A missing sensor is recorded as -1, which cannot be mistaken for the depth 0 of a line that
    // crosses nothing. One entry is added per call, so the size of depths also counts the calls.
    void OnControllerStep(Controller& controller, float timeStep) override {
        RigidBody& body = controller.GetRigidBody();
        Sensor* sensor = body.GetSensor(0);
        depths.push_back(sensor != nullptr ? sensor->GetDetectDepth() : -1.0f);
        user = body.GetUserData();
        step = timeStep;
    }
    std::vector<float> depths;
    void* user = nullptr;
    float step = 0.0f;
};

TEST_F(SimulatorTest, SensorDepthIsTheLineBeyondItsFirstTerrainCrossing) {
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(400, 40)));
    struct Case {
        Vector3 position;
        Vector3 start;
        Vector3 line;
        float depth;
    };
    const Case cases[] = {
        {{0, 30, 0}, {0, 0, 0}, {0, -100, 0}, 70.0f},    // crosses 30 from the start
        {{0, 0, 0}, {0, 30, 0}, {0, -100, 0}, 70.0f},    // start offset from the body
        {{0, 30, 0}, {0, 0, 0}, {0, -20, 0}, 0.0f},      // ends above the ground
        {{0, -30, 0}, {0, 0, 0}, {0, 100, 0}, 70.0f},    // from below: a crossing too
        {{0, 10, 0}, {0, 0, 0}, {-85, 28.33f, 0}, 0.0f}, // aimed up and away
        {{0, 50, 0}, {0, 0, 0}, {0, 0, 0}, 0.0f},        // no line
    };
    RigidBody* probe = simulator.CreateRigidBody();
    Sensor* sensor = probe->AddSensor({0, 0, 0}, {0, -100, 0});
    ProbeCallback callback;
    ASSERT_NE(probe->AddController(&callback, 0), nullptr);
    int marker = 0;
    probe->SetUserData(&marker);
    for (const Case& c : cases) {
        probe->SetPosition(c.position);
        // Without this, speed gained from gravity in one case would carry into the next.
        probe->SetVelocity({0, 0, 0});
        sensor->SetLine(c.start, c.line);
        callback.depths.clear();
        simulator.Advance(0.02f);
        ASSERT_EQ(callback.depths.size(), 1u);
        // Gravity moves the probe by some hundredths in a 0.02 s step, more than this tolerance.
        // The depth therefore has to be measured at the position set above, before the body moves.
        EXPECT_NEAR(callback.depths[0], c.depth, 1e-3f) << "position y " << c.position.y;
        EXPECT_NEAR(sensor->GetDetectDepth(), c.depth, 1e-3f);
    }
    EXPECT_EQ(callback.user, &marker);
    EXPECT_FLOAT_EQ(callback.step, 0.02f);
}

TEST_F(SimulatorTest, ControllerPeriodSelectsSteps) {
    RigidBody* body = simulator.CreateRigidBody();
    ProbeCallback every;
    ASSERT_NE(body->AddController(&every, 0), nullptr);
    for (int i = 0; i < 4; ++i) {
        simulator.Advance(0.01f);
    }
    // A step of zero length must not call the controller, so the count stays at 4.
    simulator.Advance(0.0f);
    EXPECT_EQ(every.depths.size(), 4u);

    SimulatorCapacity capacity = GameCapacity();
    capacity.controllers = 2;
    Simulator local(capacity, GRAVITY);
    ProbeCallback third;
    ASSERT_NE(local.CreateRigidBody()->AddController(&third, 3), nullptr);
    for (int i = 0; i < 7; ++i) {
        local.Advance(0.01f);
    }
    EXPECT_EQ(third.depths.size(), 3u);  // steps 1, 4 and 7
}

TEST_F(SimulatorTest, CapacityLimitsBodiesGeometriesSensorsAndControllers) {
    RigidBody* first = simulator.CreateRigidBody();
    RigidBody* second = simulator.CreateRigidBody();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(simulator.CreateRigidBody(), nullptr);

    EXPECT_TRUE(first->AddSphereGeometry(10));
    EXPECT_TRUE(first->AddSphereGeometry(4));
    // The refused diameter 0 must not use up a geometry. Two of the three are taken here, so the
    // next call still succeeds and only the one after it fails.
    EXPECT_FALSE(second->AddSphereGeometry(0));
    EXPECT_TRUE(second->AddSphereGeometry(1));
    EXPECT_FALSE(second->AddSphereGeometry(1));

    ProbeCallback callback;
    EXPECT_NE(first->AddSensor({}, {0, -1, 0}), nullptr);
    EXPECT_EQ(second->AddSensor({}, {0, -1, 0}), nullptr);
    // A null callback is refused without taking the single controller slot, as the success on the
    // next line shows.
    EXPECT_EQ(first->AddController(nullptr, 0), nullptr);
    EXPECT_NE(first->AddController(&callback, 0), nullptr);
    EXPECT_EQ(second->AddController(&callback, 0), nullptr);
    EXPECT_EQ(first->GetSensorCount(), 1);
    EXPECT_EQ(first->GetSensor(1), nullptr);
}

TEST_F(SimulatorTest, BadTerrainMeshIsRefusedAndTheOldTerrainKept) {
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(200, 4)));
    TerrainMesh pastTheEnd = FlatTerrain(200, 4);
    // The mesh has 5 x 5 = 25 vertices, numbered 0 to 24, so 25 is the smallest index out of
    // range.
    pastTheEnd.triangles.back().indices[2] = static_cast<std::uint32_t>(pastTheEnd.vertices.size());
    TerrainMesh notFinite = FlatTerrain(200, 4);
    notFinite.vertices[3].y = std::nanf("");
    for (const TerrainMesh& bad : {pastTheEnd, notFinite, TerrainMesh{}}) {
        EXPECT_FALSE(simulator.SetTerrainMesh(bad));
    }
    EXPECT_TRUE(simulator.HasTerrain());
    RigidBody* ball = CreateBall(simulator, {0, 20, 0});
    for (int i = 0; i < 120; ++i) {
        Step();
    }
    // Landing at the right height shows that the old grid still collides, which HasTerrain alone
    // would not.
    EXPECT_NEAR(ball->GetPosition().y, BALL_DIAMETER / 2, 0.05f);
}

TEST_F(SimulatorTest, WithoutTerrainTheBallFallsAndNothingIsReported) {
    RigidBody* ball = CreateBall(simulator, {0, 20, 0});
    std::size_t reports = 0;
    for (int i = 0; i < 60; ++i) {
        reports += Step().size();
    }
    EXPECT_EQ(reports, 0u);
    EXPECT_LT(ball->GetPosition().y, -20.0f);
}

}  // namespace
}  // namespace tamrix
