// The level: collision and drawn surfaces agree, jewels float within reach over walkable
// ground, the route collects enough of them, and the real physics carries the ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/physics/Simulator.h"
#include "tests/datagen/GeneratedData.h"
#include "tools/datagen/Models.h"

namespace tamrix::test {
namespace {

// A triangle as a sorted list of its corners rounded to 1/1000, so that the same triangle
// matches whatever its winding and vertex order.
using TriangleKey = std::array<std::array<long, 3>, 3>;
// Rounding makes the coordinates whole numbers that can be compared exactly: 1.2344 becomes 1234
// and 1.2346 becomes 1235. Values that close can still fall on different sides of a rounding
// border, so matching relies on both models holding practically the same coordinates.
TriangleKey Key(const Triangle& t) {
    TriangleKey key;
    for (std::size_t i = 0; i < 3; ++i) key[i] = {std::lround(t[i].x * 1000.0f), std::lround(t[i].y * 1000.0f), std::lround(t[i].z * 1000.0f)};
    std::sort(key.begin(), key.end());
    return key;
}

// The translations of the jewel-place frames, as the game reads them.
std::vector<Vector3> JewelPositions() {
    const SceneFile scene = LoadModel("JewelsPos.x");
    std::vector<Vector3> positions;
    // ASSERT cannot be used in a function that returns a value; an empty list makes the callers'
    // own checks on jewels fail instead.
    if (scene.frames.empty()) return positions;
    for (const SceneFrame& place : scene.frames[0].children) {
        // The translation is in the fourth row, as in Direct3D's row-vector matrices. The root
        // frame's own transform is not applied.
        positions.push_back({place.transform(3, 0), place.transform(3, 1), place.transform(3, 2)});
    }
    return positions;
}

// One line of the route file. The position lies on the ground, so the tests add 5 to its height to
// get the centre of the resting ball.
struct Waypoint {
    Vector3 position;
    float width;
    bool jump;
};

std::vector<Waypoint> Route() {
    std::istringstream in(GeneratedData().route);
    std::vector<Waypoint> route;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # carry no waypoint.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Waypoint w{};
        std::string action;
        // If a number is missing or malformed the stream fails and the action stays empty, so the
        // check below reports the whole line.
        fields >> w.position.x >> w.position.y >> w.position.z >> w.width >> action;
        EXPECT_TRUE(action == "roll" || action == "jump") << line;
        w.jump = action == "jump";
        route.push_back(w);
    }
    return route;
}

TEST(DatagenLevel, CollisionHoldsExactlyTheWalkableSurfacesOfTheDrawnLevel) {
    const std::vector<Triangle> drawn = ModelTriangles("World.x");
    const std::vector<Triangle> collision = ModelTriangles("WorldCollision.x");
    ASSERT_FALSE(collision.empty());
    // Multisets keep duplicates, so a walkable triangle drawn twice must also be in the collision
    // mesh twice.
    std::multiset<TriangleKey> drawnKeys, collisionKeys;
    for (const Triangle& t : drawn) drawnKeys.insert(Key(t));
    for (const Triangle& t : collision) collisionKeys.insert(Key(t));
    int walkable = 0;
    for (const Triangle& t : drawn) {
        if (Normal(t).y < 0.5f) continue;
        ++walkable;
        ASSERT_EQ(collisionKeys.count(Key(t)), drawnKeys.count(Key(t))) << "a walkable drawn triangle has no collision";
    }
    for (const Triangle& t : collision) ASSERT_GT(drawnKeys.count(Key(t)), 0u) << "a collision triangle is not drawn";
    // Besides the walkable tops, only the upright sides of raised blocks collide.
    for (const Triangle& t : collision) {
        // An underside has a negative height in its normal and a steep slope one between 0 and
        // 0.5; both get in here and then fail the check for an upright face.
        if (Normal(t).y < 0.5f) {
            ASSERT_NEAR(Normal(t).y, 0.0f, 1e-3f);
        }
    }
    // Without this, a level with no walkable triangles would pass the loop over them untested.
    EXPECT_GT(walkable, 100);
    // The game reads the collision mesh with 16-bit indices.
    const datagen::XFile file = datagen::WorldCollisionModel(datagen::BuildCourse());
    // With 65535 vertices the highest index is 65534, which still fits in 16 bits.
    EXPECT_LE(file.frames[0].meshes[0].positions.size(), 65535u);
}

TEST(DatagenLevel, StartPlatformLiesUnderTheBallsStart) {
    bool walkable = false;
    // The same point the ball is dropped from in the physics test; a distance of 20 puts the
    // platform's surface at height 0.
    const float below = DistanceDown(ModelTriangles("WorldCollision.x"), {0.0f, 20.0f, 0.0f}, &walkable);
    EXPECT_NEAR(below, 20.0f, 0.01f);
    EXPECT_TRUE(walkable);
}

TEST(DatagenLevel, EveryJewelFloatsWithinReachOverWalkableGroundAndInsideNothing) {
    const std::vector<Triangle> collision = ModelTriangles("WorldCollision.x");
    const std::vector<Triangle> drawn = ModelTriangles("World.x");
    const std::vector<Vector3> jewels = JewelPositions();
    ASSERT_EQ(jewels.size(), 200u);
    for (const Vector3& jewel : jewels) {
        bool walkable = false;
        const float height = DistanceDown(collision, jewel, &walkable);
        // Measured from the ground directly below, so a jewel above a raised block is held to the
        // same 7 to 10 units as one above the floor.
        EXPECT_GE(height, 7.0f) << jewel.x << " " << jewel.z;
        EXPECT_LE(height, 10.0f) << jewel.x << " " << jewel.z;
        EXPECT_TRUE(walkable);
        float nearest = 1e9f;
        // Uses the drawn triangles and not the collision ones, because a jewel could also stick
        // into scenery that does not collide.
        for (const Triangle& t : drawn) nearest = std::min(nearest, DistanceToTriangle(jewel, t));
        EXPECT_GT(nearest, 3.5f) << "the jewel touches the level at " << jewel.x << " " << jewel.z;
    }
}

TEST(DatagenLevel, RouteStaysOnTheCourseAndCollectsWellOverOneHundredAndFiftyJewels) {
    const std::vector<Waypoint> route = Route();
    const std::vector<Triangle> collision = ModelTriangles("WorldCollision.x");
    ASSERT_GT(route.size(), 20u);
    EXPECT_NEAR(Length(route.front().position - Vector3{0.0f, 0.0f, 0.0f}), 0.0f, 1.0f);
    std::vector<bool> collected(200, false);
    const std::vector<Vector3> jewels = JewelPositions();
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Vector3 a = route[i].position, b = route[i + 1].position;
        // Samples about every 2 units: a leg of 9 units gives 4 steps of 2.25. The minimum of 1
        // keeps two waypoints at the same place from dividing by zero.
        const int steps = std::max(1, static_cast<int>(Length(b - a) / 2.0f));
        for (int s = 0; s <= steps; ++s) {
            const Vector3 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
            bool walkable = false;
            // Starts 3 units above the route, so the accepted distances from 0 to 6 mean ground no
            // more than 3 units above or less than 3 below the route's own height.
            const float below = DistanceDown(collision, p + Vector3{0.0f, 3.0f, 0.0f}, &walkable);
            ASSERT_TRUE(below >= 0.0f && below < 6.0f && walkable) << "the route leaves the course near " << p.x << " " << p.z;
            const Vector3 ball = p + Vector3{0.0f, 5.0f, 0.0f};
            for (std::size_t j = 0; j < jewels.size(); ++j) {
                // Jumps are left out, so this counts what rolling along the route picks up; 13
                // stays one unit below the pick-up reach of 14.
                if (Length(jewels[j] - ball) < 13.0f) collected[j] = true;
            }
        }
    }
    const auto count = std::count(collected.begin(), collected.end(), true);
    EXPECT_GE(count, 160);
}

