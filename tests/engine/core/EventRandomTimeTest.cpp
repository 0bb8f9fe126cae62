/*
 * Checks callback dispatch, the seeded random generator and frame timing against exact results.
 * The event and time tests each build a TestEngine before touching objects or the clock. The
 * random tests build none: the generator is reached through static calls, so they call InitState
 * before drawing to make the draws repeatable.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TEST(EventTest, CallsInOrderOverACopyAndDropsDeadOwners) {
    engine::testing::TestEngine engine;
    Event<int> event;
    std::vector<std::string> log;
    auto* owner = GameObject::Create("owner");
    event.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    Event<int>::Token late = 0;
    event.Subscribe(owner, [&](int v) {
        log.push_back("owned" + std::to_string(v));
        // Added during dispatch: not called in this dispatch.
        late = event.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
    });
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "owned1"}));

    log.clear();
    // The owned callback stored this token during the first Invoke. Without the removal the second
    // Invoke would also log "late2", and Count would be 2.
    event.Unsubscribe(late);
    DestroyImmediate(owner);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
    EXPECT_EQ(event.Count(), 1);
}

TEST(EventTest, AnOwnerDestroyedByAnEarlierCallbackIsSkipped) {
    engine::testing::TestEngine engine;
    Event<> event;
    auto* owner = GameObject::Create("owner");
    int calls = 0;
    // Subscribed first so that it runs first: the owner dies between two callbacks of one Invoke.
    event.Subscribe([&] { DestroyImmediate(owner); });
    event.Subscribe(owner, [&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST(RandomTest, RangesAndSeedContinuation) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The upper bound is exclusive, so the draws can only be 0 to 4; 2000 of them from a fixed
    // seed must hit all five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(7, 2), 7);
    // The width here is 4294967295, which does not fit in an int, so a plain int subtraction
    // inside Range would overflow.
    int extreme = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(extreme, std::numeric_limits<int>::max());

    // Re-seeding with the readable seed continues the sequence rather than repeating it.
    Random::InitState(7);
    int a = Random::Range(0, 1 << 30);
    // The seed has to be read between the two draws: it holds the state after a, so seeding with
    // it yields b next.
    int readSeed = Random::seed();
    int b = Random::Range(0, 1 << 30);
    Random::InitState(readSeed);
    EXPECT_EQ(Random::Range(0, 1 << 30), b);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
    EXPECT_NE(a, b);
}

TEST(RandomTest, UnitShapes) {
    Random::InitState(1);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(TimeTest, DeltaIsCappedAndScaled) {
    engine::testing::TestEngine engine;
    engine.StepFrame(1.0f);
    // The one-second step is capped at a third of a second, while the unscaled delta keeps the
    // full second.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::set_timeScale(0.5f);
    engine.StepFrame(0.1f);
    // 0.1 is below the cap, so only the scale applies: 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    Time::set_timeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "a negative scale is refused";
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(TimeTest, FixedStepsFollowScaledTimeAndStopAtZeroScale) {
    engine::testing::TestEngine engine;
    struct Counter : Behaviour {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    engine.StepFrame(0.02f);  // first frame: OnFirstFrame, one step
    engine.StepFrames(9);
    EXPECT_EQ(counter->steps, 10);
    Time::set_timeScale(0);
    engine.StepFrames(10);
    EXPECT_EQ(counter->steps, 10);
    Time::set_timeScale(2);
    // Ten frames of 0.02 s gave ten steps. At scale 2 each frame brings 0.04 s, so five frames add
    // another ten.
    engine.StepFrames(5);
    EXPECT_EQ(counter->steps, 20);
}

}  // namespace
