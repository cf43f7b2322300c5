// Matrix and quaternion functions against values worked out by hand from their definitions.
#include <gtest/gtest.h>

#include <numbers>

#include "math/Matrix.h"
#include "tests/support/MatrixMatchers.h"

namespace tamrix {
namespace {

using test::MatrixNear;
using test::Rows;
using test::VectorNear;

constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;

TEST(MatrixTest, MultiplyAppliesLeftOperandFirst) {
    const Matrix translateThenScale = MatrixTranslation(1, 0, 0) * MatrixScaling(2, 2, 2);
    // The origin moves to (1, 0, 0) and is then doubled to (2, 0, 0). In the other order scaling
    // leaves the origin alone, and only the step of 1 remains.
    EXPECT_TRUE(VectorNear(TransformCoord({0, 0, 0}, translateThenScale), {2, 0, 0}));
    const Matrix scaleThenTranslate = MatrixScaling(2, 2, 2) * MatrixTranslation(1, 0, 0);
    EXPECT_TRUE(VectorNear(TransformCoord({0, 0, 0}, scaleThenTranslate), {1, 0, 0}));
}

TEST(MatrixTest, TranslationSitsInRowThree) {
    const Matrix t = MatrixTranslation(1, 2, 3);
    EXPECT_TRUE(MatrixNear(t, Rows({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1})));
    EXPECT_TRUE(VectorNear(TransformCoord({1, 1, 1}, t), {2, 3, 4}));
    // A normal is a direction, so row three must not touch it, while the point above moved by (1,
    // 2, 3).
    EXPECT_TRUE(VectorNear(TransformNormal({1, 1, 1}, t), {1, 1, 1}));
}

// Left-handed rotations: looking from the positive end of the axis towards the origin, a
// positive angle turns clockwise.
TEST(MatrixTest, AxisRotationsTurnTheLeftHandedWay) {
    struct Case {
        Matrix rotation;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {MatrixRotationX(HALF_PI), {0, 1, 0}, {0, 0, 1}},
        {MatrixRotationY(HALF_PI), {1, 0, 0}, {0, 0, -1}},
        {MatrixRotationZ(HALF_PI), {1, 0, 0}, {0, 1, 0}},
        {MatrixRotationY(HALF_PI), {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(VectorNear(TransformCoord(c.in, c.rotation), c.out));
}

TEST(MatrixTest, YawPitchRollRollsThenPitchesThenYaws) {
    // With one angle set at a time, each argument is tied to its axis: yaw to y, pitch to x, roll
    // to z. The order of the three shows only when they are combined.
    EXPECT_TRUE(MatrixNear(MatrixRotationYawPitchRoll(0.3f, 0, 0), MatrixRotationY(0.3f)));
    EXPECT_TRUE(MatrixNear(MatrixRotationYawPitchRoll(0, 0.3f, 0), MatrixRotationX(0.3f)));
    EXPECT_TRUE(MatrixNear(MatrixRotationYawPitchRoll(0, 0, 0.3f), MatrixRotationZ(0.3f)));
    // (0,0,1): roll about z keeps it, pitch takes it to (0,-1,0), yaw keeps that.
    const Matrix all = MatrixRotationYawPitchRoll(HALF_PI, HALF_PI, HALF_PI);
    EXPECT_TRUE(VectorNear(TransformCoord({0, 0, 1}, all), {0, -1, 0}));
    // Pitch takes (0, 1, 0) to (0, 0, 1) and yaw takes that to (1, 0, 0). Yaw first would leave
    // the y axis where it is, and the result would be (0, 0, 1).
    EXPECT_TRUE(VectorNear(TransformCoord({0, 1, 0}, MatrixRotationYawPitchRoll(HALF_PI, HALF_PI, 0)), {1, 0, 0}));
}

TEST(MatrixTest, QuaternionRotationOfAUnitQuaternion) {
    // 120 degrees about (1,1,1) cycles the axes: x to y, y to z, z to x.
    const Quaternion q{0.5f, 0.5f, 0.5f, 0.5f};
    const Matrix m = MatrixRotationQuaternion(q);
    EXPECT_TRUE(VectorNear(TransformCoord({1, 0, 0}, m), {0, 1, 0}));
    EXPECT_TRUE(VectorNear(TransformCoord({0, 1, 0}, m), {0, 0, 1}));
    EXPECT_TRUE(VectorNear(TransformCoord({0, 0, 1}, m), {1, 0, 0}));
    // Ties the axis-and-angle form to the matrix rotations, so both must turn the same way for a
    // positive angle.
    EXPECT_TRUE(MatrixNear(MatrixRotationQuaternion(QuaternionRotationAxis({0, 1, 0}, 0.7f)), MatrixRotationY(0.7f)));
}

TEST(MatrixTest, QuaternionIsUsedAsGivenWithoutNormalising) {
    const Matrix m = MatrixRotationQuaternion({1, 2, 3, 4});
    // Components are in the order x, y, z, w. The first entry is 1 - 2(2*2 + 3*3) = -25 and the
    // next is 2(1*2 + 3*4) = 28. Normalising first would keep all entries between -1 and 1.
    EXPECT_TRUE(MatrixNear(m, Rows({-25, 28, -10, 0}, {-20, -19, 20, 0}, {22, 4, -9, 0}, {0, 0, 0, 1})));
}

TEST(MatrixTest, QuaternionProductAppliesFirstOperandFirst) {
    const Quaternion a = QuaternionRotationAxis({1, 0, 0}, 0.4f);
    const Quaternion b = QuaternionRotationAxis({0, 1, 0}, 1.1f);
    // Compared as matrices, because a quaternion and its negative stand for the same rotation and
    // comparing components could fail on the sign alone.
    EXPECT_TRUE(MatrixNear(MatrixRotationQuaternion(QuaternionMultiply(a, b)),
                           MatrixRotationX(0.4f) * MatrixRotationY(1.1f)));
    // Halfway from no rotation to 1 radian about z is 0.5 radian. This needs a default-made
    // Quaternion to be the identity.
    const Quaternion half = QuaternionSlerp(Quaternion{}, QuaternionRotationAxis({0, 0, 1}, 1.0f), 0.5f);
    EXPECT_TRUE(MatrixNear(MatrixRotationQuaternion(half), MatrixRotationZ(0.5f)));
}

TEST(MatrixTest, TransformationScalesRotatesThenTranslates) {
    const Matrix m = MatrixTransformation({2, 2, 2}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 2, 3});
    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) by the cycling of the axes, and moved
    // by (1, 2, 3) to (1, 4, 3). Moving before turning or scaling would give another point.
    EXPECT_TRUE(VectorNear(TransformCoord({1, 0, 0}, m), {1, 4, 3}));
}

TEST(MatrixTest, LookAtLHAlongZ) {
    const Matrix view = MatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    // The camera looks along +z with y up, so the axes stay as they are. The origin lies 10 in
    // front of the eye, hence the 10 in row three.
    EXPECT_TRUE(MatrixNear(view, Rows({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 10, 1})));
}

TEST(MatrixTest, LookAtLHFromTheSideKeepsRightHandedPointsOnTheRight) {
    // Eye on +x looking at the origin: the camera's right is +z in a left-handed system.
    const Matrix view = MatrixLookAtLH({10, 0, 0}, {0, 0, 0}, {0, 1, 0});
    // The columns hold the camera's right (0, 0, 1), up (0, 1, 0) and forward (-1, 0, 0). The
    // point (0, 0, 1) is thus 1 to the right and 10 ahead.
    EXPECT_TRUE(MatrixNear(view, Rows({0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 10, 1})));
    EXPECT_TRUE(VectorNear(TransformCoord({0, 0, 1}, view), {1, 0, 10}));
}

TEST(MatrixTest, PerspectiveFovLHWithNonSquareAspectMapsDepthToZeroOne) {
    const Matrix p = MatrixPerspectiveFovLH(HALF_PI, 2.0f, 1.0f, 101.0f);
    // The y scale is 1 / tan(45 degrees) = 1, and the aspect of 2 halves it for x. Depth uses 101
    // / (101 - 1) = 1.01 and -1 * 1.01 = -1.01.
    EXPECT_TRUE(MatrixNear(p, Rows({0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1.01f, 1}, {0, 0, -1.01f, 0})));
    EXPECT_NEAR(TransformCoord({0, 0, 1}, p).z, 0.0f, 1e-6f);
    // At the far plane depth is (101 * 1.01 - 1.01) / 101 = 1. The division by w, which holds the
    // distance, is part of TransformCoord.
    EXPECT_NEAR(TransformCoord({0, 0, 101}, p).z, 1.0f, 1e-6f);
    EXPECT_TRUE(VectorNear(TransformCoord({2, 1, 1}, p), {1, 1, 0}));
}

TEST(MatrixTest, OrthoLHOfTheOverlaySpace) {
    const Matrix o = MatrixOrthoLH(800, 600, -5000, 5000);
    // The scales are 2 / 800, 2 / 600 and 1 / (5000 + 5000), and the depth offset is 5000 / 10000
    // = 0.5. The tolerance is tight because the entries are as small as 0.0001.
    EXPECT_TRUE(MatrixNear(o, Rows({0.0025f, 0, 0, 0}, {0, 2.0f / 600, 0, 0}, {0, 0, 0.0001f, 0}, {0, 0, 0.5f, 1}), 1e-7f));
    EXPECT_TRUE(VectorNear(TransformCoord({400, -300, 5000}, o), {1, -1, 1}));
}

TEST(MatrixTest, InverseAndTranspose) {
    const Matrix m = MatrixTransformation({2, 3, 4}, QuaternionRotationAxis({1, 2, 3}, 0.8f), {5, -6, 7});
    bool invertible = false;
    // Multiplying back to the identity tests the inverse without working out its entries. The
    // tolerance leaves room for rounding in both steps.
    EXPECT_TRUE(MatrixNear(m * MatrixInverse(m, &invertible), MatrixIdentity(), 1e-5f));
    EXPECT_TRUE(invertible);
    // Scaling x by 0 makes the determinant 0. The flag is still true from the call above, so the
    // function has to clear it and not just leave it alone.
    MatrixInverse(MatrixScaling(0, 1, 1), &invertible);
    EXPECT_FALSE(invertible);
    // The x translation sits at row 3, column 0, and transposing brings it to row 0, column 3.
    EXPECT_EQ(MatrixTranspose(MatrixTranslation(1, 2, 3))(0, 3), 1.0f);
}

}  // namespace
}  // namespace tamrix
