/*
 * Covers control of tweens from outside: the static Tweens calls that select by id or target, and
 * the life of a handle from creation through kill, slot reuse and engine restart. Most tests
 * create tweens on the fixture's value, step a counted number of frames, then check both the value
 * and IsActive. Waiter adds the coroutine side, where a routine suspends on a tween and records
 * that it resumed.
 */
#include "TweenFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWaits.h"

using namespace engine;

namespace tween_test {
namespace {

using TweenGlobal = TweenFixture;
using TweenLifetime = TweenFixture;

TEST_F(TweenGlobal, KillByIdByTargetAndByBoth) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween a1 = FloatTo(1, 1).SetTarget(a).SetId("move");
    Tween a2 = FloatTo(1, 1).SetTarget(a).SetId("fade");
    Tween b1 = FloatTo(1, 1).SetTarget(b).SetId("move");
    Tween byObjectId = FloatTo(1, 1).SetId(b);
    Tween byInt = FloatTo(1, 1).SetId(7);

    EXPECT_TRUE(Tweens::IsTweening("fade"));
    EXPECT_TRUE(Tweens::IsTweening(b));  // target or object id
    // Target and id must both match, so b1 keeps running although its id is also "move". Kill(b)
    // then ends b1 through its target, which is why the later Kill("move") finds nothing.
    EXPECT_EQ(Tweens::Kill(a, "move"), 1);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_TRUE(a2.IsActive());
    EXPECT_EQ(Tweens::Kill(b), 2);  // its target tween and the tween whose id is b
    EXPECT_FALSE(byObjectId.IsActive());
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("move"), 0);
    EXPECT_EQ(Tweens::Kill(static_cast<const Object*>(nullptr)), 0);  // no target is not "all"
    EXPECT_TRUE(a2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("move"));
    (void)b1;
    (void)byInt;
}

TEST_F(TweenGlobal, FilteredControls) {
    float other = 0;
    // Auto-kill is off so that Rewind and Restart can still find the tween by id after Complete.
    Tween mine = FloatTo(10, 1).SetEase(Ease::Linear).SetId("ui").SetAutoKill(false);
    Tween theirs = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 2)
                       .SetEase(Ease::Linear)
                       .SetId("game");
    engine.StepFrames(10);
    EXPECT_EQ(Tweens::Pause("ui"), 1);
    engine.StepFrames(10);
    // Both read 2 for different reasons: value stopped at 0.2 s of 1 s, while other went on to 0.4
    // s of 2 s.
    EXPECT_NEAR(value, 2, 1e-3f);
    EXPECT_NEAR(other, 2, 1e-3f);
    Tweens::Complete("ui");
    EXPECT_FLOAT_EQ(value, 10);
    Tweens::Rewind("ui");
    EXPECT_FLOAT_EQ(value, 0);
    Tweens::Restart("ui");
    engine.StepFrames(10);
    EXPECT_NEAR(value, 2, 1e-3f);
    Tweens::PlayBackwards("ui");
    // Twice the 0.2 s played forwards, so the tween reaches its start and stays there, still alive
    // for KillAll to count.
    engine.StepFrames(20);
    EXPECT_NEAR(value, 0, 1e-3f);
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_FLOAT_EQ(other, 10);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(theirs.IsActive());
}

TEST_F(TweenGlobal, CapacityGrowsWithAWarning) {
    // Room for two tweens and one sequence. The third tween raises the first limit to 4 and the
    // second sequence raises the other to 2; each kind has its own limit. The empty sequences
    // count as active until the engine steps.
    Tweens::SetCapacity(2, 1);
    for (int i = 0; i < 3; ++i) FloatTo(1, 0.1f);
    Tweens::CreateSequence();
    Tweens::CreateSequence();
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "capacity raised to 4"));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "capacity raised to 2"));
    EXPECT_EQ(Tweens::ActiveCount(), 5);
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenLifetime, DestroyedTargetEndsQuietly) {
    GameObject* go = GameObject::Create("mover");
    Tween move = TweenShortcuts::Move(go->transform(), Vector3(10, 0, 0), 1)
                     .OnUpdate(Record("update"))
                     .OnComplete(Record("complete"))
                     .OnKill(Record("kill"));
    engine.StepFrames(5);
    // Drops the updates of the first five frames so that the log shows only what follows Destroy.
    calls.clear();
    Destroy(go);
    engine.StepFrames(2);
    EXPECT_FALSE(move.IsActive());
    // It steps once more in the frame whose end destroys the object, then ends without callbacks.
    EXPECT_EQ(calls, (std::vector<std::string>{"update"}));
}

