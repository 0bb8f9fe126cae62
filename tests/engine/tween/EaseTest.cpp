#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

struct EaseRow {
    Ease ease;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Penner's formulas (overshoot 1.70158, elastic amplitude 1.70158 and default period), worked
// out independently of the engine.
const std::vector<EaseRow> kPennerTable = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524272f, -0.05288374f, -0.1223789f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.7008444f, 0.9783663f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.02579667f, 0.5f, 1.001858f, 1.0f}},
    {Ease::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

TEST(EaseTable, MatchesPennerFormulasAtSamplePoints) {
    const std::array<float, 5> times = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseRow& row : kPennerTable) {
        for (size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(EvaluateEase(row.ease, times[i]), row.expected[i], 2e-6f)
                << "ease " << static_cast<int>(row.ease) << " at t = " << times[i];
        }
    }
}

TEST(EaseTable, ParametersAndOutOfRangeTimes) {
    // Unset is the default ease, out-quad.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.25f), 0.4375f);
    // A larger overshoot dips further below zero; none turns the back ease into a cubic.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.25f, 3.0f), EvaluateEase(Ease::InBack, 0.25f));
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Elastic amplitude below 1 counts as 1; an explicit period changes the wave.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.3f, 0.2f), EvaluateEase(Ease::OutElastic, 0.3f, 1.0f));
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.7f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f, 1.7f));
    // A negative period (authored for a pop-in) still starts at 0 and ends at 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.0f, 1.7f, -0.3f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 1.0f, 1.7f, -0.3f), 1.0f);
    // Times outside 0..1 clamp.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 2.0f), 1.0f);
}

TEST(EaseTable, FlashesCountLegsAndEndOnTheLastLeg) {
    // One flash is a plain ramp.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 0.25f, 1.0f), 0.25f);
    // Two flashes go up and back down: the peak in the middle, the end at 0.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 0.25f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 0.5f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 1.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 1.0f, 3.0f), 1.0f);
    // The in and out forms shape each leg.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InFlash, 0.25f, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutFlash, 0.25f, 2.0f), 0.75f);
    // A positive period weakens later flashes towards the final value.
    EXPECT_LT(EvaluateEase(Ease::Flash, 0.5f, 2.0f, 0.5f), 1.0f);
}

TEST(EaseTable, CurveIsReadOverNormalisedTime) {
    AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 2, 0, 0)});
    EXPECT_FLOAT_EQ(EvaluateEase(curve, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(curve, 3.0f), 2.0f);
    EXPECT_NEAR(EvaluateEase(curve, 0.5f), 1.0f, 1e-6f);
}

}  // namespace
