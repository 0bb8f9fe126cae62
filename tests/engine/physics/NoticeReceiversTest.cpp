/*
 * Checks which listeners hear a physics notice, and that this stays right while listeners and
 * objects are added, moved, switched off or destroyed. The first test reads the flags worked out
 * from a class's overrides and simulates nothing; the others step a scene on the ground and read
 * what the listeners gathered. A resting pair gives one stay per step, so the growth of a stay
 * count tells in how many steps a listener heard. Some changes are made from inside a notice,
 * while others of the same step may still be pending, so objects that can be destroyed there are
 * held by Ref.
 */
#include "PhysicsFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace physics_test;

namespace {

// Overrides a callback that has nothing to do with physics, so its flags must stay 0.
struct Silent : Behaviour {
    void OnFrame() override {}
};
struct StayOnly : Behaviour {
    void OnContactStay(const Collision&) override {}
};
struct OverlapBase : Behaviour {
    void OnOverlapEnter(Collider*) override {}
};
// Declares nothing itself, so its flag is found only if overrides made in a base class count as
// well.
struct InheritsOverlap : OverlapBase {};

TEST(PhysicsNoticesTest, AClassHearsExactlyTheMomentsItOverrides) {
    struct Case {
        uint8_t actual;
        uint8_t expected;
        const char* what;
    };
    const Case cases[] = {
        {Behaviour::PhysicsNoticesOf<Silent>(), 0, "overrides none"},
        {Behaviour::PhysicsNoticesOf<StayOnly>(), Behaviour::kContactStay, "one moment"},
        {Behaviour::PhysicsNoticesOf<InheritsOverlap>(), Behaviour::kOverlapEnter, "inherited from a base"},
        {Behaviour::PhysicsNoticesOf<NoticeRecorder>(), Behaviour::kAllPhysicsNotices, "all six"},
        {Behaviour::PhysicsNoticesOf<BoxCollider>(), 0, "colliders themselves"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    // The live component must give the same answer as the class did. The object is detached and no
    // engine runs in this test, so it is destroyed at once, with no step to carry out a deferred
    // destroy.
    auto* object = GameObject::CreateDetached("template");
    EXPECT_EQ(object->AddComponent<StayOnly>()->physicsNotices(), Behaviour::kContactStay);
    DestroyImmediate(object);
}

// Pairs are followed whether or not anyone listens, so a listener that arrives mid-contact hears
// stays, and one added to the body's object (a child holds the collider) is found.
TEST(PhysicsReceiversTest, ListenersAddedDuringAContactHearStaysAndTheBodysObjectHearsItsChildren) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto* body = GameObject::Create("Body");
    body->transform()->set_position({0, 0.52f, 0});
    body->AddComponent<Rigidbody>();
    auto* part = GameObject::Create("Part");
    part->transform()->SetParent(body->transform(), false);
    part->AddComponent<SphereCollider>()->radius = 0.5f;
    // The contact begins in these steps with nobody listening, so its enter has passed before the
    // recorders arrive.
    engine.StepFrames(5);

    auto* onPart = part->AddComponent<NoticeRecorder>();
    auto* onBody = body->AddComponent<NoticeRecorder>();
    engine.StepFrames(3);
    // A late listener gets no enter made up for it; the contact it joins goes on with stays, one
    // for each of the three steps.
    EXPECT_EQ(onPart->Count("ContactEnter"), 0);
    EXPECT_EQ(onPart->Count("ContactStay"), 3);
    // The body's object has no collider of its own and hears the contact of its child.
    EXPECT_EQ(onBody->Count("ContactStay"), 3);

    // This pointer dangles from here on, so only the body's recorder is read: 3 stays from before
    // and 2 more make 5.
    DestroyImmediate(onPart);
    engine.StepFrames(2);
    EXPECT_EQ(onBody->Count("ContactStay"), 5) << "a removed listener leaves the others";
}

// Receivers follow a collider that moves to another body: from then on the new body's object
// hears it, and the old one no longer does.
TEST(PhysicsReceiversTest, AColliderMovedToAnotherBodyIsHeardThroughItsNewBody) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto makeBody = [](const char* name) {
        auto* body = GameObject::Create(name);
        body->transform()->set_position({0, 0.52f, 0});
        body->AddComponent<Rigidbody>();
        return body;
    };
    auto* first = makeBody("First");
    // This body starts without a collider, so nothing would hold it up under gravity until the
    // part joins it.
    auto* second = makeBody("Second");
    auto* part = GameObject::Create("Part");
    part->transform()->SetParent(first->transform(), false);
    part->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* onFirst = first->AddComponent<NoticeRecorder>();
    auto* onSecond = second->AddComponent<NoticeRecorder>();
    second->GetComponent<Rigidbody>()->set_isKinematic(true);  // held where the part will join it
    engine.StepFrames(5);
    ASSERT_GT(onFirst->Count("ContactStay"), 0);

    // The part keeps its place in the world, already resting on the ground, so the new body can be
    // in contact without falling first.
    part->transform()->SetParent(second->transform(), true);
    // A kinematic body is not paired with a static collider, so the new body must become dynamic
    // before the part can touch the ground through it.
    second->GetComponent<Rigidbody>()->set_isKinematic(false);
    const int firstStays = onFirst->Count("ContactStay");
    engine.StepFrames(4);
    EXPECT_EQ(onFirst->Count("ContactStay"), firstStays);
    // Fewer than four stays are expected because the contact starts anew with the second body, and
    // its enter takes one of the four steps.
    EXPECT_GE(onSecond->Count("ContactStay"), 2) << ::testing::PrintToString(onSecond->log);
}

// The record handed out is reused from notice to notice; a copy the receiver keeps is its own.
TEST(PhysicsReceiversTest, AKeptRecordStaysWhileLaterNoticesReuseTheOriginal) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* ball = MakeBall({0, 0.52f, 0});
    // With a radius of 0.25 this ball also starts 0.02 above its resting height. Two balls resting
    // together make the ground hear about different objects in the same step, which is when a
    // reused record changes its content.
    auto* other = MakeBall({3, 0.27f, 0}, 0.25f);
    struct Keeper : Behaviour {
        std::vector<Collision> kept;
        // Copies the whole record, its contact points included, as the reference may show another
        // pair by the next notice.
        void OnContactStay(const Collision& c) override { kept.push_back(c); }
    };
    auto* keeper = ground->AddComponent<Keeper>();
    engine.StepFrames(12);
    // Two balls over 12 steps could give at most 24 records; 8 is a low bound that keeps the loop
    // below from passing on an empty list.
    ASSERT_GE(keeper->kept.size(), 8u);
    int seenBall = 0, seenOther = 0;
    for (const Collision& c : keeper->kept) {
        ASSERT_GT(c.contactCount(), 0);
        EXPECT_EQ(c.GetContact(0).thisCollider.Get(), ground->GetComponent<Collider>());
        // If a kept copy shared its contact points with the original, an earlier record would name
        // one ball as its collider and the other in its points.
        EXPECT_EQ(c.GetContact(0).otherCollider.Get(), c.collider());
        EXPECT_NEAR(c.GetContact(0).normal.y, -1, 1e-3) << "toward the ground, which receives";
        // Each comparison adds 0 or 1; both counts must end above zero, or only one ball was ever
        // recorded.
        seenBall += c.gameObject() == ball;
        seenOther += c.gameObject() == other;
        EXPECT_EQ(c.rigidbody(), c.gameObject()->GetComponent<Rigidbody>());
    }
    EXPECT_GT(seenBall, 0);
    EXPECT_GT(seenOther, 0);
}

