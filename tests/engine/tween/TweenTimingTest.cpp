/*
 * Steps tweens through a simulated clock and compares the value, the state and the order of
 * callbacks at chosen moments. Fifty frames make one second, so frame counts in the tests convert
 * directly into tween progress. Most tests animate the fixture's value and record callback names
 * in its calls list, so a test with several phases has to allow for what the earlier ones left
 * there. Tests that change the static time scale set it back to 1 before they end.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace tween_test {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndCompletionKills) {
    Tween tween = FloatTo(10, 1).OnComplete(Record("complete")).OnKill(Record("kill"));
    engine.StepFrames(25);
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the way, where linear would give 5.
    EXPECT_NEAR(value, 7.5f, 1e-3f);  // out-quad at half time
    EXPECT_TRUE(tween.IsPlaying());
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    // Further frames must not repeat the callbacks of a tween that has already been killed.
    engine.StepFrames(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTiming, DelayWaitsAndStartValueIsReadAfterIt) {
    Tween tween = FloatTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Record("start"));
    engine.StepFrames(10);
    value = 4;  // changed during the delay: the tween starts from here
    // 10 + 14 frames are 0.48 s, just short of the 0.5 s delay, so the value written by hand is
    // still untouched.
    engine.StepFrames(14);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_TRUE(calls.empty());
    engine.StepFrames(26);
    // One second in, the tween itself has run 0.5 s: halfway from 4 to 10 is 7. Elapsed leaves the
    // delay out.
    EXPECT_NEAR(value, 7, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
}

// One row of the loop table. The end value depends on parity for Yoyo, which finishes at 0 after
// two loops and at 10 after three, while Incremental adds the whole distance each time and reaches
// 30. The step count equals the number of loops, so the last loop reports a step as well.
struct LoopCase {
    LoopType type;
    int loops;
    float midSecondLoop;  // value 1.5 s in, linear 0 -> 10 over 1 s
    float end;
    int stepCompletes;
};

TEST_F(TweenTiming, LoopTypes) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 5, 10, 2},
        {LoopType::Yoyo, 2, 5, 0, 2},
        {LoopType::Yoyo, 3, 5, 10, 3},
        {LoopType::Incremental, 3, 15, 30, 3},
    };
    for (const LoopCase& c : cases) {
        // The value and the call list belong to the fixture and carry over between rows; without
        // the reset a row would start from the previous end value and count its steps too.
        value = 0;
        calls.clear();
        Tween tween = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete(Record("step"));
        engine.StepFrames(75);
        EXPECT_NEAR(value, c.midSecondLoop, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(tween.CompletedLoops(), 1);
        // Four more seconds outlast even the three-loop rows, so the end state is checked well
        // after completion.
        engine.StepFrames(200);
        EXPECT_NEAR(value, c.end, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(Count("step"), c.stepCompletes);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTiming, YoyoPlaysTheEaseBackwardsInTime) {
    FloatTo(10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    engine.StepFrames(60);  // 0.2 s into the way back: the forward curve at 0.8
    // Curve time 0.8 gives 0.8^2 * 10 = 6.4. Easing the way back as a fresh in-quad would give 10
    // - 0.2^2 * 10 = 9.6 instead.
    EXPECT_NEAR(value, 6.4f, 1e-3f);
}

TEST_F(TweenTiming, InfiniteLoopsNeverCompleteAndIgnoreComplete) {
    Tween tween = FloatTo(1, 0.1f).SetLoops(-1).OnComplete(Record("complete"));
    // Ten seconds at 0.1 s a loop make the 100 completed loops expected below. Complete has no
    // last loop to jump to, so the tween keeps playing.
    engine.StepFrames(500);
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 100);
    EXPECT_TRUE(std::isinf(tween.Duration()));
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenTiming, KillWithAndWithoutCompletion) {
    Tween plain = FloatTo(10, 1).OnComplete(Record("complete")).OnKill(Record("kill"));
    engine.StepFrames(10);
    const float midway = value;
    // A plain kill leaves the value where it was and reports only the kill, not a completion.
    plain.Kill();
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(value, midway);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));

    calls.clear();
    // This tween starts from the midway value left above. Kill(true) writes the end value first,
    // then reports complete before kill.
    Tween completing = FloatTo(-5, 1).OnComplete(Record("complete")).OnKill(Record("kill"));
    engine.StepFrames(10);
    completing.Kill(true);
    EXPECT_FLOAT_EQ(value, -5);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(completing.IsActive());
}

TEST_F(TweenTiming, UnscaledTweensRunUnderTimeScaleZero) {
    float scaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time. The one above keeps the default and stays
    // at 0 while the time scale is 0.
    FloatTo(1, 0.5f).SetUpdate(true).OnComplete(Record("complete"));
    Time::set_timeScale(0);
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Count("complete"), 1);
    Time::set_timeScale(1);
}

TEST_F(TweenTiming, SpeedBasedDurationFollowsTheDistance) {
    value = 2;
    Tween tween = FloatTo(12, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5 per second
    // The duration is read after one frame has run. That frame counts towards the total, so the
    // next 49 complete the first second: 2 + 5 = 7.
    engine.StepFrame();
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    engine.StepFrames(49);
    EXPECT_NEAR(value, 7, 1e-3f);
    engine.StepFrames(50);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 12);
}

TEST_F(TweenTiming, RelativeAndFrom) {
    value = 3;
    // Relative makes the 2 an offset: 3 + 2 = 5. The next two tweens start from that 5.
    FloatTo(2, 1).SetRelative();
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(value, 5);

    // From swaps the ends: the value jumps to 20 and runs back to the 5 it had. With true the
    // argument is an offset, so the jump below goes to 5 + 1 = 6.
    FloatTo(20, 1).From();
    EXPECT_FLOAT_EQ(value, 20);  // shown at once
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(value, 5);

    FloatTo(1, 1).From(true);
    EXPECT_FLOAT_EQ(value, 6);
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTiming, PauseRewindRestartGotoAndBackwards) {
    // Auto-kill must be off, because the same handle is played again after it has completed.
    Tween tween = FloatTo(10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnRewind(Record("rewind"));
    engine.StepFrames(25);
    tween.Pause();
    engine.StepFrames(10);
    EXPECT_NEAR(value, 5, 1e-3f);

    // Goto moves the position but does not resume a paused tween.
    tween.Goto(0.8f);
    EXPECT_NEAR(value, 8, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());

    tween.PlayBackwards();
    // From 0.8 s the way back takes exactly 40 frames. Arriving at the start stops the tween and
    // reports the rewind, just as an explicit Rewind does below.
    engine.StepFrames(40);
    EXPECT_NEAR(value, 0, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Count("rewind"), 1);

    tween.PlayForward();
    engine.StepFrames(60);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());  // auto-kill off
    EXPECT_FLOAT_EQ(value, 10);

    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(Count("rewind"), 2);
    tween.Restart();
    engine.StepFrames(25);
    EXPECT_NEAR(value, 5, 1e-3f);
}

TEST_F(TweenTiming, OnStartAndOnPlayMoments) {
    Tween tween = FloatTo(10, 1).SetDelay(0.1f).OnStart(Record("start")).OnPlay(Record("play"));
    engine.StepFrames(3);
    EXPECT_TRUE(calls.empty());  // still in the delay
    // The delay is five frames, so the sixth is the first past it. Start comes before play.
    engine.StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play"}));
    tween.Pause();
    // Resuming after a pause reports play again but not start.
    tween.Play();
    engine.StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play", "play"}));
    tween.Restart();
    // Restart runs the delay again, so six frames are needed before the second start.
    engine.StepFrames(6);
    EXPECT_EQ(Count("start"), 2);  // again after a restart, so per-start locks can rearm
}

TEST_F(TweenTiming, ValueTypes) {
    int count = 0;
    Vector3 point;
    Color color = Color::black();
    Quaternion rotation = Quaternion::identity();
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1).SetEase(Ease::Linear);
    Tweens::To<Vector3>([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3(2, 4, -6), 1)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1)
        .SetEase(Ease::Linear);
    Tweens::To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0),
                           1)
        .SetEase(Ease::Linear);
    // Each expected number is the distance times 0.26 from the start: 4 * 0.26 = 1.04, 0.5 * 0.26
    // = 0.13 and 90 * 0.26 = 23.4 degrees. Alpha falls from 1 to 0, which leaves 0.74.
    engine.StepFrames(13);  // 0.26 s
    EXPECT_EQ(count, 3);    // rounded
    EXPECT_NEAR(point.y, 1.04f, 1e-3f);
    EXPECT_NEAR(color.g, 0.13f, 1e-3f);
    EXPECT_NEAR(color.a, 0.74f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), rotation), 23.4f, 0.01f);
}

TEST_F(TweenTiming, SnappingRoundsValues) {
    FloatTo(10, 1).SetEase(Ease::Linear).SetSnapping();
    engine.StepFrames(13);
    // Linear progress gives 2.6, which snapping rounds to 3.
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTiming, CustomCurveEase) {
    FloatTo(10, 1).SetEase(AnimationCurve::Linear(0, 1, 1, 1));  // jumps to the end at once
    engine.StepFrame();
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTiming, ManualUpdateOnlyOnRequest) {
    FloatTo(10, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdateType::Manual);
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(value, 0);
    // Frames do not move a manual tween; the time passed here does, and half of its second gives
    // 5.
    Tweens::ManualUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTiming, DelayedCallIgnoresTimeScaleByDefault) {
    Tweens::DelayedCall(0.1f, Record("called"));
    Tweens::DelayedCall(0.1f, Record("scaled"), false);
    Time::set_timeScale(0);
    // Four frames are 0.08 s, short of the 0.1 s; the fifth fires the unscaled call. The scaled
    // one has not advanced at all and needs five frames of its own once the time scale is back.
    engine.StepFrames(4);
    EXPECT_TRUE(calls.empty());
    engine.StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"called"}));
    Time::set_timeScale(1);
    engine.StepFrames(5);
    EXPECT_EQ(Count("scaled"), 1);
}

TEST_F(TweenTiming, ChangeEndValueSnapsTheStartAndStartsOver) {
    Tween tween = FloatTo(10, 1).SetEase(Ease::Linear);
    engine.StepFrames(25);
    tween.ChangeEndValue(15.0f, true);  // from 5 to 15 again over the whole second
    engine.StepFrames(25);
    EXPECT_NEAR(value, 10, 1e-3f);
    tween.ChangeEndValue(Vector3::one());  // wrong type: warned, nothing changes
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "ChangeEndValue"));
    // The rejected change must not restart the tween either: these frames finish the second half
    // of the run from 5 to 15.
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(value, 15);
}

TEST_F(TweenTiming, VirtualTweensHandOutEachValue) {
    std::vector<int> counts;
    Tweens::Virtual(0, 10, 0.2f, [&](int v) { counts.push_back(v); }).SetEase(Ease::Linear);
    float last = 0;
    Tweens::Virtual(1.0f, 2.0f, 5, [&](float v) { last = v; }).SetId("SlowMotion");
    // 0.24 s outlasts the 0.2 s tween but barely starts the five-second one, which is therefore
    // still there to be killed by its id.
    engine.StepFrames(12);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 10);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // Killing by id while completing hands over the end value.
    EXPECT_EQ(Tweens::Kill("SlowMotion", true), 1);
    EXPECT_FLOAT_EQ(last, 2);
}

}  // namespace
}  // namespace tween_test
