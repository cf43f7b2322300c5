// The ghost's fade where its picture meets the player's ball on the screen, for a camera at the
// origin looking along +z with a 4:3 lens and the ball 100 units ahead.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GhostScreenFade.h"
#include "scene/Camera.h"

namespace tamrix {
namespace {

constexpr float RADIUS = 10.0f;
constexpr Vector3 BALL{0.0f, 0.0f, 100.0f};
// Half the angle a ball 100 units away covers, seen from the eye.
const float HALF_ANGLE = std::asin(RADIUS / 100.0f);

// A point distance units from the eye, turned angle to the right (yaw) or up (pitch) from +z.
Vector3 Seen(float distance, float yaw, float pitch = 0.0f) {
    return {distance * std::sin(yaw) * std::cos(pitch), distance * std::sin(pitch),
            distance * std::cos(yaw) * std::cos(pitch)};
}

struct Case {
    const char* name;
    Vector3 ghost;
    float lowest;  // the share lies within [lowest, highest]
    float highest;
};

TEST(GhostScreenShare, FadesWhereThePicturesMeetAndNowhereElse) {
    Camera camera;
    camera.SetView({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    camera.SetProjection(0.7853982f, 4.0f / 3.0f, 0.1f, 100000.0f);
    const float met = GHOST_MET_SHARE;
    const Case cases[] = {
        {"same place (the start)", BALL, met, met},
        {"just ahead, overlapping", {0.0f, 5.0f, 115.0f}, met, met},
        {"in front, overlapping", {6.0f, 0.0f, 60.0f}, met, met},
        {"behind, overlapping", {8.0f, 0.0f, 200.0f}, met, met},
        {"far behind, small, inside the ball's picture", {0.0f, 0.0f, 2000.0f}, met, met},
        {"touching side by side", Seen(100.0f, 2.0f * HALF_ANGLE), met, met + 0.02f},
        {"touching one above the other", Seen(100.0f, 0.0f, 2.0f * HALF_ANGLE), met, met + 0.02f},
        {"touching, in front", Seen(50.0f, HALF_ANGLE + std::asin(RADIUS / 50.0f)), met, met + 0.02f},
        {"parting", Seen(100.0f, 2.3f * HALF_ANGLE), met + 0.1f, 0.9f},
        {"apart side by side", Seen(100.0f, 3.2f * HALF_ANGLE), 1.0f, 1.0f},
        {"apart one above the other", Seen(100.0f, 0.0f, 3.2f * HALF_ANGLE), 1.0f, 1.0f},
        {"apart, far ahead", {0.0f, 100.0f, 400.0f}, 1.0f, 1.0f},
        {"behind the camera, mirrored onto the ball", {0.0f, 0.0f, -100.0f}, 1.0f, 1.0f},
        {"behind the camera, off to the side", {-30.0f, 10.0f, -50.0f}, 1.0f, 1.0f},
        {"around the eye", {0.0f, 0.0f, 2.0f}, met, met},
    };
    for (const Case& c : cases) {
        const float share = GhostScreenShare(camera, c.ghost, BALL, RADIUS);
        EXPECT_GE(share, c.lowest) << c.name;
        EXPECT_LE(share, c.highest) << c.name;
    }
}

// Moving apart, the ghost comes back without a jump: the share never falls and never leaps.
TEST(GhostScreenShare, ComesBackSmoothlyAsThePicturesPart) {
    Camera camera;
    camera.SetView({0.0f, 30.0f, -60.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    camera.SetProjection(0.7853982f, 4.0f / 3.0f, 0.1f, 100000.0f);
    float before = GhostScreenShare(camera, {}, {}, RADIUS);
    EXPECT_FLOAT_EQ(before, GHOST_MET_SHARE);
    for (float ahead = 0.25f; ahead <= 200.0f; ahead += 0.25f) {
        const float share = GhostScreenShare(camera, {0.0f, 0.0f, ahead}, {}, RADIUS);
        EXPECT_GE(share, before) << ahead;
        EXPECT_LE(share - before, 0.05f) << ahead;
        before = share;
    }
    EXPECT_FLOAT_EQ(before, 1.0f);
}

}  // namespace
}  // namespace tamrix
