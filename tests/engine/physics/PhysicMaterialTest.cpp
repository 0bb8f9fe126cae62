/*
 * Checks how two touching surfaces share friction and bounciness, first by calling the combine
 * function directly, then by measuring simulated boxes and balls. The simulation tests build an
 * engine, put materials on the ground and the moving shape, step, and compare a speed, place or
 * height with a value worked out by hand. Ten frames count as 0.2 s in these sums, so one frame is
 * 0.02 s. A null material stands for the engine's defaults, which the expected values put at
 * friction 0.6, bounciness 0 and the Average rule.
 */
#include "PhysicsFixture.h"

#include "engine/physics/PhysicMaterial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace engine;
using namespace physics_test;

namespace {

using Combine = PhysicMaterialCombine;
constexpr float kG = 9.81f;

// Static and dynamic friction get the same value, so a test using this helper meets one
// coefficient whether the box sticks or slides.
std::shared_ptr<PhysicMaterial> MakeMaterial(float friction, Combine frictionRule, float bounciness = 0,
                                             Combine bounceRule = Combine::Average) {
    auto m = std::make_shared<PhysicMaterial>();
    m->dynamicFriction = m->staticFriction = friction;
    m->frictionCombine = frictionRule;
    m->bounciness = bounciness;
    m->bounceCombine = bounceRule;
    return m;
}

// A unit box resting on the ground; rotation is frozen so friction cannot tip it.
Rigidbody* MakeSlider(std::shared_ptr<PhysicMaterial> material, bool colliderOnChild = false) {
    auto* box = GameObject::Create("Slider");
    // The box is one unit high, so a centre at 0.5 puts its underside at y = 0, level with the top
    // of MakeGround's box.
    box->transform()->set_position({0, 0.5f, 0});
    auto* rb = box->AddComponent<Rigidbody>();
    rb->set_freezeRotation(true);
    GameObject* holder = box;
    if (colliderOnChild) {
        holder = GameObject::Create("Shape");
        // Passing false keeps the child's local pose, so the shape sits on the body's origin and
        // touches the ground just as it would without a child. Only the way from collider to body
        // differs.
        holder->transform()->SetParent(box->transform(), false);
    }
    holder->AddComponent<BoxCollider>()->sharedMaterial = std::move(material);
    return rb;
}

TEST(PhysicMaterialTest, CombineRulePicksTheHigherPriorityOfTheTwoSides) {
    struct Case {
        float a;
        Combine ruleA;
        float b;
        Combine ruleB;
        float expected;
    };
    // The first four rows give both sides the same rule; the others mix rules and are chosen so
    // that the losing rule would give another number. For 0.5 Minimum with 0.8 Multiply, the
    // product 0.4 is expected where Minimum would have given 0.5.
    const Case cases[] = {
        {0.2f, Combine::Average, 0.8f, Combine::Average, 0.5f},
        {0.2f, Combine::Minimum, 0.8f, Combine::Minimum, 0.2f},
        {0.2f, Combine::Maximum, 0.8f, Combine::Maximum, 0.8f},
        {0.5f, Combine::Multiply, 0.8f, Combine::Multiply, 0.4f},
        // Average < Minimum < Multiply < Maximum, whichever side asks.
        {0.2f, Combine::Average, 0.8f, Combine::Minimum, 0.2f},
        {0.8f, Combine::Minimum, 0.2f, Combine::Average, 0.2f},
        {0.5f, Combine::Minimum, 0.8f, Combine::Multiply, 0.4f},
        {0.2f, Combine::Multiply, 0.8f, Combine::Maximum, 0.8f},
        {0.8f, Combine::Maximum, 0.2f, Combine::Minimum, 0.8f},
        {0.2f, Combine::Average, 0.8f, Combine::Maximum, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.ruleA, c.b, c.ruleB), c.expected)
            << c.a << " rule " << static_cast<int>(c.ruleA) << " with " << c.b << " rule " << static_cast<int>(c.ruleB);
    }
}

