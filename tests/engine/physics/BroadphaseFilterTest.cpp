// The layer matrix, the ignored pairs and the body rules decide which objects Bullet pairs at
// all: a pair they forbid never reaches Bullet's pair list, a pair they allow is met as a contact
// or an overlap, and a change during play is met at the very next step.
#include "PhysicsFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

int BroadphasePairs() {
    return PhysicsWorld::Get().world().getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
}

enum class Met { Nothing, Contact, Overlap };

const char* Name(Met met) {
    switch (met) {
        case Met::Nothing: return "nothing";
        case Met::Contact: return "a contact";
        case Met::Overlap: return "an overlap";
    }
    return "";
}

// What the mover (a sphere on layer 8) meets in a 2 x 2 x 2 box on layer 9 around it.
struct PairCase {
    const char* name;
    bool layersMeet = true;
    bool boxIsTrigger = false;
    enum class Mover { Dynamic, Kinematic, Static } mover = Mover::Dynamic;
    bool boxHasKinematicBody = false;
    bool ignorePair = false;
    Met expected;
};

TEST(PhysicsBroadphaseTest, OnlyThePairsTheRulesAllowAreMet) {
    using Mover = PairCase::Mover;
    const PairCase cases[] = {
        {"layers that meet", true, false, Mover::Dynamic, false, false, Met::Contact},
        {"layers the matrix parts", false, false, Mover::Dynamic, false, false, Met::Nothing},
        {"a trigger on layers that meet", true, true, Mover::Dynamic, false, false, Met::Overlap},
        {"a trigger on layers the matrix parts", false, true, Mover::Dynamic, false, false, Met::Nothing},
        {"an ignored pair", true, false, Mover::Dynamic, false, true, Met::Nothing},
        {"an ignored pair with a trigger", true, true, Mover::Dynamic, false, true, Met::Nothing},
        {"a kinematic body against a static box", true, false, Mover::Kinematic, false, false, Met::Nothing},
        {"a kinematic body against a kinematic box", true, false, Mover::Kinematic, true, false, Met::Nothing},
        {"a kinematic body in a trigger", true, true, Mover::Kinematic, false, false, Met::Overlap},
        {"a kinematic body in a trigger the matrix parts", false, true, Mover::Kinematic, false, false, Met::Nothing},
        {"a static collider in a static trigger", true, true, Mover::Static, false, false, Met::Nothing},
        {"a static collider in a kinematic body's trigger", true, true, Mover::Static, true, false, Met::Overlap},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TestEngine engine;
        Physics::set_gravity(Vector3::zero());
        if (!c.layersMeet) Physics::IgnoreLayerCollision(8, 9);
        auto* box = GameObject::Create("Box");
        box->set_layer(9);
        if (c.boxHasKinematicBody) box->AddComponent<Rigidbody>()->set_isKinematic(true);
        auto* boxCollider = box->AddComponent<BoxCollider>();
        boxCollider->size = {2, 2, 2};
        boxCollider->isTrigger = c.boxIsTrigger;
        auto* mover = GameObject::Create("Mover");
        mover->set_layer(8);
        if (c.mover != Mover::Static) mover->AddComponent<Rigidbody>()->set_isKinematic(c.mover == Mover::Kinematic);
        auto* sphere = mover->AddComponent<SphereCollider>();
        sphere->radius = 0.5f;
        auto* log = mover->AddComponent<NoticeRecorder>();
        if (c.ignorePair) Physics::IgnoreCollision(sphere, boxCollider);
        engine.StepFrames(2);

        const Met met = log->Count("ContactEnter") ? Met::Contact : log->Count("OverlapEnter") ? Met::Overlap : Met::Nothing;
        EXPECT_STREQ(Name(met), Name(c.expected));
        EXPECT_EQ(log->log.size(), met == Met::Nothing ? 0u : 2u) << "an enter, then a stay";
        EXPECT_EQ(BroadphasePairs(), c.expected == Met::Nothing ? 0 : 1) << "only an allowed pair is in Bullet's pair list";
    }
}

