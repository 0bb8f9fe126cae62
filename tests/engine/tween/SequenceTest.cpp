/*
 * Exercises sequences by stepping the fixture's engine a counted number of frames and comparing
 * plain floats with the values their place on the timeline implies. Linear builds the child
 * tweens, while Mark and Record supply callbacks that log when or in what order they ran. The
 * tests cover layout, ownership of nested tweens, loops, rewinding, early completion and what
 * happens when a target or the sequence itself goes away during play. Steps are set up before the
 * first frame, since a started sequence refuses changes.
 */
#include "TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace tween_test {
namespace {

// Frames of 0.02 s; each float tween is linear so values read as times.
class SequenceTiming : public TweenFixture {
protected:
    float x = 0, y = 0, z = 0;
    // Pairs each name with the engine time of the call, which the fixture's calls list does not
    // keep.
    std::vector<std::pair<std::string, double>> moments;

    // Both lambdas hold the target by reference, so the variable must outlive the tween. The start
    // value is not passed in: the tween reads it through the getter.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Mark(std::string name) {
        return [this, name] { moments.emplace_back(name, Time::time()); };
    }
};

TEST_F(SequenceTiming, AppendJoinInsertIntervalsAndCallbacks) {
    Sequence sequence = Tweens::CreateSequence();
    sequence
        .Append(Linear(x, 1, 1))                 // 0 .. 1
        .Join(Linear(y, 1, 0.5f))                // 0 .. 0.5
        .AppendInterval(0.5f)                    // 1 .. 1.5
        .AppendCallback(Mark("after interval"))  // 1.5
        .Append(Linear(x, 3, 1))                 // 1.5 .. 2.5, starting from where x is then
        .Insert(0.2f, Linear(z, 1, 0.2f))        // 0.2 .. 0.4
        .InsertCallback(0.3f, Mark("inserted"))
        .PrependInterval(0.1f);  // everything 0.1 later
    sequence.OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.6f);

    // The prepended 0.1 puts the steps at 0.3 of their own timeline: x is 0.3 of 1 s, y is 0.3 /
    // 0.5 = 0.6, and z is (0.3 - 0.2) / 0.2 = 0.5.
    engine.StepFrames(20);  // 0.4
    EXPECT_NEAR(x, 0.3f, 1e-3f);
    EXPECT_NEAR(y, 0.6f, 1e-3f);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
    engine.StepFrames(30);  // 1.0
    EXPECT_NEAR(x, 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(z, 1);
    engine.StepFrames(30);  // 1.6: the interval is over, the second x tween has just started
    EXPECT_NEAR(x, 1, 1e-3f);
    // The second x tween is 0.5 s into its 1 s, halfway from 1 to 3.
    engine.StepFrames(25);  // 2.1
    EXPECT_NEAR(x, 2, 1e-3f);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(x, 3);
    ASSERT_EQ(moments.size(), 3u);
    EXPECT_EQ(moments[0].first, "inserted");
    // A callback runs in the first frame that reaches its position, so it can be up to 0.02 s
    // late; the extra 0.001 absorbs rounding. Position 0.3 plus the prepended 0.1 gives 0.4.
    EXPECT_NEAR(moments[0].second, 0.4, 0.021);  // within a frame
    EXPECT_EQ(moments[1].first, "after interval");
    EXPECT_NEAR(moments[1].second, 1.6, 0.021);  // within a frame
    EXPECT_EQ(moments[2].first, "complete");
    EXPECT_NEAR(moments[2].second, 2.6, 0.021);  // within a frame
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, PrependPutsATweenFirst) {
    Sequence sequence = Tweens::CreateSequence();
    // Prepend moves x back by y's 0.5 s, so x is still at 0 when y finishes.
    sequence.Append(Linear(x, 1, 0.5f)).Prepend(Linear(y, 1, 0.5f));
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_NEAR(x, 0, 1e-3f);
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTiming, NestedDelaysAndTheFloatingTextShape) {
    // Show (0.3 s) appended, a rise (1 s) inserted at 0, a fade (1 s) appended: 2 s in all.
    Sequence sequence = Tweens::CreateSequence();
    // The inserted rise outlasts the 0.3 s show and moves the sequence's end to 1 s. The fade is
    // appended at that end, not behind the show, hence 1 + 1 = 2.
    sequence.Append(Linear(x, 1, 0.3f)).Insert(0, Linear(y, 1, 1)).Append(Linear(z, 1, 1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    // A nested tween's delay is part of its place in the sequence.
    Sequence delayed = Tweens::CreateSequence();
    float w = 0;
    // 0.5 s of delay plus 0.5 s of tween gives a duration of 1; w has not moved at 0.5 s.
    delayed.Insert(0, Linear(w, 1, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(delayed.Duration(), 1);
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(w, 0);
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(w, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
}

TEST_F(SequenceTiming, NestedTweensBelongToTheSequence) {
    Tween inner = Linear(x, 1, 1).SetUpdate(true);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(inner).SetDelay(0.5f);
    inner.Kill();  // controls of a nested tween do nothing
    inner.Complete();
    // If the child kept its unscaled setting, x would move during these 30 frames. Afterwards 40
    // frames give 0.8 s of scaled time, of which the sequence's delay takes 0.5, leaving x at 0.3.
    Time::set_timeScale(0);  // the nested tween's own unscaled setting is ignored
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(x, 0);
    Time::set_timeScale(1);
    engine.StepFrames(40);
    EXPECT_NEAR(x, 0.3f, 1e-3f);
    EXPECT_TRUE(inner.IsActive());
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTiming, ChangesAfterTheStartAreRefused) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 1));
    engine.StepFrame();
    // The refused Append leaves late independent: the sequence's duration stays 1 and y still
    // advances.
    Tween late = Linear(y, 1, 1);
    sequence.Append(late);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "cannot change once it has started"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    engine.StepFrames(10);
    EXPECT_GT(y, 0);  // still a tween of its own
}

TEST_F(SequenceTiming, RestartLoopsRewindChildrenAndRecallCallbacks) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Record("begin")).Append(Linear(x, 1, 0.5f)).Append(Linear(x, 2, 0.5f));
    sequence.SetLoops(2, LoopType::Restart).OnStepComplete(Record("loop"));
    // 1.1 s in all. The first child is rewound to 0 and runs again, so 0.1 of its 0.5 s gives 0.2.
    engine.StepFrames(55);  // 0.1 s into the second loop
    EXPECT_NEAR(x, 0.2f, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "loop", "begin"}));
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_EQ(Count("loop"), 2);
}

