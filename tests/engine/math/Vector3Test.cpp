/*
 * Checks the three-component float vector: construction, axes, arithmetic, normalising,
 * interpolation, angles, projection and damped motion. Most results are compared with the vector's
 * own ==, which is approximate, so the equality test sets how strict those checks are. Where exact
 * zeros matter, components are compared as plain floats, and results involving roots or
 * trigonometry use an explicit tolerance. Values are chosen so they can be worked out by hand, and
 * no state passes between tests.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

constexpr float kTol = 1e-5f;

TEST(Vector3Test, DefaultsAndConstructors) {
    constexpr Vector3 v;
    // Checked at compile time, so the constructors, and forward() below, must stay usable in
    // constant expressions.
    static_assert(v.x == 0 && v.y == 0 && v.z == 0);
    constexpr Vector3 w(1, 2);
    static_assert(w.x == 1 && w.y == 2 && w.z == 0);
    static_assert(Vector3::forward().z == 1);
    EXPECT_EQ(Vector3(1, 2, 3)[0], 1);
    EXPECT_EQ(Vector3(1, 2, 3)[1], 2);
    EXPECT_EQ(Vector3(1, 2, 3)[2], 3);
    Vector3 s;
    s.Set(4, 5, 6);
    // The index operator has to return a reference here, as the write must change s itself.
    s[1] = 7;
    EXPECT_EQ(s, Vector3(4, 7, 6));
}

TEST(Vector3Test, NamedDirectionsAreLeftHandedYUpAxes) {
    EXPECT_EQ(Vector3::up(), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::down(), Vector3(0, -1, 0));
    EXPECT_EQ(Vector3::right(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::left(), Vector3(-1, 0, 0));
    EXPECT_EQ(Vector3::forward(), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::back(), Vector3(0, 0, -1));
    // Single components are compared because a whole-vector == based on distance would subtract
    // infinity from infinity, and the resulting NaN compares false.
    EXPECT_EQ(Vector3::positiveInfinity().x, Mathf::Infinity);
    EXPECT_EQ(Vector3::negativeInfinity().z, Mathf::NegativeInfinity);
}

struct CrossCase {
    Vector3 a, b, expected;
};

// The component formula is the usual one: (1,2,3) and (4,5,6) give 2*6 - 3*5 = -3, 3*4 - 1*6 = 6
// and 1*5 - 2*4 = -3. Handedness comes from how the axes are named. Swapping the operands flips
// the sign, as the back and left rows show.
TEST(Vector3Test, CrossIsLeftHanded) {
    // Cross(right, up) == forward, Cross(up, forward) == right, Cross(forward, right) == up.
    const CrossCase cases[] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {Vector3::forward(), Vector3::up(), Vector3::left()},
        {Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(-3, 6, -3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
}

TEST(Vector3Test, Arithmetic) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(4, 5, 6);
    EXPECT_EQ(a + b, Vector3(5, 7, 9));
    EXPECT_EQ(b - a, Vector3(3, 3, 3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2.0f, Vector3(2, 2.5f, 3));
    Vector3 c = a;
    // Each pair of compound assignments undoes itself, so c is back at a before the next pair
    // starts. Reordering them changes the expected values.
    c += b;
    EXPECT_EQ(c, Vector3(5, 7, 9));
    c -= b;
    EXPECT_EQ(c, a);
    c *= 3.0f;
    EXPECT_EQ(c, Vector3(3, 6, 9));
    c /= 3.0f;
    EXPECT_EQ(c, a);
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 32.0f);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
}

TEST(Vector3Test, EqualityIsApproximate) {
    // Float spacing near 3 is about 2.4e-7, so both small offsets survive rounding. The pair
    // brackets the cutoff: a distance of 5e-6 is equal and 2e-5 is not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 5e-6f));   // squared distance 2.5e-11
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 2e-5f));  // squared distance 4e-10
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
}

TEST(Vector3Test, MagnitudeAndNormalize) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector3(0, 0, 10).normalized(), Vector3::forward());
    Vector3 v(0, -3, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
}

// Short vectors give exactly zero instead of a direction made of rounding noise. A length of 1e-5
// still counts as tiny, and so does (3e-6, 3e-6, 3e-6) with its length of about 5.2e-6, while 2e-5
// normalises.
TEST(Vector3Test, NormalizingTinyVectorsGivesZero) {
    const Vector3 tiny[] = {Vector3(1e-6f, 0, 0), Vector3(0, 1e-5f, 0), Vector3(3e-6f, 3e-6f, 3e-6f), Vector3::zero()};
    for (const Vector3& t : tiny) {
        const Vector3 n = t.normalized();
        // Components are compared as floats because the vector == would also accept a small
        // non-zero result.
        EXPECT_EQ(n.x, 0.0f);
        EXPECT_EQ(n.y, 0.0f);
        EXPECT_EQ(n.z, 0.0f);
        EXPECT_FALSE(std::isnan(n.x));
    }
    // Just above the threshold normalises.
    EXPECT_VEC3_NEAR(Vector3(2e-5f, 0, 0).normalized(), Vector3::right(), kTol);
    EXPECT_EQ(Vector3::Normalize(Vector3(1e-7f, 0, 0)), Vector3::zero());
}

TEST(Vector3Test, DistanceLerpAndMoveTowards) {
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 0, 0), Vector3(4, 4, 0)), 5.0f);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), 0.25f), Vector3(2.5f, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), -1.0f), Vector3::zero());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));

    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 30.0f), Vector3(10, 0, 0));
    // The distance is zero here, so dividing by it to get a direction would give NaN. The target
    // has to be returned.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 1.0f), Vector3(1, 1, 1));
    // A negative step isn't clamped, so callers can use it to back away from the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), -2.0f), Vector3(-2, 0, 0));  // moves away

    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0));
}

TEST(Vector3Test, AngleAndSignedAngle) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 1, 0), Vector3(1, 0, 0)), 45.0f, 1e-4f);
    // A zero vector has no direction. The result is defined as 0, where dividing by its length
    // would give NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // The same turn as the 90 degree case, but seen from the other side, so flipping the axis
    // flips the sign just as reversing the turn does.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
}

TEST(Vector3Test, ProjectReflect) {
    // The dot product is 8 and the squared axis length 4, so the axis is scaled by 2 to (0, 4, 0).
    // Dividing by the squared length makes the axis length cancel out.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up()), Vector3(3, 0, 5));
    // Consistent with Project: nothing is projected onto a zero normal, so nothing is removed from
    // the vector.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero()), Vector3(3, 4, 5));
    // The dot product with up is -1, so twice that along up is taken away: (1, -1, 0) becomes (1,
    // 1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3Test, SmoothDampReachesTargetWithoutOvershoot) {
    Vector3 current = Vector3::zero();
    const Vector3 target(10, -5, 2);
    Vector3 velocity = Vector3::zero();
    const float initialDistance = Vector3::Distance(current, target);
    float previousDistance = initialDistance;
    for (int frame = 0; frame < 600; ++frame) {
        // Velocity is both input and output and must be kept between frames; resetting it would
        // restart the easing each time. The loop covers 600 / 60 = 10 seconds, over 30 times the
        // smoothing time.
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        const float distance = Vector3::Distance(current, target);
        // The small slack allows for rounding once the point has all but settled.
        EXPECT_LE(distance, previousDistance + 1e-5f) << "frame " << frame;
        // Never beyond the target along the approach direction.
        EXPECT_LE(Vector3::Dot(current - target, target), 1e-4f) << "frame " << frame;
        // Must follow the check, which compares against the frame before.
        previousDistance = distance;
    }
    EXPECT_VEC3_NEAR(current, target, 1e-3f);
}

TEST(Vector3Test, SmoothDampSnapsAndZeroesVelocityOnPass) {
    // Starts moving toward the target at 100 units per second with just 1 unit to go and a step of
    // half a second. A result clamped to the target with the velocity left as it was would carry
    // the next call past it, so both are checked.
    Vector3 velocity(100, 0, 0);  // far too fast: this step would pass the target
    const Vector3 result = Vector3::SmoothDamp(Vector3::zero(), Vector3(1, 0, 0), velocity, 1.0f, Mathf::Infinity, 0.5f);
    EXPECT_EQ(result, Vector3(1, 0, 0));
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(Vector3Test, SmoothDampRespectsMaxSpeed) {
    Vector3 velocity;
    const Vector3 r = Vector3::SmoothDamp(Vector3::zero(), Vector3(1000, 0, 0), velocity, 1.0f, 2.0f, 0.1f);
    // The change is clamped to maxSpeed * smoothTime = 2 units, so the first step is small.
    EXPECT_GT(r.x, 0.0f);
    // At no more than 2 units per second, a step of 0.1 seconds covers less than 0.2 units,
    // although the target is 1000 away.
    EXPECT_LT(r.x, 0.2f);
}

TEST(Vector3Test, RotateTowards) {
    // The angle limit is in radians here, while the quaternion function of the same name takes
    // degrees. The last argument limits the change in length.
    const Vector3 r = Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 45.0f * Mathf::Deg2Rad, 0.0f);
    EXPECT_VEC3_NEAR(r, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)), kTol);
    // Does not rotate past the target.
    EXPECT_VEC3_NEAR(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10.0f, 0.0f), Vector3::right(), kTol);
    // Length changes by at most maxMagnitudeDelta.
    const Vector3 longer = Vector3::RotateTowards(Vector3::forward(), Vector3(0, 0, 5), 0.0f, 1.0f);
    // The length goes from 1 toward 5 but may grow by just 1, so it stops at 2.
    EXPECT_VEC3_NEAR(longer, Vector3(0, 0, 2), kTol);
    // Direction and length have separate limits. The 90 degree turn fits within PI and completes,
    // while the length stops at 2 on its way to 3.
    const Vector3 grow = Vector3::RotateTowards(Vector3::forward(), Vector3(3, 0, 0), Mathf::PI, 1.0f);
    EXPECT_VEC3_NEAR(grow, Vector3(2, 0, 0), kTol);
    // Opposite directions still make progress.
    const Vector3 opposite = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), Mathf::PI / 2.0f, 0.0f);
    // Opposite vectors have no unique plane to turn in, so the angle is checked and the direction
    // left open.
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::forward()), 90.0f, 1e-3f);
}

TEST(Vector3Test, Slerp) {
    EXPECT_VEC3_NEAR(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)),
                     kTol);
    // Length is interpolated linearly.
    EXPECT_NEAR(Vector3::Slerp(Vector3::forward(), Vector3(3, 0, 0), 0.5f).magnitude(), 2.0f, kTol);
    // t clamped.
    EXPECT_VEC3_NEAR(Vector3::Slerp(Vector3::forward(), Vector3::right(), 2.0f), Vector3::right(), kTol);
    EXPECT_VEC3_NEAR(Vector3::SlerpUnclamped(Vector3::forward(), Vector3::right(), 2.0f), Vector3::back(), kTol);
    // The path between opposite vectors isn't unique, so the test accepts any halfway vector of
    // unit length at 90 degrees to up. A straight blend would pass through zero here.
    const Vector3 half = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, kTol);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::up()), 90.0f, 1e-3f);
}

TEST(Vector3Test, OrthoNormalize) {
    Vector3 normal(0, 2, 0);
    Vector3 tangent(1, 1, 0);
    Vector3 binormal(1, 1, 1);
    // Works in place and in argument order. The normal is just scaled to unit length, (1,1,0)
    // loses its up part and becomes right, and (1,1,1) loses its up and right parts and becomes
    // forward. Changing the argument order changes the result.
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_VEC3_NEAR(normal, Vector3::up(), kTol);
    EXPECT_VEC3_NEAR(tangent, Vector3::right(), kTol);
    EXPECT_VEC3_NEAR(binormal, Vector3::forward(), kTol);

    Vector3 n(0, 0, 1);
    Vector3 t(0, 0, 5);  // parallel: a perpendicular one is chosen
    Vector3::OrthoNormalize(n, t);
    EXPECT_NEAR(t.magnitude(), 1.0f, kTol);
    // The choice of perpendicular is left open, so just its unit length and right angle to n are
    // checked.
    EXPECT_NEAR(Vector3::Dot(n, t), 0.0f, kTol);
}

TEST(Vector3Test, ConversionWithVector2) {
    const Vector3 v3(Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    // Going down to two components drops z, so the 6 is lost, while going up fills z with 0.
    const auto v2 = static_cast<Vector2>(Vector3(4, 5, 6));
    EXPECT_EQ(v2, Vector2(4, 5));
}

}  // namespace
}  // namespace engine
