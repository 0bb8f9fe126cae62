/*
 * Steps rigidbodies through whole engine frames and checks the motion that results from forces,
 * constraints, direct transform writes, kinematic moves, sleep and copying. Each test builds its
 * own TestEngine before it creates any object, sets a body up through its component, steps, and
 * reads the transform or velocity back. The expected numbers rest on one fixed step of 0.02 s per
 * frame, so ten frames at 1 unit/s move a body 0.2 units. Some checks come before a step on
 * purpose, because certain calls act at once while others wait for the step.
 */
#include "PhysicsFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

// Applies a force each physics step, as the movement abilities do.
class Steer : public Behaviour {
public:
    // A wanted velocity in Acceleration mode, but the raw vector handed to AddForce in the other
    // modes.
    Vector3 target;
    ForceMode mode = ForceMode::Acceleration;
    void OnPhysicsStep() override {
        auto* rb = GetComponent<Rigidbody>();
        // Dividing the missing velocity by the step length gives the acceleration that closes the
        // gap in one step: from 0 to 3 in 0.02 s is 150, and 150 * 0.02 = 3.
        if (mode == ForceMode::Acceleration) rb->AddForce((target - rb->velocity()) / Time::fixedDeltaTime(), mode);
        else rb->AddForce(target, mode);
    }
};

TEST(RigidbodyTest, AccelerationReachesTheTargetVelocityInOneStep) {
    engine::testing::TestEngine engine;
    auto* ball = MakeBall({0, 10, 0});
    // Gravity would add about 0.196 of downward speed in each step, and the magnitude check at the
    // end would fail.
    ball->GetComponent<Rigidbody>()->set_useGravity(false);
    auto* steer = ball->AddComponent<Steer>();
    steer->target = {3, 0, -2};
    engine.StepFrame();
    Vector3 v = ball->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 3, 1e-4);
    EXPECT_NEAR(v.z, -2, 1e-4);
    // The step moves the body with its new velocity, so it has already covered 0.06 units.
    EXPECT_NEAR(ball->transform()->position().x, 3 * 0.02f, 1e-4);
    // The difference is now (-3, 0, 2), so the next push brakes the body to rest.
    steer->target = Vector3::zero();
    engine.StepFrame();
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0, 1e-4);
}

TEST(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one step, mass 2, force 10
    };
    // With mass 2 and force 10 the results are 0.1, 0.2, 5 and 10. Force and Acceleration scale
    // with the step length; Force and Impulse are divided by the mass.
    for (Case c : {Case{ForceMode::Force, 10 * 0.02f / 2}, Case{ForceMode::Acceleration, 10 * 0.02f},
                   Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10}}) {
        engine::testing::TestEngine engine;
        auto* ball = MakeBall({0, 10, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->set_mass(2);
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity().x, 0) << "a force acts at the next step";
        engine.StepFrame();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4) << static_cast<int>(c.mode);
        // Gravity still applies on top.
        EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4);
    }
}

TEST(RigidbodyTest, FrozenAxesAndYOnlyTurning) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto* unit = GameObject::Create("Unit");
    unit->transform()->set_position({0, 1, 0});
    auto* rb = unit->AddComponent<Rigidbody>();
    auto* capsule = unit->AddComponent<CapsuleCollider>();
    capsule->height = 2;
    rb->set_constraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    engine.StepFrames(5);
    // A push off-centre would tip it over without the constraints.
    rb->set_angularVelocity({3, 1, 3});
    // The setter itself drops the frozen axes: no step has run since, and of (3, 1, 3) only the 1
    // remains.
    EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-6);
    EXPECT_NEAR(rb->angularVelocity().y, 1, 1e-6);
    Quaternion before = unit->transform()->rotation();
    engine.StepFrames(10);
    rb->set_angularVelocity(Vector3::zero());
    Quaternion after = unit->transform()->rotation();
    Vector3 up = after * Vector3::up();
    EXPECT_NEAR(up.y, 1, 1e-3) << "stays upright";
    // Positive angular velocity about Y turns the same way as a positive Euler Y angle.
    float turned = (after.eulerAngles().y - before.eulerAngles().y);
    // 1 rad/s over ten steps of 0.02 s is 0.2 rad, about 11.46 degrees.
    EXPECT_NEAR(turned, 10 * 0.02f * Mathf::Rad2Deg, 0.5f);
    Vector3 forward = after * Vector3::forward();
    EXPECT_GT(forward.x, 0) << "turning right from +Z";

    rb->set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The freeze holds against the simulation but not against a direct write to the transform.
    // Free fall over ten steps would lower the unit by roughly 0.2.
    unit->transform()->set_position({0, 5, 0});
    engine.StepFrames(10);
    EXPECT_NEAR(unit->transform()->position().y, 5, 1e-4) << "frozen Y ignores gravity";
}