TEST(DatagenLevel, EachJumpOfTheRouteReachesRaisedJewelsThatRollingCannot) {
    const std::vector<Waypoint> route = Route();
    const std::vector<Vector3> jewels = JewelPositions();
    // The game's jump lifts the ball's centre about 17 units; count on 15. Pick-up reach is 14;
    // count on 13.
    int jumps = 0;
    for (const Waypoint& w : route) {
        if (!w.jump) continue;
        ++jumps;
        const Vector3 resting = w.position + Vector3{0.0f, 5.0f, 0.0f};
        int reached = 0;
        for (const Vector3& jewel : jewels) {
            // The nearest the ball's centre comes on its way straight up.
            const Vector3 nearest{resting.x, std::clamp(jewel.y, resting.y, resting.y + 15.0f), resting.z};
            // For a waypoint at height 0 the ball rests at 5 and rises to 20. A jewel straight
            // above at 24 is more than 15 over the ground and 4 from the top of the jump, so it
            // counts; from the resting ball it is 19 away, beyond the reach of 14.
            if (jewel.y - w.position.y > 15.0f && Length(jewel - nearest) < 13.0f) {
                ++reached;
                EXPECT_GT(Length(jewel - resting), 14.0f) << "a raised jewel is in reach without a jump";
            }
        }
        EXPECT_GE(reached, 2) << "the jump at " << w.position.x << " " << w.position.z;
    }
    EXPECT_GE(jumps, 3);
}

