/*
 * Puts small scenes through a test engine and checks when contact and overlap notices are raised,
 * what a collision record holds, and which pairs are kept apart by layers and ignores. Each test
 * makes its own TestEngine before any object, places bodies by a ground whose top lies at y = 0,
 * steps a fixed number of frames, then reads a NoticeRecorder's counts or a body's height. A
 * height near the radius means the body is held up, and one below zero means it passed through.
 * Changes are made between steps or inside a notice, and a step has to run before heights show
 * them.
 */
#include "PhysicsFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

TEST(PhysicsContactTest, RestingBodyHearsStayEveryStepAndExitWhenLifted) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundLog = ground->AddComponent<NoticeRecorder>();
    // With a radius of 0.5 the ball starts 0.02 above its resting height, so it lands within the
    // first five steps and has almost no speed to bounce with.
    auto* ball = MakeBall({0, 0.52f, 0});
    auto* log = ball->AddComponent<NoticeRecorder>();
    engine.StepFrames(5);
    ASSERT_EQ(log->Count("ContactEnter"), 1);
    // How many of the first five steps gave a stay depends on the step in which the ball landed,
    // so the check compares a difference: 50 more steps must add exactly 50 stays.
    int staysBefore = log->Count("ContactStay");
    engine.StepFrames(50);
    EXPECT_EQ(log->Count("ContactStay"), staysBefore + 50) << "one stay per step while resting";
    EXPECT_EQ(groundLog->Count("ContactEnter"), 1) << "the static side hears it too";

    // Moving the ball by its transform ends the contact with no push involved. The second step
    // shows that the exit is raised once and not repeated, and from y = 5 the ball can't get back
    // to the ground in that time.
    ball->transform()->set_position({0, 5, 0});
    engine.StepFrames(2);
    EXPECT_EQ(log->Count("ContactExit"), 1);
    EXPECT_EQ(groundLog->Count("ContactExit"), 1);
}

TEST(PhysicsContactTest, CollisionRecordNamesTheOtherSideWithNormalTowardReceiver) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    // The 0.1 gap lets the ball gain downward speed before it lands, which the check on the
    // relative velocity needs.
    auto* ball = MakeBall({0, 0.6f, 0});
    struct Probe : Behaviour {
        Collision last;
        bool seen = false;
        void OnContactEnter(const Collision& c) override {
            // The record is copied because the checks read it after the notice has returned.
            last = c;
            seen = true;
        }
    };
    auto* probe = ball->AddComponent<Probe>();
    // Stepping ends with the step that raised the enter. This is an assertion because the checks
    // below would otherwise read a record that was never filled.
    ASSERT_TRUE(engine.StepUntil([&] { return probe->seen; }, 50));
    EXPECT_EQ(probe->last.collider(), ground->GetComponent<BoxCollider>());
    // A side without a Rigidbody is reported as null, while its collider and object are still
    // named.
    EXPECT_EQ(probe->last.rigidbody(), nullptr);
    EXPECT_EQ(probe->last.gameObject(), ground);
    ASSERT_GT(probe->last.contactCount(), 0);
    // The sign depends on who receives: the ball lies above the ground, so its normal is +1 in y,
    // and the ground would get -1 for the same contact.
    EXPECT_NEAR(probe->last.GetContact(0).normal.y, 1, 1e-3);
    // The velocity is the other side's minus the receiver's: for a ball falling at -1 onto still
    // ground it is 0 - (-1) = 1.
    EXPECT_GT(probe->last.relativeVelocity.y, 0) << "the ground approaches the falling ball from below";
}