TEST(RigidbodyTest, TransformMovesTeleportAndKinematicBodiesFollowTheirTransform) {
    engine::testing::TestEngine engine;
    auto* ball = MakeBall({0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->set_useGravity(false);
    rb->set_velocity({1, 0, 0});
    engine.StepFrame();
    // Writing the transform moves the body and leaves its velocity alone: the next step starts at
    // 10 and adds 1 * 0.02.
    ball->transform()->set_position({10, 0, 0});
    engine.StepFrame();
    EXPECT_NEAR(ball->transform()->position().x, 10.02f, 1e-4);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5);

    auto* platform = GameObject::Create("Platform");
    auto* kin = platform->AddComponent<Rigidbody>();
    kin->set_isKinematic(true);
    platform->AddComponent<BoxCollider>();
    // A planned move, which the next step carries out; the body then has to stay there.
    kin->MovePosition({0, 2, 0});
    engine.StepFrame();
    EXPECT_NEAR(platform->transform()->position().y, 2, 1e-5);
    engine.StepFrames(5);
    EXPECT_NEAR(platform->transform()->position().y, 2, 1e-5) << "gravity does not move kinematic bodies";
}

// A trigger under a body is an object of its own that follows the body wherever the body goes:
// with the step's motion, and with a planned move before the step meets anything, so that what
// the trigger reaches is heard at that step.
TEST(RigidbodyTest, ATriggerFollowsItsBody) {
    engine::testing::TestEngine engine;
    // Hangs a trigger sphere three units to the side of the carrier. The child gets no Rigidbody
    // of its own, so it moves only through the carrier.
    auto addSensor = [](GameObject* carrier) {
        auto* sensorObject = GameObject::Create("Sensor");
        sensorObject->transform()->SetParent(carrier->transform(), false);
        sensorObject->transform()->set_localPosition({3, 0, 0});
        auto* sensor = sensorObject->AddComponent<SphereCollider>();
        sensor->isTrigger = true;
        return sensor;
    };
    // Casts a ray straight down from the given point and returns the collider it hits, or null.
    // The Collide argument lets the ray report triggers.
    auto sensorAt = [](Vector3 above) {
        RaycastHit hit;
        const bool found = Physics::Raycast(above, {0, -1, 0}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
        return found ? hit.collider() : nullptr;
    };
    auto* runner = MakeBall({0, 0, 0});
    auto* runnerBody = runner->GetComponent<Rigidbody>();
    runnerBody->set_useGravity(false);
    Collider* runnerSensor = addSensor(runner);
    engine.StepFrame();
    runnerBody->set_velocity({0, 0, 10});
    engine.StepFrames(10);
    // Ten steps at 10 units/s cover 2 units along z, and the offset adds 3 in x, so the sensor is
    // now at (3, 0, 2), under this ray.
    EXPECT_EQ(sensorAt({3, 10, 2}), runnerSensor) << "moved with the body";
    EXPECT_EQ(sensorAt({3, 10, 0}), nullptr) << "nothing left where it was";

    // The ball waits where the platform's sensor will arrive: platform (0, 2, -20) plus the offset
    // of 3 is (3, 2, -20). Until the move the sensor is two units lower, and nothing may be heard.
    auto* ball = MakeBall({3, 2, -20});
    ball->GetComponent<Rigidbody>()->set_useGravity(false);
    auto* heard = ball->AddComponent<NoticeRecorder>();
    auto* platform = GameObject::Create("Platform");
    platform->transform()->set_position({0, 0, -20});
    auto* kin = platform->AddComponent<Rigidbody>();
    kin->set_isKinematic(true);
    addSensor(platform);
    engine.StepFrames(2);
    EXPECT_EQ(heard->Count("OverlapEnter"), 0);
    kin->MovePosition({0, 2, -20});
    engine.StepFrame();
    EXPECT_EQ(heard->Count("OverlapEnter"), 1) << "heard at the step of the move";
}

TEST(RigidbodyTest, BodiesStayAwakeUnlessPutToSleep) {
    engine::testing::TestEngine engine;
    MakeGround();
    auto* ball = MakeBall({0, 0.5f, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    // Four seconds of simulated time without a push, and the body is still awake.
    engine.StepFrames(200);
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Adding a force wakes the body at once, before any step, and the push is kept: the next step
    // moves it about 5 * 0.02 = 0.1 along z.
    rb->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    engine.StepFrame();
    EXPECT_GT(ball->transform()->position().z, 0.05f);
}

TEST(RigidbodyTest, ACopyOwnsItsOwnBody) {
    engine::testing::TestEngine engine;
    auto* ball = MakeBall({0, 0, 0});
    ball->GetComponent<Rigidbody>()->set_useGravity(false);
    ball->GetComponent<Rigidbody>()->set_velocity({1, 0, 0});
    GameObject* copy = Instantiate(ball, Vector3(0, 5, 0), Quaternion::identity());
    // Gravity is never switched off on the copy itself, so the later check that y stays 5 also
    // shows that this setting came over from the original.
    copy->GetComponent<Rigidbody>()->set_velocity({0, 0, 2});
    engine.StepFrames(10);
    EXPECT_NEAR(ball->transform()->position().x, 0.2f, 1e-4);
    EXPECT_NEAR(ball->transform()->position().z, 0, 1e-4);
    EXPECT_NEAR(copy->transform()->position().z, 0.4f, 1e-4);
    EXPECT_NEAR(copy->transform()->position().y, 5, 1e-4);
    // The copy must keep moving once the original is gone: three more steps at speed 2 add 0.12 to
    // 0.4.
    Destroy(ball);
    engine.StepFrames(3);
    EXPECT_NEAR(copy->transform()->position().z, 0.52f, 1e-4);
}

}  // namespace