TEST(PhysicMaterialTest, SlidingBoxDeceleratesByTheCombinedFriction) {
    struct Case {
        const char* name;
        std::shared_ptr<PhysicMaterial> ground;
        std::shared_ptr<PhysicMaterial> box;
        bool colliderOnChild;
        float friction;  // expected combined dynamic friction
    };
    // Each expected friction follows from the winning rule. A ground of 0 averaged with the
    // default 0.6 gives 0.3, 1.0 averaged with 0.6 gives 0.8, and 0.5 times 0.6 gives 0.3 because
    // Multiply outranks the box's Average.
    const Case cases[] = {
        {"no materials: defaults 0.6", nullptr, nullptr, false, 0.6f},
        {"frictionless ground, minimum", MakeMaterial(0, Combine::Minimum), nullptr, false, 0},
        {"frictionless ground, average", MakeMaterial(0, Combine::Average), nullptr, false, 0.3f},
        {"frictionless ground, box asks maximum", MakeMaterial(0, Combine::Minimum),
         MakeMaterial(0.4f, Combine::Maximum), false, 0.4f},
        {"high-friction ground, average", MakeMaterial(1.0f, Combine::Average), nullptr, false, 0.8f},
        {"multiply", MakeMaterial(0.5f, Combine::Multiply), MakeMaterial(0.6f, Combine::Average), false, 0.3f},
        {"compound child, frictionless", nullptr, MakeMaterial(0, Combine::Minimum), true, 0},
    };
    for (const Case& c : cases) {
        engine::testing::TestEngine engine;
        MakeGround()->GetComponent<BoxCollider>()->sharedMaterial = c.ground;
        Rigidbody* rb = MakeSlider(c.box, c.colliderOnChild);
        engine.StepFrames(2);  // settle onto the ground
        rb->set_velocity({4, 0, 0});
        engine.StepFrames(10);
        // Friction slows the box by friction * g whatever its mass: 0.6 leaves 4 - 0.6 * 9.81 *
        // 0.2 = 2.82 m/s. The clamp matters only above a friction of about 2.04, where the box
        // would already have stopped.
        float expected = std::max(0.0f, 4 - c.friction * kG * 0.2f);
        EXPECT_NEAR(rb->velocity().x, expected, 0.08f) << c.name;
    }
}

TEST(PhysicMaterialTest, FrictionlessGroundKeepsTheBoxSlidingLongerThanAHighFrictionOne) {
    // Counts in how many of the 100 frames after the launch the box still moves forward. The 0.05
    // m/s threshold keeps a tiny leftover speed from counting as motion.
    auto travel = [](std::shared_ptr<PhysicMaterial> ground) {
        engine::testing::TestEngine engine;
        MakeGround()->GetComponent<BoxCollider>()->sharedMaterial = std::move(ground);
        Rigidbody* rb = MakeSlider(MakeMaterial(0.6f, Combine::Average));
        engine.StepFrames(2);
        rb->set_velocity({3, 0, 0});
        int movingFrames = 0;
        for (int i = 0; i < 100; ++i) {
            engine.StepFrame();
            if (rb->velocity().x > 0.05f) ++movingFrames;
        }
        return movingFrames;
    };
    int slippery = travel(MakeMaterial(0, Combine::Minimum));
    // Maximum lets the ground's 2 win over the box's 0.6, as Minimum lets the 0 win above. The
    // rough box needs 3 / (2 * 9.81) = 0.153 s to stop, about 8 frames, which leaves a little room
    // below the limit of 10.
    int rough = travel(MakeMaterial(2, Combine::Maximum));
    EXPECT_EQ(slippery, 100) << "no friction: it never slows";
    EXPECT_LT(rough, 10) << "friction 2 stops 3 m/s within about 0.15 s";
}