// A body of two parts on two layers touches a box that meets only one of them: the contact is the
// part's that meets it, and the other part's layer pair is never computed.
TEST(PhysicsBroadphaseTest, ACompoundOnMixedLayersMeetsWithThePartWhoseLayerMeets) {
    engine::testing::TestEngine engine;
    Physics::set_gravity(Vector3::zero());
    Physics::IgnoreLayerCollision(11, 9);
    auto* box = GameObject::Create("Box");
    box->set_layer(9);
    box->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* body = GameObject::Create("Body");
    body->transform()->set_position({0, 0, 1.2f});
    body->AddComponent<Rigidbody>()->set_constraints(RigidbodyConstraints::FreezeAll);
    body->AddComponent<NoticeRecorder>();
    auto* inner = body->AddComponent<SphereCollider>();
    inner->radius = 0.3f;  // reaches z = 0.9: inside the box
    body->set_layer(8);
    auto* spacing = GameObject::Create("Spacing");
    spacing->transform()->SetParent(body->transform(), false);
    spacing->set_layer(11);
    auto* outer = spacing->AddComponent<SphereCollider>();
    outer->radius = 0.6f;
    Collider* touched = nullptr;
    struct Listener : Behaviour {
        Collider** touched = nullptr;
        void OnContactEnter(const Collision& collision) override {
            for (const ContactPoint& point : collision.contacts) *touched = point.thisCollider.Get();
        }
    };
    body->AddComponent<Listener>()->touched = &touched;
    engine.StepFrames(2);
    EXPECT_EQ(touched, inner) << "the contact is the inner part's, on the layer that meets the box";
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactEnter"), 1);

    // Once the spacing part's layer meets the box too, it touches as well.
    Physics::IgnoreLayerCollision(11, 9, false);
    engine.StepFrame();
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactEnter"), 2);

    // With the one part that meets the box ignored against it, the two are not paired at all.
    Physics::IgnoreLayerCollision(11, 9);
    Physics::IgnoreCollision(inner, box->GetComponent<Collider>());
    engine.StepFrame();
    EXPECT_EQ(BroadphasePairs(), 0);
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactExit"), 2);
    Physics::IgnoreCollision(inner, box->GetComponent<Collider>(), false);
    engine.StepFrame();
    EXPECT_EQ(BroadphasePairs(), 1);
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactEnter"), 3);

    // A part moved to a layer that meets the box touches it from the next step, and leaves it
    // when moved back.
    spacing->set_layer(9);
    engine.StepFrame();
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactEnter"), 4);
    spacing->set_layer(11);
    engine.StepFrame();
    EXPECT_EQ(body->GetComponent<NoticeRecorder>()->Count("ContactExit"), 3);
}

// A ball rests on the ground, hearing a stay every step; each change parts them at the next step
// (an exit), and undoing it meets them again at the step after (an enter). Layer 8 never meets 0.
struct RuleChange {
    const char* name;
    void (*part)(GameObject* ball, GameObject* ground);
    void (*undo)(GameObject* ball, GameObject* ground);
};

TEST(PhysicsBroadphaseTest, ARuleChangedDuringPlayTakesEffectAtTheNextStep) {
    const RuleChange changes[] = {
        {"the ball's layer", [](GameObject* ball, GameObject*) { ball->set_layer(8); },
         [](GameObject* ball, GameObject*) { ball->set_layer(0); }},
        {"the ground's layer", [](GameObject*, GameObject* ground) { ground->set_layer(8); },
         [](GameObject*, GameObject* ground) { ground->set_layer(0); }},
        {"the layer matrix", [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(0, 0); },
         [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(0, 0, false); }},
        {"an ignored pair",
         [](GameObject* ball, GameObject* ground) {
             Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
         },
         [](GameObject* ball, GameObject* ground) {
             Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>(), false);
         }},
        {"the ball made kinematic", [](GameObject* ball, GameObject*) { ball->GetComponent<Rigidbody>()->set_isKinematic(true); },
         [](GameObject* ball, GameObject*) { ball->GetComponent<Rigidbody>()->set_isKinematic(false); }},
        {"the ball's detection", [](GameObject* ball, GameObject*) { ball->GetComponent<Rigidbody>()->set_detectCollisions(false); },
         [](GameObject* ball, GameObject*) { ball->GetComponent<Rigidbody>()->set_detectCollisions(true); }},
    };
    for (const RuleChange& change : changes) {
        SCOPED_TRACE(change.name);
        engine::testing::TestEngine engine;
        Physics::IgnoreLayerCollision(8, 0);
        auto* ground = MakeGround();
        auto* ball = MakeBall({0, 0.49f, 0});
        auto* log = ball->AddComponent<NoticeRecorder>();
        engine.StepFrames(5);
        ASSERT_EQ(log->Count("ContactEnter"), 1);
        ASSERT_EQ(log->log.back(), "ContactStay");

        change.part(ball, ground);
        log->log.clear();
        engine.StepFrame();
        EXPECT_EQ(log->log, std::vector<std::string>{"ContactExit"});
        engine.StepFrame();
        EXPECT_TRUE(log->log.size() == 1) << "nothing more while parted";

        change.undo(ball, ground);
        log->log.clear();
        engine.StepFrame();
        EXPECT_EQ(log->log, std::vector<std::string>{"ContactEnter"});
    }
}

// A trigger's own layer and the matrix reach its pairs at the next step as well.
TEST(PhysicsBroadphaseTest, ATriggerRelayeredDuringPlayIsLeftAndEnteredAtTheNextStep) {
    engine::testing::TestEngine engine;
    Physics::set_gravity(Vector3::zero());
    auto* volume = GameObject::Create("Volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    auto* ball = MakeBall({0, 0, 0});
    auto* log = ball->AddComponent<NoticeRecorder>();
    engine.StepFrames(2);
    ASSERT_EQ(log->Count("OverlapEnter"), 1);
    Physics::IgnoreLayerCollision(0, 9);
    volume->set_layer(9);
    log->log.clear();
    engine.StepFrame();
    EXPECT_EQ(log->log, std::vector<std::string>{"OverlapExit"});
    volume->set_layer(0);
    log->log.clear();
    engine.StepFrame();
    EXPECT_EQ(log->log, std::vector<std::string>{"OverlapEnter"});
}

}  // namespace