TEST(DatagenLevel, BallLandsOnTheStartPlatformAndClimbsTheFirstRamp) {
    const std::vector<Triangle> collision = ModelTriangles("WorldCollision.x");
    TerrainMesh terrain;
    for (const Triangle& t : collision) {
        TerrainTriangle triangle;
        for (std::size_t i = 0; i < 3; ++i) {
            // Each index is taken before its corner is pushed, so it names the corner about to be
            // added. Corners are not shared between triangles.
            triangle.indices[i] = static_cast<std::uint32_t>(terrain.vertices.size());
            terrain.vertices.push_back(t[i]);
        }
        terrain.triangles.push_back(triangle);
    }
    // The game's capacities.
    SimulatorCapacity capacity{2, 1, 0, 1, 3, 3, 0, 0, 0, 1, 200, -1};
    Simulator simulator(capacity, {0.0f, -100.0f, 0.0f});
    ASSERT_TRUE(simulator.SetTerrainMesh(terrain));
    RigidBody* ball = simulator.CreateRigidBody();
    // The 10 is a diameter: the ball comes to rest with its centre 5 above the platform.
    ball->AddSphereGeometry(10.0f);
    ball->UpdateBoundingInfo();
    ball->SetMass(20.0f);
    ball->SetInertiaTensor({200.0f, 200.0f, 200.0f});
    ball->SetCollisionId(10);
    simulator.SetCollisionResponse(10, PHYSICS_TERRAIN_ID, 3);
    ball->SetAngularDamping(0.02f);
    ball->SetPosition({0.0f, 20.0f, 0.0f});
    const float dt = 1.0f / 60.0f;
    // Two simulated seconds. The fall of 15 units at 100 units per second squared takes about 0.55
    // of them, and the rest lets the ball settle.
    for (int i = 0; i < 120; ++i) simulator.Advance(dt);
    EXPECT_NEAR(ball->GetPosition().y, 5.0f, 0.2f);
    EXPECT_NEAR(ball->GetPosition().z, 0.0f, 0.5f);
    // Push forward as the game does, holding back above 30 units per second, until the ball
    // is on the first platform at the top of the ramp.
    for (int i = 0; i < 60 * 20 && ball->GetPosition().z < 420.0f; ++i) {
        // A force of 1600 on a mass of 20 adds about 1.33 units per second in each step. Applied 2
        // units above the centre, it also turns the ball forward.
        if (ball->GetVelocity().z < 30.0f) ball->ApplyImpulse({0.0f, 0.0f, 1600.0f * dt}, ball->GetPosition() + Vector3{0.0f, 2.0f, 0.0f});
        simulator.Advance(dt);
    }
    EXPECT_GE(ball->GetPosition().z, 420.0f);
    // The platform's top is at height 30, and the ball's centre is 5 above it.
    EXPECT_NEAR(ball->GetPosition().y, 35.0f, 1.0f);
    EXPECT_NEAR(ball->GetPosition().x, 0.0f, 5.0f);
}

}  // namespace
}  // namespace tamrix::test