TEST_F(TweenLifetime, DeadHandlesDoNothingAndSlotsNeverRevive) {
    Tween first = FloatTo(10, 1);
    first.Kill();
    Tween second = FloatTo(10, 1).SetEase(Ease::Linear);  // takes the freed slot
    first.Kill();
    first.Complete();
    // The setters must not reach second through the shared slot. A delay of 5 s landing there
    // would leave value at 0 instead of 5 after half a second.
    first.SetId("x").SetDelay(5).OnComplete(Record("wrong"));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(first == second);
    engine.StepFrames(25);
    EXPECT_TRUE(second.IsActive());
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_FALSE(Tweens::IsTweening("x"));
}

TEST_F(TweenLifetime, CallbacksMayKillAndCreateTweens) {
    Tween other = FloatTo(100, 10);
    // Declared before the assignment so that the lambda can capture the variable; it is filled in
    // by the time a frame runs the callback.
    Tween self;
    self = FloatTo(1, 0.1f).OnUpdate([&] {
        self.Kill();  // from inside its own callback
        other.Kill(true);
        FloatTo(-1, 0.1f).SetEase(Ease::Linear);
    });
    engine.StepFrame();
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(other.IsActive());
    // Completing other wrote 100 after self's own write. The value still being 100 shows that the
    // new tween has not stepped in this pass.
    EXPECT_FLOAT_EQ(value, 100);
    engine.StepFrames(5);  // the tween made in the callback runs from the next pass
    EXPECT_FLOAT_EQ(value, -1);
}

TEST_F(TweenLifetime, EngineRestartEndsEverythingAndStartsOver) {
    Tween old = FloatTo(10, 1);
    {
        engine::testing::TestEngine next;  // shuts the fixture's engine down
        EXPECT_FALSE(old.IsActive());
        float v = 0;
        Tween fresh = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 0.1f);
        // A handle from the engine that was shut down must not match a tween of the new one.
        EXPECT_FALSE(old == fresh);
        next.StepFrames(5);
        EXPECT_FLOAT_EQ(v, 1);
    }
}

struct Waiter : Behaviour {
    bool resumed = false;
    // The handle is a by-value parameter, so the coroutine keeps its own copy while suspended.
    Routine WaitCompletion(Tween tween) {
        co_await WaitForCompletion(tween);
        resumed = true;
    }
    Routine WaitKill(Tween tween) {
        co_await WaitForKill(tween);
        resumed = true;
    }
};

TEST_F(TweenLifetime, RoutinesWaitForCompletionOrKill) {
    Waiter* completion = GameObject::Create("a")->AddComponent<Waiter>();
    Waiter* kill = GameObject::Create("b")->AddComponent<Waiter>();
    Waiter* killedEarly = GameObject::Create("c")->AddComponent<Waiter>();
    // With auto-kill off this tween completes without being killed, which separates the two waits:
    // completion must resume while kept is still active.
    Tween kept = FloatTo(1, 0.2f).SetAutoKill(false);
    Tween shortTween = FloatTo(1, 0.2f);
    Tween longTween = FloatTo(1, 5);
    completion->StartRoutine(completion->WaitCompletion(kept));
    kill->StartRoutine(kill->WaitKill(shortTween));
    killedEarly->StartRoutine(killedEarly->WaitCompletion(longTween));
    engine.StepFrames(5);
    EXPECT_FALSE(completion->resumed);
    // Killed long before its 5 s are up, so the completion wait must also end on a kill. The other
    // tweens are at 0.1 of 0.2 s here and finish within the next seven frames.
    longTween.Kill();
    engine.StepFrames(7);
    EXPECT_TRUE(completion->resumed);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kill->resumed);
    EXPECT_TRUE(killedEarly->resumed);
}

}  // namespace
}  // namespace tween_test
