/*
 * Destroys objects, behaviours and routine hosts at different moments and checks that what is left
 * keeps its order and goes on running. The tests mix Destroy, which waits until the end of the
 * frame, with DestroyImmediate, which acts at once, then compare root names, the journal written
 * by Probe components or counters raised by routines. The journal is shared, so the test that
 * reads it clears it first.
 */
#include "Recorder.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(root->name);
    return names;
}

std::vector<GameObject*> MakeRoots(int count) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < count; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
    return roots;
}

// Roots leave gaps that are closed later; what scenes show must never see them.
TEST(RootListTest, DestroyingRootsKeepsTheOrderAndSiblingIndicesOfTheRest) {
    engine::testing::TestEngine engine;
    std::vector<GameObject*> roots = MakeRoots(6);
    Destroy(roots[1]);
    DestroyImmediate(roots[3]);
    // r1 is still counted here because its destroy is deferred, so 6 roots minus r3 gives 5.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 5) << "an immediate destroy leaves at once";
    engine.StepFrame();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r0", "r2", "r4", "r5"}));
    EXPECT_EQ(roots[4]->transform()->GetSiblingIndex(), 2);

    // r5 moves to the front, and r2 leaves the root list when it gets a parent, which gives r5,
    // r0, r4.
    roots[5]->transform()->SetSiblingIndex(0);
    roots[2]->transform()->SetParent(roots[0]->transform());
    GameObject::Create("late");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r5", "r0", "r4", "late"}));
    roots[2]->transform()->SetParent(nullptr);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r5", "r0", "r4", "late", "r2"})) << "a root again joins at the end";
    EXPECT_EQ(roots[2]->transform()->GetSiblingIndex(), 4);
}

TEST(RootListTest, ManyGapsAreClosedWithoutLosingOrder) {
    engine::testing::TestEngine engine;
    std::vector<GameObject*> roots = MakeRoots(300);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        // One root in three survives, 100 in all, so r297 ends at index 297 / 3 = 99 and the 50
        // new ones bring the count to 150.
        if (i % 3 == 0) expected.push_back(roots[static_cast<size_t>(i)]->name);
        else DestroyImmediate(roots[static_cast<size_t>(i)]);
    }
    // Creating after most roots went closes the gaps on the way.
    for (int i = 0; i < 50; ++i) expected.push_back(GameObject::Create("n" + std::to_string(i))->name);
    EXPECT_EQ(RootNames(), expected);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 150);
    EXPECT_EQ(roots[297]->transform()->GetSiblingIndex(), 99);
}

TEST(BehaviourListTest, BehavioursDestroyedBeforeTheirFirstFrameLeaveTheOthersRunning) {
    engine::testing::TestEngine engine;
    Journal().clear();
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i) probes.push_back(GameObject::Create("p")->AddComponent<Probe>("p" + std::to_string(i)));
    for (Probe* p : probes) p->recordFrames = false;
    probes[4]->recordFrames = true;
    DestroyImmediate(probes[1]->gameObject());
    Destroy(probes[3]);
    probes[0]->recordFrames = true;
    // Drops what was written during setup, so the list starts with the first frame. p3 is only
    // marked for destruction, yet gets no first call; its disable and destroy come at the end of
    // that frame. p2 logs only its first call because its recordFrames is off.
    Journal().clear();
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p0:first", "p2:first", "p4:first", "p0:physics", "p4:physics",
                                                   "p0:frame", "p4:frame", "p0:late", "p4:late", "p3:disable",
                                                   "p3:destroy", "p0:physics", "p4:physics", "p0:frame", "p4:frame",
                                                   "p0:late", "p4:late"}));
}

Routine Count(int* counter) {
    for (;;) {
        // The count rises before the wait, so a started routine has counted 1 before a frame
        // passes; four frames then give 5.
        ++*counter;
        co_await NextFrame();
    }
}

Routine Parent(int* counter) {
    co_await Count(counter);
}

TEST(RoutineHostTest, DestroyingHostsStopsOnlyTheirOwnRoutines) {
    engine::testing::TestEngine engine;
    int kept = 0, stopped = 0, unhosted = 0;
    auto* keeper = GameObject::Create("keeper")->AddComponent<Probe>("keeper");
    std::vector<Probe*> hosts;
    for (int i = 0; i < 4; ++i) hosts.push_back(GameObject::Create("host")->AddComponent<Probe>("host"));
    keeper->StartRoutine(Count(&kept));
    for (Probe* host : hosts) {
        host->StartRoutine(Count(&stopped));
        host->StartRoutine(Parent(&stopped));  // a child routine runs under the same host
    }
    RoutineHandle free = Routines::Start(Count(&unhosted));
    // Each of the four hosts runs three routines: Count, Parent and the Count that Parent waits
    // for.
    EXPECT_EQ(Routines::RunningCount(), 1 + 4 * 3 + 1);
    Destroy(hosts[0]->gameObject());
    DestroyImmediate(hosts[1]);
    hosts[2]->StopAllRoutines();
    hosts[3]->gameObject()->SetActive(false);
    EXPECT_EQ(Routines::RunningCount(), 1 + 3 + 1) << "the deferred destroy stops its routines at the end of the frame";
    engine.StepFrame();
    EXPECT_EQ(Routines::RunningCount(), 2);
    // Taken after the first frame, by which time the deferred destroy has stopped the last host's
    // routines.
    int before = stopped;
    engine.StepFrames(3);
    EXPECT_EQ(stopped, before);
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(unhosted, 5);
    EXPECT_TRUE(Routines::IsRunning(free));
}

}  // namespace
