/*
 * Exercises two range clamps on characters in a stepped engine world. The move clamp never
 * corrects the position: it compares it with the limits and raises lock flags on the move ability
 * beside it, so the character may end slightly past a limit. The position clamp puts the transform
 * itself back inside. Both measure along the character's own axes, so yaw changes which world axis
 * a limit applies to. The builders configure a clamp before Finish, and a test must then step at
 * least one frame before the clamp's results can be read.
 */
#include "CaseNames.h"

#include "CharacterTestWorld.h"

#include "characters/BaseClampMoveAbility.h"
#include "characters/BaseClampPositionAbility.h"
#include "characters/BaseMoveAbility.h"
#include "characters/inputs/JoystickInputs.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

// What MakeClamped hands back. The move pointer stays null when the character is built without a
// move ability.
struct Clamped {
    game::CharacterController* controller = nullptr;
    game::BaseMoveAbility* move = nullptr;
    game::BaseClampMoveAbility* clamp = nullptr;
};

// A character with a move ability and a range clamp outside any state; `configure` sets the
// clamp before the character is switched on.
Clamped MakeClamped(CharacterWorld& world, Vector3 position, float yaw,
                    const std::function<void(game::BaseClampMoveAbility*)>& configure, bool withMove = true) {
    Clamped c;
    c.controller = world.BeginCharacter("Clamped", position);
    c.controller->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
    // None of the move clamp tests builds a floor, so with gravity on the character would drop out
    // of its start position.
    c.controller->GetComponent<engine::Rigidbody>()->set_useGravity(false);
    auto* abilities = engine::GameObject::Create("Abilities");
    abilities->transform()->SetParent(c.controller->transform(), false);
    if (withMove) c.move = abilities->AddComponent<game::BaseMoveAbility>();
    c.clamp = abilities->AddComponent<game::BaseClampMoveAbility>();
    configure(c.clamp);
    CharacterWorld::Finish(c.controller);
    return c;
}

// One start pose, with yaw in degrees, and the four locks expected after a single frame.
struct LockCase {
    const char* title;
    Vector3 position;
    float yaw;
    bool front, left, right, back;
};

class ClampMoveLockTest : public ::testing::TestWithParam<LockCase> {};

// X limited to -3..3 and Z to -2..2 by mirroring; the authored minimums are overwritten.
TEST_P(ClampMoveLockTest, LocksTheDirectionsBeyondTheLimitsInOwnAxes) {
    const LockCase& c = GetParam();
    CharacterWorld world;
    Clamped ch = MakeClamped(world, c.position, c.yaw, [](game::BaseClampMoveAbility* clamp) {
        clamp->xClamp = true;
        clamp->xMax = 3;
        // The 7 lies above the maximum on purpose: only mirroring can turn it into -3, the negated
        // xMax. No mirror option is set here, so the test relies on mirroring being the default.
        clamp->xMin = 7;
        clamp->zClamp = true;
        clamp->zMax = 2;
        clamp->zMin = 7;
    });
    world.engine.StepFrame();
    EXPECT_EQ(ch.clamp->xMin, -3);
    EXPECT_EQ(ch.clamp->zMin, -2);
    EXPECT_EQ(ch.move->lockFrontMovement, c.front) << c.title;
    EXPECT_EQ(ch.move->lockLeftMovement, c.left) << c.title;
    EXPECT_EQ(ch.move->lockRightMovement, c.right) << c.title;
    EXPECT_EQ(ch.move->lockBackMovement, c.back) << c.title;
}

