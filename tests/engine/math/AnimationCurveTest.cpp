/*
 * Checks a keyframe curve by its values alone, without any rendering. Keys are held in strictly
 * rising time order, and the calls that add or move a key report the index where it ended up, or
 * -1 if they refuse. Evaluate() blends between neighbouring keys by their tangents and holds the
 * end values outside the range. The tests cover how tangents are derived, when they are recomputed
 * and which inputs are refused or ignored. Expected values are exact where a key is hit and
 * approximate where rounding enters.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

// Having no keys is a valid state, and the curve answers 0 at any time instead of failing.
TEST(AnimationCurveTest, EmptyCurveGivesZero) {
    const AnimationCurve curve;
    EXPECT_EQ(curve.length(), 0);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(-10.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 0.0f);
}

TEST(AnimationCurveTest, SingleKeyGivesItsValue) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 7.0f), 0);
    EXPECT_EQ(curve.Evaluate(-5.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 7.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRefusesDuplicates) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // The return value is the place in time order, not in order of insertion: time 0 goes before
    // time 1 and gets index 0, and 0.5 later lands between them at 1.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 2);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // duplicate time refused
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 1.0f)), -1);
    ASSERT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[2].value, 10.0f);  // the original key is untouched
    // Strictly less, since two keys at one time would leave a segment of zero length.
    for (int i = 1; i < curve.length(); ++i) EXPECT_LT(curve[i - 1].time, curve[i].time);
    EXPECT_EQ(curve.keys().size(), 4u);
}

TEST(AnimationCurveTest, ClampsAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(-100.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 6.0f);
    EXPECT_EQ(curve.Evaluate(100.0f), 6.0f);
}

TEST(AnimationCurveTest, LinearCurveIsLinear) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    ASSERT_EQ(curve.length(), 2);
    // The slope is (10 - 0) / (2 - 0) = 5. With both tangents equal to the slope, the cubic
    // between the keys becomes a straight line.
    EXPECT_FLOAT_EQ(curve[0].outTangent, 5.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 5.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, 1e-5f);  // midpoint
    for (float t = 0.0f; t <= 2.0f; t += 0.1f) EXPECT_NEAR(curve.Evaluate(t), 5.0f * t, 1e-4f);
}

TEST(AnimationCurveTest, EaseInOutAndConstant) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f);  // slow start
    EXPECT_GT(ease.Evaluate(0.75f), 0.75f);  // slow end
    // 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep

    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 5.0f, 3.0f);
    // The range runs past both keys, so the held ends are checked along with the segment.
    for (float t = -1.0f; t <= 6.0f; t += 0.5f) EXPECT_FLOAT_EQ(constant.Evaluate(t), 3.0f);
}

TEST(AnimationCurveTest, AutoTangentsAreSmoothAndFlatAtEnds) {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    curve.AddKey(2.0f, 2.0f);
    EXPECT_EQ(curve[0].outTangent, 0.0f);
    EXPECT_EQ(curve[2].inTangent, 0.0f);
    // An inner key takes the average of the slopes on its two sides, here 1 and 1. The first and
    // last keys have a single neighbour and stay flat.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);

    // A peak gets a flat tangent; the curve passes through the keys.
    AnimationCurve peak;
    peak.AddKey(0.0f, 0.0f);
    peak.AddKey(2.0f, 0.0f);
    peak.AddKey(1.0f, 4.0f);  // inserted in the middle: neighbours' auto tangents are recomputed
    // The slopes 4 and -4 cancel out, so the curve does not overshoot the peak.
    EXPECT_FLOAT_EQ(peak[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(1.0f), 4.0f);
    EXPECT_GT(peak.Evaluate(0.5f), 0.0f);
    EXPECT_LT(peak.Evaluate(0.5f), 4.0f);

    // Adding a key to the end recomputes the old last key.
    AnimationCurve grow;
    grow.AddKey(0.0f, 0.0f);
    grow.AddKey(1.0f, 1.0f);
    EXPECT_EQ(grow[1].inTangent, 0.0f);
    grow.AddKey(2.0f, 3.0f);
    // While it was last, this key was flat. Now it has slopes 1 and 2 on its sides, which average
    // to 1.5.
    EXPECT_FLOAT_EQ(grow[1].inTangent, 1.5f);
}

TEST(AnimationCurveTest, ExplicitKeyframesKeepTheirTangents) {
    AnimationCurve curve;
    curve.AddKey(Keyframe(0.0f, 0.0f, 0.0f, 2.0f));
    curve.AddKey(Keyframe(1.0f, 2.0f, 2.0f, 0.0f));
    curve.AddKey(0.5f, 1.0f);
    EXPECT_EQ(curve[0].outTangent, 2.0f);
    EXPECT_EQ(curve[2].inTangent, 2.0f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-5f);
}

TEST(AnimationCurveTest, MoveAndRemoveKeys) {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    curve.AddKey(2.0f, 2.0f);
    // Move the first key past the others: it is re-sorted.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 5.0f)), 2);
    // The other two keys each move down one place, so an index taken before a MoveKey may point at
    // another key afterwards.
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_EQ(curve[0].time, 1.0f);
    // Moving onto an occupied time keeps the old time.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1.0f, 7.0f)), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    // The time is refused but the new value is still taken, and the returned index stays valid.
    EXPECT_EQ(curve[2].value, 7.0f);
    EXPECT_EQ(curve.MoveKey(10, Keyframe(1.0f, 7.0f)), -1);

    // Removes the key at time 1 and leaves those at 2 and 3.
    curve.RemoveKey(0);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
    curve.RemoveKey(5);  // ignored
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.length(), 2);
    curve.ClearKeys();
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurveTest, CopyableAndConstructedFromKeys) {
    // The keys come in unsorted. Of the two at time 2 the first one given wins, so the value is 4
    // and not 9.
    AnimationCurve a({Keyframe(2.0f, 4.0f), Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(2.0f, 9.0f)});
    ASSERT_EQ(a.length(), 2);  // sorted, duplicate time dropped
    EXPECT_EQ(a[0].time, 0.0f);
    EXPECT_EQ(a[1].value, 4.0f);
    AnimationCurve b = a;
    // A copy has its own keys: adding to b leaves a at two. The assignment below then replaces all
    // of a's keys.
    b.AddKey(1.0f, 100.0f);
    EXPECT_EQ(a.length(), 2);
    EXPECT_EQ(b.length(), 3);
    a = b;
    EXPECT_EQ(a.length(), 3);
    EXPECT_EQ(a.Evaluate(1.0f), 100.0f);
}

TEST(AnimationCurveTest, SteppedSegmentWithInfiniteTangent) {
    AnimationCurve curve;
    // An infinite outgoing tangent makes a step: the segment holds 1 until the next key's time and
    // is 5 from there on. It needs handling apart, as infinity put through the cubic would not
    // give a usable number.
    curve.AddKey(Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity));
    curve.AddKey(Keyframe(1.0f, 5.0f, 0.0f, 0.0f));
    EXPECT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, SmoothTangents) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 2), Keyframe(2, 2)});
    // The slopes beside key 1 are 2 and 0, and both of its tangents become their mean, 1.
    curve.SmoothTangents(1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.0f);
}

}  // namespace
}  // namespace engine