TEST(PhysicsReceiversTest, ACopiedObjectHearsWhatItsOriginalHeard) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto* original = MakeBall({0, 0.52f, 0});
    original->AddComponent<NoticeRecorder>();
    GameObject* copy = Instantiate(original);
    // The copy starts where the original is, so it is moved 3 aside before the first step and the
    // two never touch.
    copy->transform()->set_position({3, 0.52f, 0});
    auto* log = copy->GetComponent<NoticeRecorder>();
    ASSERT_NE(log, nullptr);
    // Stepping ends in the very step of the enter, so the two steps that follow must give exactly
    // two stays.
    ASSERT_TRUE(engine.StepUntil([&] { return log->Count("ContactEnter") == 1; }, 20));
    engine.StepFrames(2);
    EXPECT_EQ(log->Count("ContactStay"), 2);
}

// Callbacks that switch off or destroy other objects touching in the same step: their pending
// notices must neither reach freed state nor be lost for those still there.
TEST(PhysicsReceiversTest, ObjectsSwitchedOffOrDestroyedByAnotherNoticeInTheSameStep) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundLog = ground->AddComponent<NoticeRecorder>();
    std::vector<Ref<GameObject>> balls;
    // These raw pointers are read later only for balls 0, 2 and 3, which are never destroyed;
    // those of balls 1 and 4 dangle after the callback.
    std::vector<NoticeRecorder*> logs;
    for (int i = 0; i < 6; ++i) {
        // All six start at the same height, so they land in the same step, and at 2 apart with a
        // radius of 0.5 they don't touch each other.
        auto* ball = MakeBall({i * 2.0f, 0.52f, 0});
        logs.push_back(ball->AddComponent<NoticeRecorder>());
        balls.push_back(ball);
    }
    bool acted = false;
    groundLog->onNotice = [&](const std::string& kind) {
        // Only the ground's first enter acts; later ones would find balls 1 and 4 gone.
        if (kind != "ContactEnter" || acted) return;
        acted = true;
        // The remainder sorts the balls: 1 and 4 are destroyed, 2 and 5 switched off, and 0 and 3
        // left alone to show that their notices still arrive.
        for (int i = 0; i < 6; ++i) {
            if (i % 3 == 1) DestroyImmediate(balls[static_cast<size_t>(i)].Get());
            else if (i % 3 == 2) balls[static_cast<size_t>(i)]->SetActive(false);
        }
    };
    ASSERT_TRUE(engine.StepUntil([&] { return acted; }, 50));
    engine.StepFrames(2);
    EXPECT_FALSE(balls[1]);
    EXPECT_FALSE(balls[4]);
    EXPECT_EQ(groundLog->Count("ContactExit"), 2) << "the switched-off balls, not the destroyed ones";
    EXPECT_TRUE(logs[2]->log.empty()) << "switched off before its side heard the enter";
    EXPECT_EQ(logs[0]->Count("ContactEnter"), 1);
    EXPECT_GE(logs[0]->Count("ContactStay"), 2);
    // Both landed in the same step and neither was touched by the callback, so a difference would
    // mean that a neighbour's removal cost one of them a notice.
    EXPECT_EQ(logs[0]->Count("ContactStay"), logs[3]->Count("ContactStay"));

    balls[2]->SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(logs[2]->Count("ContactEnter"), 1) << "back in the world, it touches again";
    // Coming back raises an enter only: the exits stay at the 2 raised for balls 2 and 5.
    EXPECT_EQ(groundLog->Count("ContactExit"), 2);
}