// At yaw 0, x = 4 exceeds 3 and locks right, while x = 3 with z = 2 locks nothing, so the
// comparison is strict. At yaw 90 the character's right points along world -Z: z = 4 becomes own x
// = -4, which is below -3 and locks left, while own z is 0 and locks nothing.
INSTANTIATE_TEST_SUITE_P(
    Positions, ClampMoveLockTest,
    ::testing::Values(LockCase{"beyond the right limit", {4, 0, 0}, 0, false, false, true, false},
                      LockCase{"beyond the left limit", {-3.5f, 0, 0}, 0, false, true, false, false},
                      LockCase{"inside", {1, 0, 1}, 0, false, false, false, false},
                      LockCase{"on the limit is inside", {3, 0, 2}, 0, false, false, false, false},
                      LockCase{"beyond the front limit", {0, 0, 2.5f}, 0, true, false, false, false},
                      LockCase{"beyond the back limit", {0, 0, -2.5f}, 0, false, false, false, true},
                      // Turned a quarter right, world +Z is the character's own -X.
                      LockCase{"turned: world z is own x", {0, 0, 4}, 90, false, true, false, false}),
    testing_support::CaseName());

TEST(ClampMoveAbilityTest, AnAxisWithoutClampKeepsItsLocksAndADisabledClampWritesNone) {
    CharacterWorld world;
    Clamped ch = MakeClamped(world, {5, 0, 5}, 0, [](game::BaseClampMoveAbility* clamp) {
        clamp->xClamp = true;
        clamp->xMax = 3;
    });
    // Set by hand because zClamp is off: z = 5 must neither raise a lock nor clear this one.
    ch.move->lockFrontMovement = true;
    world.engine.StepFrame();
    EXPECT_TRUE(ch.move->lockRightMovement);
    EXPECT_TRUE(ch.move->lockFrontMovement);
    EXPECT_FALSE(ch.move->lockBackMovement);

    ch.clamp->set_enabled(false);
    // The origin is well inside the limits, so a running clamp would now release the right lock.
    // It stays set, which means that disabling the clamp freezes the last locks instead of lifting
    // them.
    ch.controller->transform()->set_position({0, 0, 0});
    world.engine.StepFrame();
    EXPECT_TRUE(ch.move->lockRightMovement);
}

TEST(ClampMoveAbilityTest, WalkingRightStopsAtTheLimitAndCanTurnBack) {
    CharacterWorld world;
    Clamped ch = MakeClamped(world, {0, 0, 0}, 0, [](game::BaseClampMoveAbility* clamp) {
        clamp->xClamp = true;
        clamp->xMax = 3;
    });
    ch.move->speedType = game::BaseMoveAbility::SpeedType::Override;
    ch.controller->gameObject()->AddComponent<game::JoystickInputs>();
    world.gameData->touchDown->set_value(true);
    world.gameData->touchJoystickDirection->set_value({1, 0});
    world.engine.StepSeconds(2);
    const float x = ch.controller->transform()->position().x;
    // The lock comes only after the position has passed 3, so a small overshoot is part of the
    // contract. The upper bound keeps it below a quarter unit, and the velocity check shows that
    // the character has stopped and isn't still creeping outwards.
    EXPECT_GT(x, 3);
    EXPECT_LT(x, 3.25f);
    EXPECT_NEAR(ch.controller->rigidbody()->velocity().x, 0, 1e-3f);

    // Beyond the right limit only the right direction is locked. Getting from just over 3 to below
    // 1.5 in half a second takes more than 3 units per second, so the way back must be open at
    // once.
    world.gameData->touchJoystickDirection->set_value({-1, 0});
    world.engine.StepSeconds(0.5f);
    EXPECT_LT(ch.controller->transform()->position().x, 1.5f);
}

