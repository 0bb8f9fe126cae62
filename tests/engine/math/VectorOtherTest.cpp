/*
 * Checks the two- and four-component float vectors and the integer vectors with small values
 * worked out by hand. The float types are tested for the same treatment of tiny lengths, step
 * limits and damping as the three-component one. The integer types add rounding rules, truncating
 * division and hashing, which let them serve as keys in unordered containers.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(Vector2Test, BasicsAndDirections) {
    EXPECT_EQ(Vector2::up(), Vector2(0, 1));
    EXPECT_EQ(Vector2::right(), Vector2(1, 0));
    EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
    // Multiplies component by component; a dot product would give 3 + 8 = 11.
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2(3, 4) / 2.0f, Vector2(1.5f, 2));
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(0, 5).normalized(), Vector2::up());
}

TEST(Vector2Test, PerpendicularAndSignedAngle) {
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    // A quarter turn counter-clockwise: (x, y) becomes (-y, x). This matches the signed angle
    // below, where right to up is positive.
    EXPECT_EQ(Vector2::Perpendicular(Vector2(2, 3)), Vector2(-3, 2));
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2Test, MoveTowardsReflectSmoothDamp) {
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 40.0f), Vector2(0, 10));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0, 10), 1.0f), Vector2::up());
    Vector2 velocity;
    Vector2 current;
    // Position and velocity both feed the next step. 600 steps of 0.02 make 12 seconds, or 60
    // smoothing times, which is ample for settling within 1e-3.
    for (int i = 0; i < 600; ++i) current = Vector2::SmoothDamp(current, Vector2(3, 4), velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_VEC2_NEAR(current, Vector2(3, 4), 1e-3f);
}

TEST(Vector4Test, Basics) {
    const Vector4 v(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(Vector4::Dot(v, v), 30.0f);
    EXPECT_EQ(v + Vector4::one(), Vector4(2, 3, 4, 5));
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1, 2, 3));
    // The missing fourth component becomes 0, not 1.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(1e-6f, 0, 0, 0).normalized(), Vector4::zero());
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), v, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(v[3], 4.0f);
}

TEST(Vector2IntTest, ArithmeticAndRounding) {
    const Vector2Int a(3, -4);
    EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
    EXPECT_EQ(a - Vector2Int(1, 1), Vector2Int(2, -5));
    EXPECT_EQ(a * 2, Vector2Int(6, -8));
    EXPECT_EQ(a / 2, Vector2Int(1, -2));  // truncation
    EXPECT_EQ(-a, Vector2Int(-3, 4));
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_EQ(a.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(1.5f, 2.5f)), Vector2Int(2, 2));
    // Floor goes toward negative infinity, so -1.2 becomes -2, where truncation would give -1.
    // Ceil mirrors this, taking -1.7 to -1.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(1.7f, -1.2f)), Vector2Int(1, -2));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(1.2f, -1.7f)), Vector2Int(2, -1));
    EXPECT_EQ(static_cast<Vector2>(a), Vector2(3, -4));
    Vector2Int c(10, -10);
    // Clamps in place and per component: 10 drops to 5 and -10 rises to 0.
    c.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(c, Vector2Int(5, 0));
}

TEST(Vector3IntTest, ArithmeticConversionAndHash) {
    const Vector3Int a(1, 2, 3);
    EXPECT_EQ(a * 3, Vector3Int(3, 6, 9));
    EXPECT_EQ(a + Vector3Int::one(), Vector3Int(2, 3, 4));
    EXPECT_EQ(Vector3Int::forward(), Vector3Int(0, 0, 1));
    EXPECT_EQ(static_cast<Vector3>(a), Vector3(1, 2, 3));
    // Ties go to even here as well: 0.5 gives 0, 1.5 gives 2 and -0.5 gives 0.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -0.5f)), Vector3Int(0, 2, 0));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 0.5f, 2.0f)), Vector3Int(-1, 0, 2));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 0.5f, 2.0f)), Vector3Int(0, 1, 2));
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(0, 0, 0), Vector3Int(2, 3, 6)), 7.0f);

    std::unordered_set<Vector3Int> set;
    // Inserts 11 values per axis, negative ones included. The size check needs == to keep all 1331
    // cells apart, even where hashes collide.
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
            for (int z = -5; z <= 5; ++z) set.insert(Vector3Int(x, y, z));
    EXPECT_EQ(set.size(), 11u * 11u * 11u);
    EXPECT_TRUE(set.count(Vector3Int(-5, 0, 5)));

    std::unordered_map<Vector2Int, int> map;
    map[Vector2Int(1, 2)] = 3;
    map[Vector2Int(2, 1)] = 4;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[Vector2Int(1, 2)], 3);
    // The map would still work if these two hashes were equal, just more slowly. The check makes
    // sure that swapping x and y changes the hash for this pair.
    EXPECT_NE(std::hash<Vector2Int>{}(Vector2Int(1, 2)), std::hash<Vector2Int>{}(Vector2Int(2, 1)));
}

}  // namespace
}  // namespace engine
