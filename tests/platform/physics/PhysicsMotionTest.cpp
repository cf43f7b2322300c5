// The simulated ball against analytic motion: free fall, impulses, rolling down a ramp, rolling
// smoothly across many triangles, and no tunnelling at high speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "math/Matrix.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace tamrix {
namespace {

using namespace physics_scene;

// Compares the simulated ball with results worked out by hand. Each test builds its own Simulator,
// sets a terrain first if it needs one, creates the ball, and gives it a starting motion where
// needed. Most then call Advance with a fixed time step and check speed or position within a
// tolerance; the impulse and transform tests read the ball without advancing.
TEST(PhysicsMotion, FreeFallFollowsGravity) {
    Simulator simulator(GameCapacity(), GRAVITY);
    RigidBody* ball = CreateBall(simulator, {0, 20, 0});
    // A small step keeps the integration error small: simple Euler steps would miss the distance
    // by about 0.5 * 100 * 0.002 * 0.5 = 0.05, within the 0.125 allowed.
    const float dt = 0.002f;
    for (int i = 0; i < 250; ++i) {
        simulator.Advance(dt);
    }
    // After 0.5 s: v = -50, fallen 0.5 * 100 * 0.25 = 12.5.
    EXPECT_NEAR(ball->GetVelocity().y, -50.0f, 0.5f);
    EXPECT_NEAR(20.0f - ball->GetPosition().y, 12.5f, 0.125f);
    EXPECT_FLOAT_EQ(ball->GetPosition().x, 0.0f);
}

TEST(PhysicsMotion, ImpulseChangesVelocityAndAngularMomentum) {
    Simulator simulator(GameCapacity(), GRAVITY);
    RigidBody* ball = CreateBall(simulator, {3, 20, -4});
    ball->SetVelocity({1, 2, 3});
    ball->SetAngularMomentum({10, 0, 0});

    // A push above the centre, as the game steers the ball.
    const Vector3 impulse{0, 0, 400};
    // The second argument is a point in world space, so the lever arm is its distance from the
    // ball's centre. Advance is not called, so gravity does not enter the result.
    ball->ApplyImpulse(impulse, ball->GetPosition() + Vector3{0, 2, 0});

    EXPECT_FLOAT_EQ(ball->GetVelocity().x, 1.0f);
    EXPECT_FLOAT_EQ(ball->GetVelocity().y, 2.0f);
    EXPECT_FLOAT_EQ(ball->GetVelocity().z, 3.0f + 400.0f / BALL_MASS);
    // (0, 2, 0) x (0, 0, 400) = (800, 0, 0)
    const Vector3 momentum = ball->GetAngularMomentum();
    EXPECT_NEAR(momentum.x, 810.0f, 0.01f);
    EXPECT_NEAR(momentum.y, 0.0f, 0.01f);
    EXPECT_NEAR(momentum.z, 0.0f, 0.01f);
}

// A solid sphere that rolls without slipping puts part of its energy into spin, which leaves 1 /
// (1 + 2/5) = 5/7 of the acceleration along the slope. For 20 degrees that is about 24.4, and 5
// percent either way is accepted.
TEST(PhysicsMotion, BallRollsDownARampAtFiveSeventhsOfGravityAlongIt) {
    const float angle = 20.0f * std::numbers::pi_v<float> / 180.0f;
    Simulator simulator(GameCapacity(), GRAVITY);
    ASSERT_TRUE(simulator.SetTerrainMesh(
        GridTerrain(400, 100, [angle](float, float z) { return -z * std::tan(angle); })));
    // The height is -z * tan(angle), so the ground falls towards +z. This normal and the downhill
    // direction are unit vectors at right angles.
    const Vector3 normal{0, std::cos(angle), std::sin(angle)};
    const Vector3 downhill{0, -std::sin(angle), std::cos(angle)};
    // Starts from the surface point at z = -150 and moves out by one radius along the normal, so
    // the ball touches the ramp and does not drop onto it.
    RigidBody* ball = CreateBall(simulator, Vector3{0, 0, -150} * 1.0f + Vector3{0, 150 * std::tan(angle), 0} +
                                                normal * (BALL_DIAMETER / 2));
    const float dt = 1.0f / 60.0f;
    // The first half second lets contact and spin settle and is left out of the measurement, which
    // covers the following two seconds.
    for (int i = 0; i < 30; ++i) {
        simulator.Advance(dt);
    }
    const float startSpeed = Dot(ball->GetVelocity(), downhill);
    for (int i = 0; i < 120; ++i) {
        simulator.Advance(dt);
    }
    const float acceleration = (Dot(ball->GetVelocity(), downhill) - startSpeed) / (120 * dt);
    const float expected = 5.0f / 7.0f * 100.0f * std::sin(angle);
    EXPECT_NEAR(acceleration, expected, 0.05f * expected);
}

TEST(PhysicsMotion, FastBallRollsAcrossManyTrianglesWithoutHops) {
    Simulator simulator(GameCapacity(), GRAVITY);
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(1000, 250)));
    RigidBody* ball = CreateBall(simulator, {-300, BALL_DIAMETER / 2, -200});
    const Vector3 velocity{120, 0, 80};
    // Rolling without slipping: angular velocity (up x v) / r.
    const float inertia = 0.4f * BALL_MASS * 25.0f;
    ball->SetVelocity(velocity);
    // Here up x v is (80, 0, -120). Starting with the matching spin keeps friction from changing
    // the speed at first. The inertia is 0.4 * m * r * r with 25 as the squared radius, so it must
    // change along with BALL_DIAMETER.
    ball->SetAngularMomentum(Cross({0, 1, 0}, velocity) * (inertia / (BALL_DIAMETER / 2)));

    float largestVerticalSpeed = 0.0f;
    for (int i = 0; i < 180; ++i) {
        simulator.Advance(1.0f / 60.0f);
        // Keeps the peak over all steps, since a short hop would no longer show at the end.
        largestVerticalSpeed = std::max(largestVerticalSpeed, std::fabs(ball->GetVelocity().y));
    }
    EXPECT_LT(largestVerticalSpeed, 1.0f);
    EXPECT_NEAR(ball->GetPosition().y, BALL_DIAMETER / 2, 0.1f);
    // At 120 for 3 seconds the ball covers 360, from -300 to about 60, so it has really crossed
    // the mesh.
    EXPECT_GT(ball->GetPosition().x, 0.0f);
}

