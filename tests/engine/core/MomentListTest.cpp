/*
 * Covers which behaviours run in each frame moment, in what order, and when cached answers about
 * who is active go stale. Probe writes "name:moment" entries to the Journal, and the ordering
 * tests compare the whole journal with an expected list. The journal is shared between tests, so
 * the fixture empties it before each one. FrameMomentsOf is checked by type alone, without any
 * objects.
 */
#include "Recorder.h"

#include "engine/core/Lifetime.h"
#include "engine/core/World.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

struct FrameOnly : Behaviour {
    void OnFrame() override {}
};
// Split from InheritsLate to show that an override in a base class counts for a class that adds
// nothing itself.
struct LateBase : Behaviour {
    void OnLateFrame() override {}
};
struct InheritsLate : LateBase {};
struct StepAndFrame : Behaviour {
    void OnPhysicsStep() override {}
    void OnFrame() override {}
};

TEST(FrameMomentsTest, AClassHasExactlyTheMomentsItOverrides) {
    // Pairs the computed bits with the expected ones; the text names the failing row.
    struct Case {
        uint8_t actual;
        uint8_t expected;
        const char* what;
    };
    const Case cases[] = {
        {Behaviour::FrameMomentsOf<Behaviour>(), 0, "none"},
        {Behaviour::FrameMomentsOf<FrameOnly>(), Behaviour::kFrameMoment, "one moment"},
        {Behaviour::FrameMomentsOf<InheritsLate>(), Behaviour::kLateFrameMoment, "inherited from a base"},
        {Behaviour::FrameMomentsOf<StepAndFrame>(), Behaviour::kPhysicsStepMoment | Behaviour::kFrameMoment, "two"},
        {Behaviour::FrameMomentsOf<Probe>(), Behaviour::kAllFrameMoments, "all three"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

class MomentListTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::testing::TestEngine engine;
};

// Behaviours attached early but created late (their object activated afterwards) still run in
// attach order within their execution order; one destroyed during a moment is skipped at once.
TEST_F(MomentListTest, MomentsRunInOrderAndAttachOrderWhateverTheCreationOrder) {
    auto* dormant = GameObject::Create("dormant");
    dormant->SetActive(false);
    // Attached first but not created, because its object is inactive. The attach position is fixed
    // now, which later puts b0 ahead of c0.
    dormant->AddComponent<Probe>("b0", 0);
    auto* live = GameObject::Create("live");
    live->AddComponent<Probe>("c0", 0);
    live->AddComponent<Probe>("a-5", -5);
    // Overrides OnFrame without recording anything, so the list has a member that takes no part in
    // the physics or late moments.
    live->AddComponent<FrameOnly>();
    live->AddComponent<Probe>("d7", 7);
    engine.StepFrame();
    dormant->SetActive(true);
    struct Killer : Probe {
        using Probe::Probe;
        // A Ref rather than a raw pointer: it reads as none once the victim is destroyed, so a
        // later frame does not destroy it twice.
        Ref<Behaviour> victim;
        void OnFrame() override {
            // Records the frame before destroying, which is why "k0:frame" comes ahead of
            // "b0:disable" in the journal.
            Probe::OnFrame();
            if (Behaviour* v = victim.Get()) DestroyImmediate(v);
        }
    };
    auto* killer = live->AddComponent<Killer>("k0", 0);
    killer->victim = dormant->GetComponent<Probe>();
    // Drops the creation entries and those of the first frame, leaving just the frame under test.
    Journal().clear();
    // Only b0 and k0 get a first-frame entry, as the others had theirs in the previous frame. b0
    // still reaches its physics and frame moments and is missing from the late ones.
    engine.StepFrame();
    // b0, created last but one, was attached first of order 0; k0 destroys it after its frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b0:first", "k0:first", "a-5:physics", "b0:physics", "c0:physics",
                                                   "k0:physics", "d7:physics", "a-5:frame", "b0:frame", "c0:frame",
                                                   "k0:frame", "b0:disable", "b0:destroy", "d7:frame", "a-5:late",
                                                   "c0:late", "k0:late", "d7:late"}));
}

