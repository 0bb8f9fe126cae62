/*
 * Tests the conversions between float vectors and the integer points used for polygon clipping,
 * where one unit is 100000 integer steps, along with the 2D cross products and the line helper.
 * The way in truncates and saturates, and a separate range check tells whether the result can be
 * used for clipping. The way back divides by the same factor.
 */
#include "carving/VectorEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

struct ToIntCase {
    float in;
    long long out;
};

TEST(VectorExTest, ToVector2iFormsTheProductInSinglePrecisionAndTruncatesTowardZero) {
    const ToIntCase cases[] = {
        {0.5f, 50000},
        {-0.5f, -50000},
        {1.234567f, 123456},    // 123456.7 truncated
        {-1.234567f, -123456},  // toward zero, not down
        {0.1f, 10000},          // 0.1f × 1e5 rounds to exactly 10000 in single precision
        {0.00000999f, 0},
        {-0.00000999f, 0},
    };
    for (const ToIntCase& c : cases) {
        // The negated input goes into Y, so each case also checks symmetry. Rounding down would
        // break it: 1.234567 would give 123456 in X but -123457 in Y.
        const IntPoint p = VectorEx::ToVector2i(engine::Vector2(c.in, -c.in));
        EXPECT_EQ(p.X, c.out) << c.in;
        EXPECT_EQ(p.Y, -c.out) << c.in;
    }
    // The single-precision product differs from the double one here.
    const float f = 0.70000005f;
    EXPECT_EQ(VectorEx::ToVector2i(engine::Vector2(f, 0)).X, static_cast<long long>(f * 100000.0f));
    // The z of 99 is dropped.
    EXPECT_EQ(VectorEx::ToVector2i(engine::Vector3{2.0f, 3.0f, 99.0f}), IntPoint(200000, 300000));
}

TEST(VectorExTest, ValuesBeyondTheIntegerRangeSaturateOutsideTheClippingRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Scaled, these reach 1e35, far beyond 64 bits. A plain cast of such a value is undefined in
    // C++, so the conversion must clamp it first.
    const IntPoint big = VectorEx::ToVector2i(engine::Vector2(1e30f, -1e30f));
    EXPECT_EQ(big.X, std::numeric_limits<long long>::max());
    EXPECT_EQ(big.Y, std::numeric_limits<long long>::min());
    EXPECT_FALSE(InClipperRange(big));
    EXPECT_FALSE(InClipperRange(VectorEx::ToVector2i(engine::Vector2(nan, 0))));
    EXPECT_FALSE(InClipperRange(VectorEx::ToVector2i(engine::Vector2(0, -inf))));
    // Just inside the library's range still passes.
    EXPECT_TRUE(InClipperRange(VectorEx::ToVector2i(engine::Vector2(4e13f, -4e13f))));
    // 5e13 scales to 5e18, which still fits a 64-bit integer but is past the clipping limit; 4e18
    // above is within it.
    EXPECT_FALSE(InClipperRange(VectorEx::ToVector2i(engine::Vector2(5e13f, 0))));
}

TEST(VectorExTest, BackConversionsAndCrossProducts) {
    const engine::Vector3 v = VectorEx::ToVector3f(IntPoint(150000, -250000));
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -2.5f);
    EXPECT_EQ(v.z, 0.0f);
    const engine::Vector2 w = VectorEx::ToVector2f(IntPoint(-50000, 12345));
    EXPECT_FLOAT_EQ(w.x, -0.5f);
    EXPECT_FLOAT_EQ(w.y, 0.12345f);
    const engine::Vector3 lifted = VectorEx::ToVector3f(engine::Vector2(3, 4));
    EXPECT_EQ(lifted.x, 3.0f);
    EXPECT_EQ(lifted.z, 0.0f);

    EXPECT_FLOAT_EQ(VectorEx::Cross(engine::Vector2(1, 0), engine::Vector2(0, 1)), 1.0f);
    // Crossing with a scalar turns the vector a quarter turn counter-clockwise and scales it: (2,
    // 3) becomes (-3, 2), then (-6, 4).
    const engine::Vector2 c = VectorEx::Cross(engine::Vector2(2, 3), 2.0f);
    EXPECT_FLOAT_EQ(c.x, -6.0f);
    EXPECT_FLOAT_EQ(c.y, 4.0f);
}

TEST(VectorExTest, LineHasAUnitNormalAndMeasuresDistance) {
    const VectorEx::Line line(engine::Vector2(0, 1), engine::Vector2(2, 1));
    // The line is a·x + b·y + c = 0 with (a, b) of length 1, here y - 1 = 0. The distance of (5,
    // -2) is therefore |-2 - 1| = 3.
    EXPECT_FLOAT_EQ(line.a, 0.0f);
    EXPECT_FLOAT_EQ(line.b, 1.0f);
    EXPECT_FLOAT_EQ(line.c, -1.0f);
    EXPECT_FLOAT_EQ(line.angle, 0.0f);
    EXPECT_FLOAT_EQ(line.GetDistance(engine::Vector2(5, -2)), 3.0f);
    EXPECT_NEAR(VectorEx::Line(engine::Vector2(0, 0), engine::Vector2(0, 1)).angle, 90.0f, 1e-4f);

    const VectorEx::Line integer(IntPoint(0, 0), IntPoint(0, 100));
    EXPECT_FLOAT_EQ(integer.a, -1.0f);
    // The integer constructor leaves the angle at 0, even for this upright line; the float one
    // gives 90 degrees.
    EXPECT_EQ(integer.angle, 0.0f);

    const VectorEx::Line degenerate(engine::Vector2(1, 1), engine::Vector2(1, 1));
    // Two equal points have no direction. The distance is then 0 for a point elsewhere, not NaN
    // from dividing by a zero length.
    EXPECT_EQ(degenerate.GetDistance(engine::Vector2(7, 7)), 0.0f);
}

}  // namespace
}  // namespace game