TEST(PhysicMaterialTest, StaticFrictionHoldsAtRestAndDynamicActsWhileSliding) {
    // Filled in by hand because MakeMaterial would make both coefficients equal. The same material
    // goes on both surfaces, so combining leaves 1.0 and 0.1 as they are.
    auto material = std::make_shared<PhysicMaterial>();
    material->staticFriction = 1.0f;
    material->dynamicFriction = 0.1f;
    material->frictionCombine = Combine::Minimum;

    // A steady push of half the weight: below static friction, far above dynamic.
    class Push : public Behaviour {
    public:
        void OnPhysicsStep() override {
            // Acceleration mode leaves the box's mass out of the sum: 4.9 m/s^2 of push stands
            // against up to 9.81 of static friction but only 0.98 of dynamic.
            GetComponent<Rigidbody>()->AddForce({0.5f * kG, 0, 0}, ForceMode::Acceleration);
        }
    };
    {
        engine::testing::TestEngine engine;
        MakeGround()->GetComponent<BoxCollider>()->sharedMaterial = material;
        Rigidbody* rb = MakeSlider(material);
        engine.StepFrames(2);
        // The push starts after the box has settled, so it meets an existing contact. If dynamic
        // friction were applied at rest, the remaining 3.9 m/s^2 would carry the box almost 2 m in
        // the 50 frames.
        rb->gameObject()->AddComponent<Push>();
        engine.StepFrames(50);
        EXPECT_NEAR(rb->position().x, 0, 0.02f) << "static friction holds the pushed box";
    }
    {
        engine::testing::TestEngine engine;
        MakeGround()->GetComponent<BoxCollider>()->sharedMaterial = material;
        Rigidbody* rb = MakeSlider(material);
        engine.StepFrames(2);
        // Already moving, the box should lose only 0.2 m/s and keep 3.80. The static value of 1.0
        // would leave about 2.04, far outside the tolerance.
        rb->set_velocity({4, 0, 0});
        engine.StepFrames(10);
        EXPECT_NEAR(rb->velocity().x, 4 - 0.1f * kG * 0.2f, 0.08f) << "a sliding box feels dynamic friction";
    }
}

// A collider's material is read again only after some material changed: every kind of change
// reaches contacts that were already going on, including one made while the collider was away.
TEST(PhysicMaterialTest, ChangingAMaterialOrAColliderChoiceOfItTakesEffectAtTheNextStep) {
    struct Case {
        const char* what;
        std::shared_ptr<PhysicMaterial> groundBefore;
        std::function<void(BoxCollider& ground)> change;
        float expectedSpeed;  // after 0.2 s of sliding from 4 m/s
    };
    const float frictionless = 4;
    const float defaults = 4 - 0.6f * kG * 0.2f;
    // The box has default friction 0.6, so a ground of 1.0 with Minimum starts at 0.6 and falls to
    // 0 once its values are zeroed. Each row makes its own material, so a row that writes to it
    // cannot affect the next.
    const Case cases[] = {
        {"the shared material's values written", MakeMaterial(1.0f, Combine::Minimum),
         [](BoxCollider& g) { g.sharedMaterial->dynamicFriction = g.sharedMaterial->staticFriction = 0; }, frictionless},
        {"another material chosen", MakeMaterial(1.0f, Combine::Minimum),
         [](BoxCollider& g) { g.sharedMaterial = MakeMaterial(0, Combine::Minimum); }, frictionless},
        {"the material dropped", MakeMaterial(0, Combine::Minimum), [](BoxCollider& g) { g.sharedMaterial.reset(); },
         defaults},
        {"values written while the collider is off", MakeMaterial(1.0f, Combine::Minimum),
         [](BoxCollider& g) {
             // No step runs between switching off and on, so the write falls wholly inside the
             // time the collider is away.
             g.set_enabled(false);
             g.sharedMaterial->dynamicFriction = g.sharedMaterial->staticFriction = 0;
             g.set_enabled(true);
         },
         frictionless},
    };
    for (const Case& c : cases) {
        engine::testing::TestEngine engine;
        auto* ground = MakeGround()->GetComponent<BoxCollider>();
        ground->sharedMaterial = c.groundBefore;
        Rigidbody* rb = MakeSlider(nullptr);
        // At friction 0.6 this speed drops by about 0.6 m/s over five frames, so the box is still
        // sliding when the change comes and the contact is a live one.
        rb->set_velocity({1, 0, 0});
        engine.StepFrames(5);  // sliding: the ground's material has been read
        c.change(*ground);
        rb->set_velocity({4, 0, 0});
        engine.StepFrames(10);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 0.08f) << c.what;
    }
}