// A static collider's bounds are refreshed when it moves, not by every step: one moved or
// reshaped long after the world settled is met by bodies at its new place and size at once.
TEST(PhysicsContactTest, AStaticColliderMovedLongAfterTheWorldSettledIsMetWhereItNowIs) {
    engine::testing::TestEngine engine;
    auto* ledge = GameObject::Create("Ledge");
    auto* box = ledge->AddComponent<BoxCollider>();
    box->size = {2, 1, 2};
    engine.StepFrames(120);

    ledge->transform()->set_position({10, 0, 0});
    // The ledge is 1 high and centred at y = 0, so its top is at 0.5 and a ball of radius 0.5
    // comes to rest at 1. It starts 0.5 above that.
    auto* ball = MakeBall({10, 1.5f, 0});
    auto* log = ball->AddComponent<NoticeRecorder>();
    engine.StepFrames(60);
    EXPECT_EQ(log->Count("ContactEnter"), 1) << "landed on the moved ledge";
    EXPECT_NEAR(ball->transform()->position().y, 1, 0.05f);

    // A height of 3 puts the top at 1.5, so the resting ball is suddenly inside the box and has to
    // come out at 1.5 + 0.5 = 2.
    box->size = {2, 3, 2};
    engine.StepFrames(60);
    EXPECT_NEAR(ball->transform()->position().y, 2, 0.05f) << "pushed up by the taller ledge";
}

TEST(PhysicsTriggerTest, BodyCrossingAVolumeGetsEnterStaysExitAndAgainAfterTheVolumeIsSwitched) {
    engine::testing::TestEngine engine;
    auto* volume = GameObject::Create("Volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    auto* volumeLog = volume->AddComponent<NoticeRecorder>();
    auto* ball = MakeBall({-3, 0, 0}, 0.25f);
    auto* rb = ball->GetComponent<Rigidbody>();
    // Without gravity the ball keeps y = 0 and a constant speed, so any change of velocity would
    // have to come from the volume.
    rb->set_useGravity(false);
    rb->set_velocity({5, 0, 0});  // 0.1 per step
    auto* log = ball->AddComponent<NoticeRecorder>();
    // The ball overlaps the box while its centre is between x = -1.25 and 1.25. From -3 at 0.1 per
    // step that is roughly steps 18 to 42, so 60 steps cover the whole crossing and leave it near
    // x = 3.
    engine.StepFrames(60);
    EXPECT_EQ(log->Count("OverlapEnter"), 1);
    EXPECT_EQ(log->Count("OverlapExit"), 1);
    // About (2 + 2 × 0.25) / 0.1 steps inside, one of which is the enter.
    EXPECT_NEAR(log->Count("OverlapStay"), 24, 2);
    EXPECT_EQ(volumeLog->Count("OverlapEnter"), 1);
    EXPECT_EQ(volumeLog->Count("OverlapExit"), 1);
    EXPECT_EQ(log->Count("ContactEnter"), 0) << "a trigger never pushes or touches";
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4);

    // Park the ball inside, then switch the volume's object off and on.
    rb->set_velocity(Vector3::zero());
    // The counts are not cleared after the crossing, so this second entry brings the enters to 2
    // and each later check counts on from there.
    ball->transform()->set_position({0, 0, 0});
    engine.StepFrames(3);
    EXPECT_EQ(log->Count("OverlapEnter"), 2);
    volume->SetActive(false);
    engine.StepFrames(3);
    EXPECT_EQ(log->Count("OverlapExit"), 2) << "switching the volume off raises exit";
    EXPECT_EQ(volumeLog->Count("OverlapExit"), 1) << "no notice reaches the inactive volume";
    int stays = log->Count("OverlapStay");
    volume->SetActive(true);
    // Of these three steps the first raises the enter and the other two a stay each, hence at
    // least two more stays.
    engine.StepFrames(3);
    EXPECT_EQ(log->Count("OverlapEnter"), 3) << "re-enabling raises enter for what is inside";
    EXPECT_GE(log->Count("OverlapStay"), stays + 2);

    // Here the volume's object stays active and only its collider leaves the world, which must end
    // the overlap within one step.
    box->set_enabled(false);
    engine.StepFrame();
    EXPECT_EQ(log->Count("OverlapExit"), 3) << "disabling only the collider too";
}

