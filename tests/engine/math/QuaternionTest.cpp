/*
 * Checks the quaternion type by turning known vectors and by comparing rotations built in
 * different ways. The handedness table and the axis composition test tie Euler and AngleAxis to
 * plain vectors, and the later tests lean on that, since they state most expected results as Euler
 * angles. Results pass through conversion, interpolation, inversion and composition, and are then
 * compared as rotations, as rotated vectors or as angles in degrees. Degenerate inputs such as
 * zero axes, zero quaternions, opposite vectors and NaN have fixed outcomes here. Each test builds
 * its own values and shares just the tolerance, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Absolute tolerance for values of about unit size. Float spacing just above 1 is about 1.2e-7, so
// this leaves room for some 80 rounding steps. Angles in degrees and chained conversions use
// looser limits of their own.
constexpr float kTol = 1e-5f;

// One table row: rotation applied to input must give expected. The name goes into the failure
// trace, because the loop makes every row fail at the same source line.
struct RotateCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

// Left-handed, Y up, +Z forward: a positive turn is clockwise looking along its axis.
TEST(QuaternionTest, HandednessTable) {
    // Angles are in degrees. The rows with two non-zero angles also prove the order: for
    // Euler(90,90,0) on up, the pitch first takes up to forward and the yaw then takes forward to
    // right. With the yaw first, up would stay put and the pitch would end at forward.
    const RotateCase cases[] = {
        {"yaw 90 turns forward to right", Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {"Euler(0,90,0) forward", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {"Euler(0,90,0) right", Quaternion::Euler(0, 90, 0), Vector3::right(), Vector3::back()},
        {"Euler(0,-90,0) forward", Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        {"pitch 90 turns forward down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"pitch 90 turns up forward", Quaternion::Euler(90, 0, 0), Vector3::up(), Vector3::forward()},
        {"roll 90 turns right up", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {"roll 90 turns up left", Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
        // Z, then X, then Y: up -> left (Z) -> left (X=0) -> forward (Y=90).
        {"order ZXY", Quaternion::Euler(0, 90, 90), Vector3::up(), Vector3::forward()},
        {"Euler(90,90,0)", Quaternion::Euler(90, 90, 0), Vector3::forward(), Vector3::down()},
        {"Euler(90,90,0) up", Quaternion::Euler(90, 90, 0), Vector3::up(), Vector3::right()},
        {"AngleAxis unnormalised axis", Quaternion::AngleAxis(180, Vector3(0, 5, 0)), Vector3::forward(), Vector3::back()},
        {"identity", Quaternion::identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_VEC3_NEAR(c.rotation * c.input, c.expected, kTol);
    }
}

// A product applies its rightmost factor first, so the composition reads Z, then X, then Y,
// although the angles are stored as x, y, z. That is why the indices run 1, 0, 2. Swapping two
// factors would still pass for {0, 0, 0} but not for the rows with mixed angles.
TEST(QuaternionTest, EulerOrderMatchesAxisComposition) {
    // The rows mix signs and go past 180. An angle of 359 is the same turn as -1, but its half
    // angle of 179.5 gives a quaternion of opposite sign, so raw components would be a poor basis
    // for comparison.
    const float angles[][3] = {{10, 20, 30}, {-45, 170, 5}, {80, -60, 120}, {0, 0, 0}, {359, 1, 181}};
    for (const auto& a : angles) {
        const Quaternion composed = Quaternion::AngleAxis(a[1], Vector3::up()) *
                                    Quaternion::AngleAxis(a[0], Vector3::right()) *
                                    Quaternion::AngleAxis(a[2], Vector3::forward());
        EXPECT_SAME_ROTATION(Quaternion::Euler(a[0], a[1], a[2]), composed, 1e-3f);
        // The vector overload must read its components in the same x, y, z order as the
        // three-float one.
        EXPECT_SAME_ROTATION(Quaternion::Euler(Vector3(a[0], a[1], a[2])), composed, 1e-3f);
    }
    // Euler(0, 90, 0) == (0, sin 45, 0, cos 45).
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    // Components are compared directly here, which also fixes the sign: the negated quaternion is
    // the same rotation but would fail on y and w.
    EXPECT_NEAR(q.x, 0.0f, kTol);
    EXPECT_NEAR(q.y, 0.70710678f, kTol);
    EXPECT_NEAR(q.z, 0.0f, kTol);
    EXPECT_NEAR(q.w, 0.70710678f, kTol);
}

TEST(QuaternionTest, LookRotation) {
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity(), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0), 1e-3f);
    // Straight down is parallel to the up axis too, so up gives no hint about roll. The expected
    // result is the plain pitch of 90 from +Z, with no yaw or roll added.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0), 1e-3f);
    // Forward parallel to up: the shortest turn from +Z, Euler(270, 0, 0) for up.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(270, 0, 0), 1e-3f);
    // Zero forward gives identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    // General: forward maps to the direction, up stays in the plane of forward and up.
    const Vector3 dir = Vector3(1, 2, -3).normalized();
    const Quaternion q = Quaternion::LookRotation(dir, Vector3::up());
    // These three checks together fix the whole rotation. Mapping forward onto dir leaves just the
    // roll open, a level right vector narrows that to two rolls half a turn apart, and the
    // positive dot product picks the upright one.
    EXPECT_VEC3_NEAR(q * Vector3::forward(), dir, kTol);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, kTol);
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), Vector3::up()), 0.0f);
    // Roll: LookRotation(forward, right) rolls by -90 about Z.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 0, -90),
                         1e-3f);

    Quaternion s;
    // Sets an existing quaternion in place. Left is a yaw of 270, the same turn as -90.
    s.SetLookRotation(Vector3::left());
    EXPECT_SAME_ROTATION(s, Quaternion::Euler(0, 270, 0), 1e-3f);
}

// Angles read back must lie in the half-open range from 0 to 360, whatever range the input used.
// So -30 comes back as 330, and 360 as 0. A pitch past 90 has a second description: {100, 0, 0}
// and {80, 180, 180} are the same rotation, and the latter is the form expected.
TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{45, 135, 225}, {45, 135, 225}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch beyond 90 re-expressed within -90..90
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{271, 300, 359}, {271, 300, 359}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // The lower bound check can't catch negative zero, because -0.0f >= 0.0f is true, so
            // the sign bit is tested separately.
            EXPECT_FALSE(std::signbit(e[i])) << "no -0";
        }
        // This compares the numbers, not just the rotation. For the input {0, 360, 0}, a yaw of
        // 359.999 would describe nearly the same turn and satisfy the range checks, yet fail here
        // against 0.
        EXPECT_VEC3_NEAR(e, c.expected, 2e-3f);
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), Quaternion::Euler(c.in), 1e-3f);
    }
}

// At pitch 90, yaw and roll turn about the same line, so just y - z matters: {90, 30, 40} equals
// {90, -10, 0}. At pitch -90 it is y + z, so {-90, 10, 20} equals {-90, 30, 0}. The loop therefore
// compares rotations and not the angles themselves.
TEST(QuaternionTest, EulerAnglesGimbalLock) {
    // Pitch +-90: only Y -/+ Z is determined; the rotation must still round-trip.
    const Vector3 inputs[] = {{90, 30, 0}, {90, 30, 40}, {-90, 10, 20}, {270, 50, 0}};
    for (const Vector3& in : inputs) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.eulerAngles();
        // The sine of the pitch has magnitude 1 here, so a rounding error past 1 would turn an
        // inverse sine into NaN.
        EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), q, 0.05f);
    }
    // Many triples describe this rotation, and the one with zero roll is expected back, so the yaw
    // returns as 30.
    EXPECT_VEC3_NEAR(Quaternion::Euler(90, 30, 0).eulerAngles(), Vector3(90, 30, 0), 1e-2f);
}

TEST(QuaternionTest, EulerAnglesRandomRoundTrip) {
    // A fixed seed gives the same number sequence on each run, so a failure can be reproduced.
    unsigned seed = 12345;
    // Captures seed by reference, so each call advances the sequence. The multiplication relies on
    // unsigned wraparound, which is well defined. Dropping the low 8 bits of a 32-bit value leaves
    // 24, which a float holds exactly, so the result is at least 0 and stays below 1.
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 500; ++i) {
        // Each angle falls in the range from -360 up to 360. C++ doesn't fix the order in which
        // the three arguments are evaluated, so which draw lands on which axis may differ between
        // compilers; the round trip has to hold either way.
        const Quaternion q = Quaternion::Euler(next() * 720 - 360, next() * 720 - 360, next() * 720 - 360);
        const Vector3 e = q.eulerAngles();
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), q, 0.02f);
    }
}

TEST(QuaternionTest, FromToRotation) {
    // Vectors needn't have unit length. For the opposite pairs the cross product is zero and gives
    // no axis, so any perpendicular axis is a right answer. The loop accepts each of them, as it
    // checks the length, the mapped direction and the angle, but not the axis.
    const Vector3 pairs[][2] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3(1, 1, 0)},
        {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::forward(), Vector3::back()},  // opposite
        {Vector3::up(), Vector3::down()},       // opposite
        {Vector3(1, 1, 1), Vector3(-2, -2, -2)},  // opposite
    };
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_VEC3_NEAR(q * p[0].normalized(), p[1].normalized(), 1e-4f);
        // Shortest arc: the angle of the rotation is the angle between the vectors.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p[0], p[1]), 0.05f);
    }
    EXPECT_SAME_ROTATION(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 90, 0),
                         1e-3f);
    // Equal directions need no turn, and a zero vector has no direction to turn from. Both give
    // identity.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, AngleAxisAndToAngleAxis) {
    // The axis has length 2, yet the angle must stay 60 and the axis must come back with unit
    // length.
    const Quaternion q = Quaternion::AngleAxis(60, Vector3(0, 0, 2));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_VEC3_NEAR(axis, Vector3::forward(), kTol);

    // The same two output variables are reused, so each check reads the latest call. The angle
    // comes back positive and the axis carries the sign: -60 about up is reported as 60 about
    // down.
    Quaternion::AngleAxis(-60, Vector3::up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_VEC3_NEAR(axis, Vector3::down(), kTol);

    // Without a turn there is no natural axis, so the fixed fallback is right. Code that reads the
    // axis still gets a unit vector.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 0.0f, 1e-5f);
    EXPECT_VEC3_NEAR(axis, Vector3::right(), kTol);

    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::up(), Vector3::forward(), kTol);
}

TEST(QuaternionTest, SlerpAndLerpClampT) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 2.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, -1.0f), a, 1e-3f);
    // Without clamping the turn continues at the same rate: twice 90 is 180.
    EXPECT_SAME_ROTATION(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), 1e-2f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 2.0f), b, 1e-3f);
    // The midpoint is the spot where normalised Lerp and Slerp agree, by symmetry. At t = 0.25 a
    // normalised Lerp would give about 21.6 degrees against 22.5, so that case is checked for
    // Slerp alone.
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    // Shortest path even when the quaternions have opposite signs.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and negB is about -0.707. Blending them without flipping one sign would
    // go the long way round and give a yaw of -135 at the midpoint in place of 45.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    // Nearly equal inputs do not produce NaN.
    const Quaternion s = Quaternion::Slerp(a, Quaternion::Euler(0, 0.001f, 0), 0.5f);
    // The half angle is so small that its cosine rounds to 1. The angle between the inputs then
    // computes as 0, and weights divided by its sine would be 0/0.
    EXPECT_FALSE(std::isnan(s.w));
}

TEST(QuaternionTest, RotateTowards) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(a, b, 300.0f), b, 1e-3f);
    // The remaining angle is 0 here, so a step fraction of 10 / 0 must not reach the result.
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(b, b, 10.0f), b, 1e-3f);
}

TEST(QuaternionTest, InverseAngleDot) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_SAME_ROTATION(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Inverse(q) * q, Quaternion::identity(), 1e-3f);
    const Vector3 v(1, 2, 3);
    EXPECT_VEC3_NEAR(Quaternion::Inverse(q) * (q * v), v, 1e-4f);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The angle is measured the short way round: 20 degrees across zero, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-3f);
    // Exact zero is demanded. The arc cosine is steep near 1: a dot product rounded down to 1 -
    // 6e-8 would by itself read as about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, kTol);
}

TEST(QuaternionTest, CompositionOrder) {
    // (a * b) * v == a * (b * v): b applies first.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up()), kTol);
    // Pitch takes up to forward, then yaw takes forward to right. The reverse product would give
    // forward, so this check tells the two orders apart.
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::up(), Vector3::right(), kTol);
    Quaternion c = yaw;
    // Multiplies on the right, so the newly added pitch is applied to a vector before the yaw that
    // was already there.
    c *= pitch;
    EXPECT_EQ(c, yaw * pitch);
}

TEST(QuaternionTest, EqualityIsDotBased) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Floats near 30 are about 1.9e-6 apart, so 30.00001 is a different number and equality really
    // has to tolerate it. One degree of roll, by contrast, lowers the dot product to cos(0.5
    // degrees), about 0.99996, and must count as unequal.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.00001f));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    // q and -q are the same rotation but compare unequal.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
}

// A zero quaternion has no length to divide by, so normalising, sanitising and inverting it all
// yield identity instead of NaN.
TEST(QuaternionTest, ZeroQuaternionBecomesIdentity) {
    const Quaternion zero(0, 0, 0, 0);
    EXPECT_EQ(zero.normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion::Normalize(zero), Quaternion::identity());
    EXPECT_EQ(zero.Sanitized(), Quaternion::identity());
    Quaternion z = zero;
    z.Normalize();
    EXPECT_EQ(z, Quaternion::identity());
    EXPECT_EQ(Quaternion::Inverse(zero), Quaternion::identity());
    EXPECT_EQ(zero.eulerAngles(), Vector3::zero());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN or infinite component can't be scaled back to unit length, so the whole value is
    // replaced, including the usable w of 1.
    EXPECT_EQ(Quaternion(nan, 0, 0, 1).Sanitized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, Mathf::Infinity, 0, 1).Sanitized(), Quaternion::identity());
    EXPECT_FALSE(Quaternion(nan, 0, 0, 1).IsFinite());

    // A non-unit quaternion is normalised, not replaced.
    EXPECT_SAME_ROTATION(Quaternion(0, 2, 0, 2).Sanitized(), Quaternion::Euler(0, 90, 0), 1e-3f);

    // Rotating by zero leaves the point; no NaN anywhere.
    EXPECT_EQ(zero * Vector3(1, 2, 3), Vector3(1, 2, 3));
    // Starts at -1 so that the later check for 0 proves the call writes the output.
    float angle = -1;
    Vector3 axis;
    zero.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_FALSE(std::isnan(axis.x));
    // The zero end point acts as identity, so halfway to a yaw of 90 is 45.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(zero, Quaternion::Euler(0, 90, 0), 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
}

TEST(QuaternionTest, DefaultIsIdentity) {
    // Declaring it constexpr makes the compiler prove that the default constructor works in
    // constant expressions. The static_assert then fails the build, not the test run.
    constexpr Quaternion q;
    static_assert(q.w == 1 && q.x == 0);
    EXPECT_EQ(q, Quaternion::identity());
}

}  // namespace
}  // namespace engine