TEST_F(SequenceTiming, YoyoComesBackThroughTheSameSteps) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 0.5f)).AppendCallback(Record("middle")).Append(Linear(y, 1, 0.5f));
    sequence.SetLoops(2, LoopType::Yoyo);
    // 1.2 s is 0.2 s back from the end at 1 s, so position 0.8: y is 0.3 / 0.5 = 0.6, and x has
    // not yet been reached on the way back.
    engine.StepFrames(60);  // 0.2 s into the way back
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_NEAR(y, 0.6f, 1e-3f);
    engine.StepFrames(45);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(Count("middle"), 2);  // crossed both ways
}

TEST_F(SequenceTiming, RewindRestoresTheEarliestValueOfAProperty) {
    x = 5;
    Sequence sequence = Tweens::CreateSequence();
    // Both children write x, starting from 5 and from 6. Rewinding has to leave the first child's
    // start in place, not the second's. Auto-kill is off so that the handle still works after
    // Complete.
    sequence.Append(Linear(x, 6, 0.5f)).Append(Linear(x, 10, 0.5f)).SetAutoKill(false);
    sequence.Complete();
    EXPECT_FLOAT_EQ(x, 10);
    sequence.Rewind();
    EXPECT_FLOAT_EQ(x, 5);
    sequence.Restart();
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(x, 6);
}

TEST_F(SequenceTiming, CompleteAndKillCompletingRunEverything) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 1)).AppendCallback(Record("callback")).Append(Linear(y, 1, 1));
    engine.StepFrames(5);
    // Only 0.1 s has played, so the end values and the callback must come from completing before
    // the kill.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(Count("callback"), 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, SequencesNestAndRelativeTweensStartWhenReached) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(Linear(x, 1, 0.5f).SetRelative()).Append(Linear(x, 1, 0.5f).SetRelative());
    Sequence outer = Tweens::CreateSequence();
    outer.AppendInterval(0.2f).Append(inner).SetUpdate(TweenUpdateType::Late);
    // Set after building: the relative tweens take their start when they are reached, so they run
    // 2 to 3 and then 3 to 4. At 0.3 s into the inner sequence x is 2 + 0.3 / 0.5 = 2.6.
    x = 2;
    engine.StepFrames(25);  // 0.3 s into the inner sequence
    EXPECT_NEAR(x, 2.6f, 1e-3f);
    engine.StepFrames(40);
    EXPECT_FLOAT_EQ(x, 4);
}

TEST_F(SequenceTiming, ANestedTweenOfADestroyedTargetIsSkipped) {
    GameObject* go = GameObject::Create("gone");
    Sequence sequence = Tweens::CreateSequence();
    // The joined x tween shows that the sequence plays on to its end without the destroyed
    // object's child.
    sequence.Append(TweenShortcuts::LocalMoveX(go->transform(), 5, 0.5f)).Join(Linear(x, 1, 1));
    engine.StepFrames(5);
    Destroy(go);
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, ACallbackMayKillItsSequence) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 0.2f))
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Record("after"))
        .Append(Linear(y, 1, 0.2f));
    engine.StepFrames(20);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace tween_test
