/*
 * Exercises a coroutine host that is created on demand, lives outside the loaded scenes and runs
 * delayed callbacks for its callers. The callbacks count or log into locals, and stepping the
 * engine moves frames and clocks forward by a known amount. A new host needs game data and a game
 * that is not quitting; without a host, requests return an invalid handle and drop the callback.
 */
#include "UtilTestWorld.h"

#include "util/TavikCoroutiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using game::TavikCoroutiner;

namespace {

class TavikCoroutinerTest : public ::testing::Test {
protected:
    utiltest::UtilWorld world;
};

TEST_F(TavikCoroutinerTest, CreatedOnFirstUseAndSurvivesSceneLoads) {
    TavikCoroutiner* host = TavikCoroutiner::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name, "TavikCoroutiner");
    EXPECT_EQ(host->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    int calls = 0;
    // The delay starts before the scene load and ends after it, so the callback arrives only if
    // the host and its routine both survive.
    TavikCoroutiner::WaitDelay(0.5f, false, [&calls] { ++calls; });
    utiltest::UtilWorld::LoadScene("Util/Other");
    world.engine.StepFrames(3);
    EXPECT_EQ(TavikCoroutiner::Instance(), host);
    world.engine.StepSeconds(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TavikCoroutinerTest, WaitFramesCountsEndsOfFrames) {
    int immediate = 0;
    // Counts of zero or less run the callback inside the call itself, before any frame is stepped.
    TavikCoroutiner::WaitFrames(0, [&immediate] { ++immediate; });
    TavikCoroutiner::WaitFrames(-3, [&immediate] { ++immediate; });
    EXPECT_EQ(immediate, 2);

    // Started from a frame moment, as components do.
    struct Starter : engine::Behaviour {
        std::vector<int64_t>* log = nullptr;
        int frames = 0;
        void OnFrame() override {
            // The count doubles as the arming flag: it is cleared after the start, so later frames
            // do not begin another wait.
            if (frames == 0) return;
            // The lambda captures the log pointer by value and so does not depend on the component
            // still existing.
            auto* out = log;
            TavikCoroutiner::WaitFrames(frames, [out] { out->push_back(engine::Time::frameCount()); });
            frames = 0;
        }
    };
    std::vector<int64_t> one, three;
    auto* a = engine::GameObject::Create("a")->AddComponent<Starter>();
    a->log = &one;
    a->frames = 1;
    auto* b = engine::GameObject::Create("b")->AddComponent<Starter>();
    b->log = &three;
    b->frames = 3;
    world.engine.StepFrame();
    const int64_t startFrame = engine::Time::frameCount();
    EXPECT_EQ(one, (std::vector<int64_t>{startFrame}));
    EXPECT_TRUE(three.empty());
    world.engine.StepFrames(2);
    // The end of the starting frame counts as the first, so a wait of 3 finishes at startFrame +
    // 2.
    EXPECT_EQ(three, (std::vector<int64_t>{startFrame + 2}));
    TavikCoroutiner::WaitFrames(2, nullptr);  // an empty callback is allowed
    world.engine.StepFrames(3);
}

TEST_F(TavikCoroutinerTest, DelayAlwaysWaitsAndFollowsTheChosenClock) {
    int zero = 0, scaled = 0, real = 0;
    // Unlike WaitFrames(0), a zero delay does not call back inside the call but on the next frame.
    TavikCoroutiner::WaitDelay(0, false, [&zero] { ++zero; });
    EXPECT_EQ(zero, 0);
    world.engine.StepFrame();
    EXPECT_EQ(zero, 1);

    // At scale 0 the scaled wait makes no progress, so it still needs its full 2 seconds once the
    // scale is back at 1. The scale is global, which is another reason to set it back.
    engine::Time::set_timeScale(0);
    TavikCoroutiner::WaitDelay(2, false, [&scaled] { ++scaled; });
    TavikCoroutiner::WaitDelay(2, true, [&real] { ++real; });
    world.engine.StepSeconds(2.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    engine::Time::set_timeScale(1);
    world.engine.StepSeconds(2.1f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TavikCoroutinerTest, RoutinesOutliveTheComponentThatStartedThem) {
    struct Caller : engine::Behaviour {};
    auto* caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
    int calls = 0;
    TavikCoroutiner::WaitDelay(0.2f, false, [&calls] { ++calls; });
    world.engine.StepFrame();
    engine::Destroy(caller->gameObject());
    world.engine.StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TavikCoroutinerTest, StopAndStopAll) {
    int calls = 0;
    const auto handle = TavikCoroutiner::WaitDelay(0.1f, false, [&calls] { ++calls; });
    TavikCoroutiner::WaitDelay(0.1f, false, [&calls] { calls += 10; });
    TavikCoroutiner::Stop(handle);
    // An empty handle is accepted and cancels nothing. The total of 10 shows that the first wait
    // was stopped and the second was not.
    TavikCoroutiner::Stop(engine::RoutineHandle{});
    world.engine.StepSeconds(0.2f);
    EXPECT_EQ(calls, 10);
    TavikCoroutiner::WaitDelay(0.1f, false, [&calls] { ++calls; });
    TavikCoroutiner::StopAll();
    world.engine.StepSeconds(0.2f);
    EXPECT_EQ(calls, 10);
}

TEST_F(TavikCoroutinerTest, ASecondHostDestroysItselfAndTheCachedOneStays) {
    TavikCoroutiner* host = TavikCoroutiner::Instance();
    auto* second = engine::GameObject::Create("other host");
    second->AddComponent<TavikCoroutiner>();
    world.engine.StepFrame();
    EXPECT_EQ(TavikCoroutiner::Instance(), host);
    // Inactive objects are included in the search, so the second host is really gone and not
    // merely switched off.
    EXPECT_EQ(engine::FindObjectsOfType<TavikCoroutiner>(true).size(), 1u);
}

TEST_F(TavikCoroutinerTest, CachedHostIsKeptWhileQuittingUntilDestroyed) {
    TavikCoroutiner* host = TavikCoroutiner::Instance();
    // Quitting blocks the creation of a host but not the use of an existing one, so the host has
    // to be destroyed before Instance gives null.
    world.gameData->IsQuitting = true;
    EXPECT_EQ(TavikCoroutiner::Instance(), host);
    engine::Destroy(host->gameObject());
    world.engine.StepFrame();
    int calls = 0;
    EXPECT_FALSE(TavikCoroutiner::WaitFrames(0, [&calls] { ++calls; }).IsValid());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TavikCoroutiner::Instance(), nullptr);
}

TEST(TavikCoroutinerNoDataTest, DoesNothingWhileTheGameDataIsMissing) {
    utiltest::UtilWorld world(false);
    int calls = 0;
    EXPECT_EQ(TavikCoroutiner::Instance(), nullptr);
    EXPECT_FALSE(TavikCoroutiner::WaitFrames(0, [&calls] { ++calls; }).IsValid());
    EXPECT_FALSE(TavikCoroutiner::WaitDelay(0, true, [&calls] { ++calls; }).IsValid());
    // There is no host to act on here, and the call must not create one.
    TavikCoroutiner::StopAll();
    world.engine.StepFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::FindObjectsOfType<TavikCoroutiner>(true).empty());
}

}  // namespace
