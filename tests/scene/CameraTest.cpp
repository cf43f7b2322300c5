// The camera's default lens and its matrices.
#include <gtest/gtest.h>

#include "scene/Camera.h"
#include "tests/support/MatrixMatchers.h"

namespace tamrix {
namespace {

using test::MatrixNear;
using test::Rows;

// A field of view of 0.7853982 is pi/4, so the cotangent of its half gives the projection's scale
// h.
TEST(CameraTest, NewCameraLooksAlongZWithASquare45DegreeLens) {
    const Camera camera;
    EXPECT_EQ(camera.eye, Vector3(0, 0, 0));
    EXPECT_EQ(camera.lookAt, Vector3(0, 0, 1));
    EXPECT_EQ(camera.up, Vector3(0, 1, 0));
    // An eye at the origin looking along +Z with +Y up has the world's own axes, so the view
    // changes nothing.
    EXPECT_TRUE(MatrixNear(camera.view, MatrixIdentity()));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 0.7853982f);
    EXPECT_FLOAT_EQ(camera.aspect, 1.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 1.0f);
    EXPECT_FLOAT_EQ(camera.farPlane, 1000.0f);
    // cot(pi/8) = 1 + sqrt(2); q = 1000/999.
    const float h = 2.4142137f, q = 1000.0f / 999.0f;
    // Vectors are rows here: depth 1 gives q - q = 0, and depth 1000 gives 999q = 1000, which
    // divided by w = 1000 is 1.
    EXPECT_TRUE(MatrixNear(camera.projection, Rows({h, 0, 0, 0}, {0, h, 0, 0}, {0, 0, q, 1}, {0, 0, -q, 0})));
}

TEST(CameraTest, SetViewAndSetProjectionStoreTheirInputs) {
    Camera camera;
    camera.SetView({0, 28, -85}, {0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(camera.eye, Vector3(0, 28, -85));
    // The point looked at lies straight ahead, so its view z is its distance from the eye, about
    // 89.49.
    EXPECT_NEAR(TransformCoord({0, 0, 0}, camera.view).z, std::sqrt(28.0f * 28.0f + 85.0f * 85.0f), 1e-3f);
    camera.SetProjection(1.0f, 640.0f / 480.0f, 1.0f, 4000.0f);
    EXPECT_FLOAT_EQ(camera.aspect, 640.0f / 480.0f);
    EXPECT_FLOAT_EQ(camera.projection(1, 1) / camera.projection(0, 0), 640.0f / 480.0f);
    EXPECT_FLOAT_EQ(camera.farPlane, 4000.0f);
}

}  // namespace
}  // namespace tamrix