TEST(ClampMoveAbilityTest, WithoutMoveAbilityWarnsOnceAndDoesNothing) {
    CharacterWorld world;
    Clamped ch = MakeClamped(
        world, {5, 0, 0}, 0,
        [](game::BaseClampMoveAbility* clamp) {
            clamp->xClamp = true;
            clamp->xMax = 3;
            clamp->xMin = 7;
        },
        false);
    // Three frames, because a warning repeated every frame would pass unnoticed after a single
    // one.
    world.engine.StepFrames(3);
    int warnings = 0;
    for (const engine::LogEntry& entry : world.engine.log().Entries()) {
        // The text is compared whole, so rewording the ability's warning breaks this count.
        if (entry.level == engine::LogLevel::Warning && entry.message == "No BaseMoveAbility found") ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    // The minimum is still the authored 7, so without a move ability the clamp doesn't even get as
    // far as mirroring its limits.
    EXPECT_EQ(ch.clamp->xMin, 7);
}

// Position clamp.

game::BaseClampPositionAbility* MakePositioned(CharacterWorld& world, Vector3 position, float yaw,
                                               const std::function<void(game::BaseClampPositionAbility*)>& configure,
                                               bool withBody = false) {
    auto* controller = world.BeginCharacter("Positioned", position, withBody);
    controller->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
    // The clamp sits on the character's own object, not on a child, so the tests can read the
    // character's position through the clamp's transform.
    auto* clamp = controller->gameObject()->AddComponent<game::BaseClampPositionAbility>();
    configure(clamp);
    CharacterWorld::Finish(controller);
    return clamp;
}

// One set of limits with a start pose and the world position expected after a frame. With mirror
// set, min is replaced by -max and its authored value doesn't matter.
struct PositionCase {
    const char* title;
    bool mirror;
    float min, max;
    Vector3 start;
    float yaw;
    Vector3 expected;
};

class ClampPositionTest : public ::testing::TestWithParam<PositionCase> {};

// The case's limits apply to every axis.
TEST_P(ClampPositionTest, KeepsTheOwnAxesPositionInsideTheLimits) {
    const PositionCase& c = GetParam();
    CharacterWorld world;
    auto* clamp = MakePositioned(world, c.start, c.yaw, [&](game::BaseClampPositionAbility* a) {
        a->xClamp = a->yClamp = a->zClamp = true;
        a->xMirror = a->yMirror = a->zMirror = c.mirror;
        a->xMin = a->yMin = a->zMin = c.min;
        a->xMax = a->yMax = a->zMax = c.max;
    });
    world.engine.StepFrame();
    EXPECT_LT(Vector3::Distance(clamp->transform()->position(), c.expected), 1e-4f)
        << c.title << ": " << clamp->transform()->position().x << ", " << clamp->transform()->position().y << ", "
        << clamp->transform()->position().z;
}

// Mirrored, max 4 turns the minimum 9 into -4, so (6, -6, 2) becomes (4, -4, 2). With min 2 and
// max 1, a 0 is raised to 2 and then cut to 1: the maximum has to be applied last, or the result
// would be 2.
INSTANTIATE_TEST_SUITE_P(
    Limits, ClampPositionTest,
    ::testing::Values(PositionCase{"mirror overrides the minimum", true, 9, 4, {6, -6, 2}, 0, {4, -4, 2}},
                      PositionCase{
                          "minimum above maximum ends on the maximum", false, 2, 1, {0, 5, 1.5f}, 0, {1, 1, 1}},
                      // Turned a quarter right, world (5, 0, 0) is own (0, 0, 5): clamped to own z 4.
                      PositionCase{"turned: clamped in own axes", true, 0, 4, {5, 0, 0}, 90, {4, 0, 0}}),
    testing_support::CaseName());

TEST(ClampPositionAbilityTest, HoldsAMovingBodyAtTheLimit) {
    CharacterWorld world;
    auto* clamp = MakePositioned(
        world, {0, 0, 0}, 0,
        [](game::BaseClampPositionAbility* a) {
            a->xClamp = true;
            a->xMax = 2;
        },
        true);
    engine::Rigidbody* body = clamp->characterController()->rigidbody();
    body->set_useGravity(false);
    world.engine.StepFrame();
    body->set_velocity({5, 0, 0});
    // Unclamped, 5 units per second would carry the body to x = 5 in this second.
    world.engine.StepSeconds(1);
    EXPECT_NEAR(clamp->transform()->position().x, 2, 1e-4f);
    // The clamp corrects the position but leaves the velocity alone. Once it is off, the body
    // moves on by itself, about 5 * 0.2 = 1 unit to x = 3, which clears the 2.5 bound.
    clamp->set_enabled(false);
    world.engine.StepSeconds(0.2f);
    EXPECT_GT(clamp->transform()->position().x, 2.5f);
}

}  // namespace