TEST(PhysicsFilterTest, LayerMatrixAndIgnoredPairsStopContacts) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* a = MakeBall({-2, 0.5f, 0});
    auto* b = MakeBall({2, 0.5f, 0});
    a->set_layer(8);
    b->set_layer(9);
    Physics::IgnoreLayerCollision(8, 0);
    // The matrix has no order: the pair was set as (8, 0) and is read back as (0, 8).
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    Physics::IgnoreCollision(b->GetComponent<Collider>(), ground->GetComponent<Collider>());
    // A ball that nothing holds drops more than 0.5 in 25 steps, so its centre ends below zero,
    // while one that is held stays at its radius.
    engine.StepFrames(25);
    EXPECT_LT(a->transform()->position().y, 0) << "layer 8 falls through the ground";
    EXPECT_LT(b->transform()->position().y, 0) << "the ignored pair falls through";

    auto* c = MakeBall({0, 0.5f, 0});
    // This ball shares layer 9 with the one that fell through, so it stands only if that ignore
    // belongs to the two colliders and not to their layers.
    c->set_layer(9);
    engine.StepFrames(25);
    EXPECT_NEAR(c->transform()->position().y, 0.5f, 0.05f) << "other pairs on the same layers still collide";
    // Re-layering takes effect at the next step.
    c->set_layer(8);
    engine.StepFrames(25);
    EXPECT_LT(c->transform()->position().y, 0);
}

// Ignores set on the children of a body that already rests take effect at the next step, are
// undone as set, and go with a destroyed collider.
TEST(PhysicsFilterTest, IgnoresOfACompoundBodysChildrenApplyAtOnceAndDieWithTheCollider) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundCollider = ground->GetComponent<Collider>();
    auto makeCompound = [](Vector3 at) {
        auto* body = GameObject::Create("Compound");
        body->transform()->set_position(at);
        // Later only one of the two parts is held by the ground. Free to rotate, the body would
        // tip over that part and its centre would no longer stay at 0.5.
        body->AddComponent<Rigidbody>()->set_constraints(RigidbodyConstraints::FreezeRotation);
        std::vector<Collider*> children;
        for (float x : {-0.6f, 0.6f}) {
            auto* child = GameObject::Create("Part");
            child->transform()->SetParent(body->transform(), false);
            // Spheres of radius 0.5 at x = -0.6 and 0.6 leave a gap of 0.2, so the parts never
            // touch each other.
            child->transform()->set_localPosition({x, 0, 0});
            auto* sphere = child->AddComponent<SphereCollider>();
            sphere->radius = 0.5f;
            children.push_back(sphere);
        }
        return std::pair{body, children};
    };
    auto [falling, fallingParts] = makeCompound({0, 0.52f, 0});
    auto [resting, restingParts] = makeCompound({4, 0.52f, 0});
    engine.StepFrames(20);
    ASSERT_NEAR(falling->transform()->position().y, 0.5f, 0.05f);

    for (Collider* part : fallingParts) Physics::IgnoreCollision(part, groundCollider);
    Physics::IgnoreCollision(restingParts[0], restingParts[1]);
    // Two parts against the ground and one pair within the resting body make 3. Pairs are counted
    // as soon as they are set, with no step between.
    EXPECT_EQ(Physics::ignoredPairCount(), 3u);
    engine.StepFrames(25);
    EXPECT_LT(falling->transform()->position().y, 0) << "both parts pass through the ground";
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.05f) << "an ignore between its own parts changes nothing";

    Physics::IgnoreCollision(restingParts[0], restingParts[1], false);
    // One ignore was cleared and one set, so the count stays at 3, though the resting body now
    // stands on its second part alone.
    Physics::IgnoreCollision(restingParts[0], groundCollider);
    engine.StepFrames(25);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.05f) << "the other part still stands on the ground";
    EXPECT_EQ(Physics::ignoredPairCount(), 3u);

    // Destroy takes effect during the following step, and the falling body's two pairs go with its
    // colliders, which leaves only the resting part's pair with the ground.
    Destroy(falling);
    engine.StepFrame();
    EXPECT_EQ(Physics::ignoredPairCount(), 1u) << "a destroyed collider's ignores go with it";
    EXPECT_TRUE(Physics::GetIgnoreCollision(restingParts[0], groundCollider));
    // An immediate destroy needs no step: the last pair is gone by the next line, though its other
    // collider still exists.
    DestroyImmediate(ground);
    EXPECT_EQ(Physics::ignoredPairCount(), 0u);
}