// The ground touches every ball; switching many off at once exits each of them exactly once.
TEST(PhysicsReceiversTest, ManyPairsOfOneColliderEndOnceEach) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundLog = ground->AddComponent<NoticeRecorder>();
    std::vector<GameObject*> balls;
    // Lays out five columns and four rows, 2 apart, using integer division for the row: ball 7
    // gets x = 2 * 2 - 4 = 0 and z = 1 * 2 - 4 = -2.
    for (int i = 0; i < 20; ++i) balls.push_back(MakeBall({(i % 5) * 2.0f - 4, 0.52f, (i / 5) * 2.0f - 4}));
    engine.StepFrames(3);
    ASSERT_EQ(groundLog->Count("ContactEnter"), 20);
    for (int i = 0; i < 20; i += 2) balls[static_cast<size_t>(i)]->SetActive(false);
    // Taken after ten balls are switched off but before a step, so the growth comes from the ten
    // that remain, one stay each in both steps.
    int stays = groundLog->Count("ContactStay");
    engine.StepFrames(2);
    EXPECT_EQ(groundLog->Count("ContactExit"), 10);
    EXPECT_EQ(groundLog->Count("ContactStay"), stays + 2 * 10);
    // Only the ground's collider goes; its object stays active and hears the last ten exits, which
    // makes 20 with no ball reported twice.
    ground->GetComponent<Collider>()->set_enabled(false);
    engine.StepFrame();
    EXPECT_EQ(groundLog->Count("ContactExit"), 20);
}

