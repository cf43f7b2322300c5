// Element-by-element comparison of matrices and vectors with a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "math/Matrix.h"

namespace tamrix::test {

// Compares matrices and vectors element by element and returns an AssertionResult, so EXPECT_TRUE
// can print what differed. The tolerance is an absolute difference, not scaled to the size of the
// values, and a difference equal to it still passes. The matrix check stops at the first element
// out of range and names its row and column.
inline ::testing::AssertionResult MatrixNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(actual(r, c) - expected(r, c)) > tolerance) {
                return ::testing::AssertionFailure() << "element (" << r << ", " << c << ") is " << actual(r, c)
                                                     << ", expected " << expected(r, c);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    // One component out of range is enough to fail, and the message then shows both vectors whole.
    if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance ||
        std::fabs(actual.z - expected.z) > tolerance) {
        return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                             << ") is not (" << expected.x << ", " << expected.y << ", "
                                             << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Builds a matrix from its rows.
inline Matrix Rows(std::array<float, 4> r0, std::array<float, 4> r1, std::array<float, 4> r2, std::array<float, 4> r3) {
    Matrix m;
    m.m = {r0, r1, r2, r3};
    return m;
}

}  // namespace tamrix::test