// Each collider keeps the list of those it ignores: an ignore set or cleared while it is out of
// the world holds when it comes back, and two colliders that both ignore others still meet.
TEST(PhysicsFilterTest, IgnoresChangedWhileAColliderIsOutOfTheWorldHoldWhenItReturns) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundCollider = ground->GetComponent<Collider>();
    auto* dropped = MakeBall({-4, 0.5f, 0});
    auto* kept = MakeBall({0, 0.5f, 0});
    auto* bystander = MakeBall({4, 0.5f, 0});
    auto* elsewhere = MakeBall({40, 0.5f, 0});
    engine.StepFrames(5);
    Collider* droppedCollider = dropped->GetComponent<Collider>();
    Collider* keptCollider = kept->GetComponent<Collider>();
    // No step runs until both colliders are on again, so neither ball falls meanwhile and the
    // final heights depend on the ignores alone.
    droppedCollider->set_enabled(false);
    keptCollider->set_enabled(false);
    Physics::IgnoreCollision(droppedCollider, groundCollider);
    Physics::IgnoreCollision(keptCollider, groundCollider);
    Physics::IgnoreCollision(keptCollider, groundCollider, false);
    // Both the ground and the bystander ignore someone, though not each other.
    Physics::IgnoreCollision(bystander->GetComponent<Collider>(), elsewhere->GetComponent<Collider>());
    droppedCollider->set_enabled(true);
    keptCollider->set_enabled(true);
    engine.StepFrames(25);
    EXPECT_LT(dropped->transform()->position().y, 0) << "ignored while away: passes through";
    EXPECT_NEAR(kept->transform()->position().y, 0.5f, 0.05f) << "ignored and cleared while away: stands";
    EXPECT_NEAR(bystander->transform()->position().y, 0.5f, 0.05f) << "two colliders with other ignores meet";
}

TEST(PhysicsContactTest, DestroyingAnObjectInsideItsOwnNoticeIsSafe) {
    engine::testing::TestEngine engine;
    auto* ground = MakeGround();
    auto* groundLog = ground->AddComponent<NoticeRecorder>();
    // A Ref turns empty once its object is destroyed, so it can still be tested at the end, where
    // a raw pointer would dangle.
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
        auto* ball = MakeBall({i * 2.0f, 0.52f, 0});
        auto* log = ball->AddComponent<NoticeRecorder>();
        // The ball and the index are captured by value because the callback runs during the steps
        // below, when the loop's variables no longer exist.
        log->onNotice = [ball, i](const std::string& kind) {
            if (kind != "ContactEnter") return;
            GameObject* self = ball;  // the immediate destroy frees this very callback
            // Each ball leaves in its own way: the first at a deferred destroy, the second at once
            // in the middle of its notice, the third by being switched off.
            if (i == 0) Destroy(self);
            else if (i == 1) DestroyImmediate(self);
            else self->SetActive(false);
        };
        balls.push_back(ball);
    }
    engine.StepFrames(10);
    EXPECT_EQ(groundLog->Count("ContactEnter"), 3);
    // Only the deactivated ball is still there to be named in an exit; destroyed ones are not
    // reported (a record naming them would dangle).
    EXPECT_EQ(groundLog->Count("ContactExit"), 1);
    EXPECT_FALSE(balls[0]);
    EXPECT_FALSE(balls[1]);
    ASSERT_TRUE(balls[2]);
    EXPECT_FALSE(balls[2]->activeSelf());
}

}  // namespace