// Who hears is remembered between steps until something is enabled, disabled, activated,
// deactivated or destroyed; each of these, between steps or inside another listener's notice,
// takes effect at once.
TEST(PhysicsReceiversTest, ListenersSwitchedOnOffOrDestroyedHearExactlyWhileTheyRun) {
    struct Case {
        const char* what;
        // Called once, in the first listener's stay notice or between steps.
        std::function<void(NoticeRecorder* first, NoticeRecorder* second)> change;
        bool insideNotice;
        bool secondHearsAfter;
    };
    const Case cases[] = {
        {"disabled between steps", [](NoticeRecorder*, NoticeRecorder* b) { b->set_enabled(false); }, false, false},
        {"destroyed now between steps", [](NoticeRecorder*, NoticeRecorder* b) { DestroyImmediate(b); }, false, false},
        {"destroyed at the frame's end", [](NoticeRecorder*, NoticeRecorder* b) { Destroy(b); }, false, false},
        {"disabled by an earlier listener", [](NoticeRecorder*, NoticeRecorder* b) { b->set_enabled(false); }, true, false},
        {"destroyed by an earlier listener", [](NoticeRecorder*, NoticeRecorder* b) { DestroyImmediate(b); }, true, false},
        {"an unrelated object deactivated by an earlier listener",
         [](NoticeRecorder*, NoticeRecorder*) { GameObject::Create("elsewhere")->SetActive(false); }, true, true},
    };
    for (const Case& c : cases) {
        engine::testing::TestEngine engine;
        MakeGround();
        auto* ball = MakeBall({0, 0.52f, 0});
        auto* first = ball->AddComponent<NoticeRecorder>();
        // The cases that act inside a notice rely on the order of hearing: the recorder added
        // first hears first, and so can change this one before its turn.
        auto* second = ball->AddComponent<NoticeRecorder>();
        Ref<NoticeRecorder> secondRef(second);
        engine.StepFrames(5);
        const int secondBefore = second->Count("ContactStay");
        ASSERT_GT(secondBefore, 0) << c.what;
        bool done = false;
        if (c.insideNotice) {
            first->onNotice = [&](const std::string& kind) {
                if (kind != "ContactStay" || done) return;
                // The change must run once only, as the callback is called again for the stay of
                // the second step.
                done = true;
                c.change(first, second);
            };
        } else {
            c.change(first, second);
        }
        const int firstBefore = first->Count("ContactStay");
        engine.StepFrames(2);
        EXPECT_EQ(first->Count("ContactStay"), firstBefore + 2) << c.what;
        // Only a listener that still exists and runs has its count compared here. For a disabled
        // or destroyed one the other branch merely confirms that the case expected silence.
        if (NoticeRecorder* kept = secondRef.Get(); kept && kept->isActiveAndEnabled())
            EXPECT_EQ(kept->Count("ContactStay"), secondBefore + (c.secondHearsAfter ? 2 : 0)) << c.what;
        else
            EXPECT_FALSE(c.secondHearsAfter) << c.what;
        if (NoticeRecorder* kept = secondRef.Get(); kept && !kept->enabled()) {
            kept->set_enabled(true);
            engine.StepFrame();
            // Exactly one more than before the change: the stay of this step counts, and none was
            // heard while disabled, not even the notice in which an earlier listener disabled it.
            EXPECT_EQ(kept->Count("ContactStay"), secondBefore + 1) << c.what << ", then enabled again";
        }
    }
}

// A listener that an earlier one enables inside the same notice hears that notice too.
TEST(PhysicsReceiversTest, AListenerEnabledByAnEarlierOneHearsTheSameNotice) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto* ball = MakeBall({0, 0.52f, 0});
    auto* first = ball->AddComponent<NoticeRecorder>();
    auto* second = ball->AddComponent<NoticeRecorder>();
    second->set_enabled(false);
    engine.StepFrames(5);
    ASSERT_GT(first->Count("ContactStay"), 0);
    // Set only after the ball has settled, so the second listener is still disabled and its count
    // is still 0 when the next step begins.
    first->onNotice = [&](const std::string& kind) {
        if (kind == "ContactStay") second->set_enabled(true);
    };
    engine.StepFrame();
    // With a single step run, the one stay counted can only be the notice during which the
    // listener was enabled.
    EXPECT_EQ(second->Count("ContactStay"), 1);
}

}  // namespace
