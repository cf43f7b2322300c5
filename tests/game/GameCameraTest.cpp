// The following camera: easing, its ideal place, and the distance the probe's sensor sets.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameCamera.h"

namespace tamrix {
namespace {

TEST(GameCamera, EyeEasesWithinTwoPercentOfItsStartDistanceInOneSecond) {
    GameCamera camera;
    camera.SetView({10000.0f, 25000.0f, 50000.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    const float start = Length(camera.eye - camera.IdealEye());
    for (int i = 0; i < 60; ++i) camera.Update(1.0f / 60.0f);
    EXPECT_LT(Length(camera.eye - camera.IdealEye()), 0.02f * start);
    EXPECT_GT(Length(camera.eye - camera.IdealEye()), 0.01f * start);
}

TEST(GameCamera, IdealEyeIsBehindTheTargetAgainstTheHeadingAndAThirdUp) {
    GameCamera camera;
    camera.target = {10.0f, 5.0f, -20.0f};
    const Vector3 behind = camera.IdealEye();
    EXPECT_FLOAT_EQ(behind.x, 10.0f);
    EXPECT_NEAR(behind.y, 5.0f + 28.333334f, 1e-4f);
    EXPECT_FLOAT_EQ(behind.z, -105.0f);
    camera.heading = 1.5707964f;  // facing +x: the eye sits on -x
    EXPECT_NEAR(camera.IdealEye().x, -75.0f, 1e-4f);
    EXPECT_NEAR(camera.IdealEye().z, -20.0f, 1e-4f);
}

TEST(GameCamera, SensorDepthMovesTheDistance) {
    struct Case {
        float start, depth, lastStep;
        int steps;
        float expected;
    };
    const Case cases[] = {
        {85.0f, 10.0f, 0.02f, 1, 82.6f},  // moves in at 120 per second
        {85.0f, 10.0f, 0.02f, 5, 75.0f},  // but no closer than 85 - depth
        {60.0f, 10.0f, 0.02f, 1, 75.0f},  // and jumps out to it when closer
        {85.0f, 70.0f, 0.1f, 4, 37.0f},   // 85 - 70 lies below the minimum...
        {85.0f, 70.0f, 0.1f, 10, 25.0f},  // ...which holds
        {25.0f, 0.0f, 0.1f, 5, 85.0f},    // a clear line: back out in half a second
        {84.0f, 0.0f, 0.1f, 1, 85.0f},
    };
    for (const Case& c : cases) {
        GameCamera camera;
        camera.distance = c.start;
        camera.lastStep = c.lastStep;
        for (int i = 0; i < c.steps; ++i) camera.ApplySensorDepth(c.depth);
        EXPECT_NEAR(camera.distance, c.expected, 1e-3f) << c.start << " depth " << c.depth << " steps " << c.steps;
    }
}

}  // namespace
}  // namespace tamrix