// Drops a ball of radius 0.5 from 2.5 m above the ground; returns the top of its first rebound.
float ReboundHeight(std::shared_ptr<PhysicMaterial> ball, std::shared_ptr<PhysicMaterial> ground) {
    engine::testing::TestEngine engine;
    MakeGround()->GetComponent<BoxCollider>()->sharedMaterial = std::move(ground);
    GameObject* object = MakeBall({0, 3, 0});
    object->GetComponent<SphereCollider>()->sharedMaterial = std::move(ball);
    Rigidbody* rb = object->GetComponent<Rigidbody>();
    bool bounced = false;
    float top = 0;
    for (int i = 0; i < 150; ++i) {
        float before = rb->velocity().y;
        engine.StepFrame();
        // The bounce is the frame in which the vertical speed turns from falling to not falling.
        // The ball starts at rest, so its first frame cannot be taken for one.
        if (!bounced && before < 0 && rb->velocity().y >= 0) bounced = true;
        // Leaving before top is updated keeps the height of the last frame that was not falling. A
        // ball that stays down just runs out the loop at its resting height.
        if (bounced && rb->velocity().y < 0) break;
        top = rb->position().y;
    }
    // The centre rests at 0.5, so subtracting the radius gives the gap under the ball, and a dead
    // ball returns about 0.
    return top - 0.5f;
}

TEST(PhysicMaterialTest, BouncyBallReboundsByTheCombinedBounciness) {
    struct Case {
        const char* name;
        std::shared_ptr<PhysicMaterial> ball;
        std::shared_ptr<PhysicMaterial> ground;
        float bounce;  // expected combined bounciness
    };
    const Case cases[] = {
        {"dead ball on default ground", MakeMaterial(0.6f, Combine::Average, 0), nullptr, 0},
        {"bouncy ball, maximum", MakeMaterial(0.6f, Combine::Average, 1, Combine::Maximum), nullptr, 1},
        {"bouncy ball, average with a dead ground", MakeMaterial(0.6f, Combine::Average, 1), nullptr, 0.5f},
        {"bouncy ball, ground asks minimum", MakeMaterial(0.6f, Combine::Average, 1, Combine::Average),
         MakeMaterial(0.6f, Combine::Average, 0.6f, Combine::Minimum), 0.6f},
        {"out of range reads clamped", MakeMaterial(0.6f, Combine::Average, 3, Combine::Maximum), nullptr, 1},
    };
    for (const Case& c : cases) {
        float rebound = ReboundHeight(c.ball, c.ground);
        // Height scales with the square of the kept speed.
        EXPECT_NEAR(rebound, 2.5f * c.bounce * c.bounce, 0.25f) << c.name;
    }
}

TEST(PhysicMaterialTest, SlowImpactsDoNotBounce) {
    // Dropped from 10 cm the ball meets the ground at 1.4 m/s, below the 2 m/s threshold.
    engine::testing::TestEngine engine;
    MakeGround();
    GameObject* ball = MakeBall({0, 0.6f, 0});
    ball->GetComponent<SphereCollider>()->sharedMaterial = MakeMaterial(0.6f, Combine::Average, 1, Combine::Maximum);
    float top = 0;
    for (int i = 0; i < 50; ++i) {
        engine.StepFrame();
        // The fall of 0.1 m takes about 0.14 s, or 7 frames, so skipping the first frames leaves
        // out the starting height of 0.6. A full bounce would climb back near 0.6; a ball at rest
        // stays near 0.5.
        if (i > 10) top = std::max(top, ball->transform()->position().y);
    }
    EXPECT_LT(top, 0.52f);
}

}  // namespace