TEST(PhysicsMotion, VeryFastBallDoesNotPassThroughTheTerrain) {
    Simulator simulator(GameCapacity(), GRAVITY);
    ASSERT_TRUE(simulator.SetTerrainMesh(FlatTerrain(200, 10)));
    RigidBody* ball = CreateBall(simulator, {0, 30, 0});
    ball->SetVelocity({0, -3000, 0});
    // One step covers 3000 / 45, about 67, more than twice the starting height of 30. Testing for
    // overlap only at the end of a step would miss the ground.
    for (int i = 0; i < 20; ++i) {
        simulator.Advance(1.0f / 45.0f);
    }
    EXPECT_GT(ball->GetPosition().y, 0.0f);
}

TEST(PhysicsMotion, TransformHoldsRotationRowsAndPosition) {
    Simulator simulator(GameCapacity(), GRAVITY);
    RigidBody* ball = CreateBall(simulator, {1, 2, 3});
    // Turning about two axes gives a matrix that is not symmetric, so swapped rows and columns
    // would be noticed.
    const Matrix rotation = MatrixRotationY(0.5f) * MatrixRotationX(-0.25f);
    ball->SetRotation(rotation);
    const Matrix transform = ball->GetTransform();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_NEAR(transform(row, column), rotation(row, column), 1e-6f) << row << "," << column;
        }
        EXPECT_FLOAT_EQ(transform(row, 3), 0.0f);
    }
    // The position is in the fourth row, as for row vectors multiplied from the left, and the
    // fourth column is 0, 0, 0, 1.
    EXPECT_EQ((Vector3{transform(3, 0), transform(3, 1), transform(3, 2)}), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(transform(3, 3), 1.0f);
}

}  // namespace
}  // namespace tamrix