TEST_F(MomentListTest, ABehaviourDestroyedByAnEarlierOneInTheSameMomentIsNotCalled) {
    auto* go = GameObject::Create("go");
    struct Killer : Probe {
        using Probe::Probe;
        Ref<Behaviour> victim;
        void OnFrame() override {
            if (Behaviour* v = victim.Get()) DestroyImmediate(v);
        }
    };
    // Order -1 puts the killer ahead of the victim at 0, so the victim dies before its own turn in
    // the frame moment.
    auto* killer = go->AddComponent<Killer>("k", -1);
    // Keeps the killer's physics and late entries out of the journal; its first-frame entry is
    // still written.
    killer->recordFrames = false;
    auto* victim = go->AddComponent<Probe>("v", 0);
    killer->victim = victim;
    engine.StepFrame();
    // The victim has its first frame and physics step, then goes straight to disable and destroy,
    // with no "v:frame" entry.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"k:create", "k:enable", "v:create", "v:enable", "k:first", "v:first",
                                                   "v:physics", "v:disable", "v:destroy"}));
}

// Every change that can alter whether a live behaviour is active and enabled moves the count that
// cached answers are checked against. Destruction does not (a cache holds handles, which read as
// none once the behaviour goes), nor does moving an object.
TEST_F(MomentListTest, ActivationCountMovesWithEveryChangeOfWhoRuns) {
    // One change and whether it should move the count. The function gets the parent, the child and
    // the child's probe, and uses what it needs.
    struct Case {
        const char* what;
        std::function<void(GameObject* parent, GameObject* child, Probe* probe)> change;
        bool moves;
    };
    const Case cases[] = {
        {"deactivate the object", [](GameObject*, GameObject* c, Probe*) { c->SetActive(false); }, true},
        {"deactivate the parent", [](GameObject* p, GameObject*, Probe*) { p->SetActive(false); }, true},
        {"activate an inactive object",
         [](GameObject*, GameObject* c, Probe*) {
             // The object ends as it began, yet the count must move: an answer cached between the
             // two calls would be stale.
             c->SetActive(false);
             c->SetActive(true);
         },
         true},
        {"reparent to the root", [](GameObject*, GameObject* c, Probe*) { c->transform()->SetParent(nullptr); }, true},
        {"reparent under another", [](GameObject*, GameObject* c, Probe*) {
             c->transform()->SetParent(GameObject::Create("other")->transform());
         },
         true},
        {"disable the component", [](GameObject*, GameObject*, Probe* b) { b->set_enabled(false); }, true},
        {"destroy the component now", [](GameObject*, GameObject*, Probe* b) { DestroyImmediate(b); }, false},
        {"destroy the object now", [](GameObject*, GameObject* c, Probe*) { DestroyImmediate(c); }, false},
        {"move the object", [](GameObject*, GameObject* c, Probe*) { c->transform()->set_position({1, 2, 3}); }, false},
        {"set an enabled component enabled", [](GameObject*, GameObject*, Probe* b) { b->set_enabled(true); }, false},
        {"set an active object active", [](GameObject*, GameObject* c, Probe*) { c->SetActive(true); }, false},
    };
    for (const Case& c : cases) {
        // Fresh objects for each row, so what one change leaves behind cannot affect the next.
        auto* parent = GameObject::Create("parent");
        auto* child = GameObject::Create("child");
        child->transform()->SetParent(parent->transform());
        auto* probe = child->AddComponent<Probe>("p");
        // Read after the setup, because building the objects can move the count too.
        const uint64_t before = World::Get().activationChanges();
        c.change(parent, child, probe);
        // Only a difference is checked, not its size, so a change may raise the count by more than
        // one.
        EXPECT_EQ(World::Get().activationChanges() != before, c.moves) << c.what;
        // Takes the child along where it is still attached. A child moved elsewhere by its row
        // stays alive, which later rows do not notice.
        DestroyImmediate(parent);
    }
}

}  // namespace
