// Table sine/cosine indexing and reduction, and rounding of halves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/FastMath.h"

namespace tamrix {
namespace {

// Entry i of the table stands for the angle i * 0.002, so an angle's index is the reduced angle
// divided by 0.002: 0.7168145 gives 358.4, which truncates to 358.
float TableSin(int index) { return std::sin(static_cast<float>(index) * 0.002f); }
float TableCos(int index) { return std::cos(static_cast<float>(index) * 0.002f); }

TEST(FastMathTest, ReadsTheTableEntryAtTheTruncatedIndex) {
    struct Case {
        float angle;
        int index;
    } cases[] = {
        {0.0f, 0},
        {0.0039f, 1},           // 1.95 truncates to 1
        {1.5707964f, 785},      // pi/2
        {-1.5707964f, 2356},    // -pi/2 + 2pi = 4.712389
        {7.0f, 358},            // 7 - 2pi = 0.7168145
        {6.2831855f, 3141},     // exactly 2pi is not reduced
        {-12.0f, 283},          // two additions of 2pi: 0.566371
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FastSin(c.angle), TableSin(c.index)) << c.angle;
        // Near pi/2 the sine hardly changes from one entry to the next, while the cosine changes
        // by almost 0.002, so checking both pins down the index.
        EXPECT_FLOAT_EQ(FastCos(c.angle), TableCos(c.index)) << c.angle;
    }
}

TEST(FastMathTest, NonFiniteAndHugeArgumentsFinish) {
    EXPECT_EQ(FastSin(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(FastCos(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // In float, 1e30 minus 2pi is still 1e30, so reducing by repeated subtraction alone would
    // never end. Only the result's range is checked.
    const float huge = FastSin(1e30f);
    EXPECT_LE(std::fabs(huge), 1.0f);
}

TEST(FastMathTest, RoundToNearestTakesHalvesAwayFromZero) {
    struct Case {
        float x;
        int expected;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.4999f, 2}, {-0.4f, 0}, {0.0f, 0}, {0.5f, 1}, {-0.5f, -1}, {127.6f, 128}};
    for (const Case& c : cases) EXPECT_EQ(RoundToNearest(c.x), c.expected) << c.x;
    // Both values lie outside the 32-bit range of about 2.147e9 and must stop at its ends; a plain
    // cast would be undefined.
    EXPECT_EQ(RoundToNearest(3e9f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToNearest(-3e9f), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace tamrix
