/*
 * Drives a player character through stepped physics and checks its velocity, facing and named
 * states. Joystick() sets the game data, the joystick source copies it into the input record
 * during a frame's update, and the move ability turns the record into velocity in a later physics
 * step. That is why a change of input needs two frames to show in the body. Landing, jumping and
 * climbing first ask for a state, and their events and physical effects follow only if that state
 * is accepted.
 */
#include "CaseNames.h"

#include "CharacterTestWorld.h"

#include "characters/BaseClimbAbility.h"
#include "characters/BaseGravityAbility.h"
#include "characters/BaseGroundedAbility.h"
#include "characters/BaseJumpAbility.h"
#include "characters/BaseRotationAbility.h"
#include "characters/BaseSimpleMoveAbility.h"
#include "characters/inputs/JoystickInputs.h"

#include "engine/core/Time.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

struct Hero {
    game::PlayerController* controller = nullptr;
    engine::Rigidbody* body = nullptr;
    game::BaseGroundedAbility* ground = nullptr;
    game::BaseJumpAbility* jump = nullptr;
    game::BaseClimbAbility* climb = nullptr;
};

// A player character with the movement abilities outside any state (they run all the time), a
// joystick source and the ground states; `extra` adds states before it is switched on.
Hero MakeHero(CharacterWorld& world, Vector3 position,
              const std::function<void(game::PlayerController*)>& extra = {}) {
    Hero hero;
    hero.controller = world.BeginCharacter<game::PlayerController>("Hero", position);
    auto* abilities = engine::GameObject::Create("Abilities");
    abilities->transform()->SetParent(hero.controller->transform(), false);
    abilities->AddComponent<game::BaseSimpleMoveAbility>();
    abilities->AddComponent<game::BaseRotationAbility>();
    abilities->AddComponent<game::BaseGravityAbility>()->stopWhenGrounded = true;
    hero.ground = abilities->AddComponent<game::BaseGroundedAbility>();
    hero.jump = abilities->AddComponent<game::BaseJumpAbility>();
    hero.controller->gameObject()->AddComponent<game::JoystickInputs>();
    // The last argument makes a state active from the start.
    CharacterWorld::AddState(hero.controller, "Idle", "Default", true);
    CharacterWorld::AddState(hero.controller, "Dead");
    // The ground states have a group of their own, so they can hold alongside a state of another
    // group, such as Idle.
    CharacterWorld::AddState(hero.controller, "Grounded", "Grounded");
    CharacterWorld::AddState(hero.controller, "Jumping", "Grounded");
    CharacterWorld::AddState(hero.controller, "Falling", "Grounded");
    // Runs after the standard states exist, so a test can look them up and change them, and before
    // Finish, so its additions are there when the character starts.
    if (extra) extra(hero.controller);
    CharacterWorld::Finish(hero.controller);
    hero.body = hero.controller->rigidbody();
    return hero;
}

// A zero vector means a lifted finger, as touchDown is true only for a direction with some length.
void Joystick(CharacterWorld& world, engine::Vector2 direction) {
    world.gameData->touchDown->set_value(direction.sqrMagnitude() > 0);
    world.gameData->touchJoystickDirection->set_value(direction);
}

TEST(MovementTest, JoystickReachesTheTargetVelocityInOnePhysicsStepAndTurns) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {40, 1, 40});
    Hero hero = MakeHero(world, {0, 0.05f, 0});
    // Waits for the hero to settle, because the speed checks below assume it walks on the floor.
    // The test stops here if that takes more than 50 frames.
    ASSERT_TRUE(world.engine.StepUntil([&] { return hero.controller->HasState("Grounded"); }, 50));
    Joystick(world, {1, 0});
    world.engine.StepFrame();  // the source writes the record in this frame's update
    EXPECT_EQ(hero.controller->Inputs.direction(), Vector3(1, 0, 0));
    world.engine.StepFrame();  // one physics step
    // No speed is set in this test, so 5 is the move ability's default at full stick, reached
    // without a ramp.
    EXPECT_NEAR(hero.body->velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(hero.body->velocity().z, 0.0f, 1e-3f);
    world.engine.StepFrames(5);
    const Vector3 forward = hero.controller->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    // Looser than the x check because a small angle error e shifts z by about e but x only by e *
    // e / 2: an error of 0.01 moves z by 0.01 and x by 0.00005.
    EXPECT_NEAR(forward.z, 0.0f, 1e-2f);
    Joystick(world, {0, 0});
    // One frame to write the zero direction and one physics step to stop the body.
    world.engine.StepFrames(2);
    EXPECT_NEAR(hero.body->velocity().x, 0.0f, 1e-3f);
    EXPECT_FALSE(hero.controller->Inputs.touchDown());
}

TEST(MovementTest, FallsLandsOnceAndJumps) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20});
    Hero hero = MakeHero(world, {0, 3, 0});
    int landings = 0;
    hero.ground->OnGrounded.Subscribe([&] { ++landings; });
    // True before any frame is stepped, so switching the character on in mid-air already puts it
    // into Falling.
    EXPECT_TRUE(hero.controller->HasState("Falling"));
    ASSERT_TRUE(world.engine.StepUntil([&] { return hero.controller->HasState("Grounded"); }, 200));
    // Keeps standing for a while, since a landing reported on every grounded frame would push the
    // count above 1.
    world.engine.StepFrames(10);
    EXPECT_EQ(landings, 1);
    // The hero has no feedback called Land, so this message proves that the landing asked for one.
    EXPECT_TRUE(world.engine.log().Contains("Feedback Land not found."));

    int jumps = 0;
    hero.jump->OnJump.Subscribe([&] { ++jumps; });
    hero.jump->Jump();
    // State and event change inside the Jump call itself, whereas the upward velocity is checked
    // after a frame.
    EXPECT_TRUE(hero.controller->HasState("Jumping"));
    EXPECT_EQ(jumps, 1);
    world.engine.StepFrame();
    EXPECT_GT(hero.body->velocity().y, 0);
    float apex = 0;
    // The condition also records the highest position, as it is evaluated while stepping. It can't
    // end early on the old state, because Jumping has already been confirmed above.
    ASSERT_TRUE(world.engine.StepUntil(
        [&] {
            apex = std::max(apex, hero.controller->transform()->position().y);
            return hero.controller->HasState("Grounded");
        },
        300));
    // The height can be compared directly because the floor's top is at y = -0.5 + 0.5 = 0.
    EXPECT_NEAR(apex, hero.jump->jumpHeight, 0.5f);
    EXPECT_EQ(landings, 2);
}

TEST(MovementTest, RefusedJumpThrowsNothing) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20});
    Hero hero = MakeHero(world, {0, 0.05f, 0}, [](game::PlayerController* c) {
        // Rooted refuses Jumping for as long as it is active, and it must be added before the
        // character is switched on.
        CharacterWorld::AddState(c, "Rooted")->blockedStates = {"Jumping"};
    });
    ASSERT_TRUE(world.engine.StepUntil([&] { return hero.controller->HasState("Grounded"); }, 50));
    hero.controller->SetState("Rooted");
    int jumps = 0;
    hero.jump->OnJump.Subscribe([&] { ++jumps; });
    hero.jump->Jump();
    world.engine.StepFrame();
    // A refused state stops the whole jump: no event, no upward push, and the hero remains
    // Grounded.
    EXPECT_EQ(jumps, 0);
    EXPECT_LT(hero.body->velocity().y, 0.5f);
    EXPECT_TRUE(hero.controller->HasState("Grounded"));
}

TEST(MovementTest, RefusedGroundedStateIsNoLanding) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20});
    Hero hero = MakeHero(world, {0, 1, 0}, [](game::PlayerController* c) {
        // Muting makes the character refuse the Grounded state, although the floor is there and
        // walkable.
        c->transform()->Find("States/Grounded")->gameObject()->GetComponent<game::BaseCharacterState>()->isMuted = true;
    });
    int landings = 0;
    hero.ground->OnGrounded.Subscribe([&] { ++landings; });
    world.engine.StepFrames(60);
    // The landing event and its feedback both hang on the accepted state, not on touching the
    // floor.
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(world.engine.log().Contains("Feedback Land not found."));
}

TEST(MovementTest, GroundOffTheWalkableLayersNeverGrounds) {
    CharacterWorld world;
    // The last argument puts the floor on layer 0 instead of the walkable layer that Ground uses
    // by default.
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20}, 0);
    Hero hero = MakeHero(world, {0, 1, 0});
    world.engine.StepFrames(60);
    EXPECT_FALSE(hero.controller->HasState("Grounded"));
    EXPECT_TRUE(hero.controller->HasState("Falling"));
}

// Climbing, accepted and refused: a wall on a walkable layer straight ahead along +X.
struct ClimbCase {
    const char* title;
    bool blocked;
};

class ClimbTest : public ::testing::TestWithParam<ClimbCase> {};

// The wall's near face is at x = 2.5 - 0.5 = 2, and it reaches from y = -0.1 up to 6. A hero of
// radius 0.3 has to walk about 1.7 units to touch it, roughly a third of a second at 5 units per
// second.
TEST_P(ClimbTest, ClimbsOnlyWhenTheStateIsAccepted) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20});
    // Sunk a little into the floor: a probe at foot height must not graze the wall's bottom edge.
    CharacterWorld::Ground({2.5f, 2.95f, 0}, {1, 6.1f, 6});
    // Filled in by the lambda while MakeHero runs, so it is valid only after that call.
    game::BaseClimbAbility* climb = nullptr;
    Hero hero = MakeHero(world, {0, 0.05f, 0}, [&](game::PlayerController* c) {
        auto* climbing = CharacterWorld::AddState(c, "Climbing");
        climb = climbing->gameObject()->AddComponent<game::BaseClimbAbility>();
        climb->ignoreYAxis = false;
        // Thinner than the fixed 0.5 wall probe, as climbers must be.
        c->GetComponent<engine::CapsuleCollider>()->radius = 0.3f;
        // Rooted is active from the start and has its own group, so entering another state doesn't
        // push it out and the block lasts for the whole test.
        if (GetParam().blocked) CharacterWorld::AddState(c, "Rooted", "Extra", true)->blockedStates = {"Climbing"};
    });
    int starts = 0;
    climb->OnClimbing.Subscribe([&] { ++starts; });
    Joystick(world, {1, 0});
    world.engine.StepFrames(40);
    if (GetParam().blocked) {
        EXPECT_EQ(starts, 0) << GetParam().title;
        // Gravity must stay on when the climb is refused, or the hero would float in front of the
        // wall.
        EXPECT_TRUE(hero.body->useGravity()) << GetParam().title;
        EXPECT_FALSE(hero.controller->HasState("Climbing"));
    } else {
        EXPECT_EQ(starts, 1) << GetParam().title;
        EXPECT_TRUE(hero.controller->HasState("Climbing"));
        EXPECT_FALSE(hero.body->useGravity());
        EXPECT_GT(hero.body->velocity().y, 1.0f);
        // Letting go of the stick has to end the climb and also give gravity back, which climbing
        // had switched off.
        Joystick(world, {0, 0});
        world.engine.StepFrames(3);
        EXPECT_FALSE(hero.controller->HasState("Climbing"));
        EXPECT_TRUE(hero.body->useGravity());
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, ClimbTest,
                         ::testing::Values(ClimbCase{"accepted", false}, ClimbCase{"refused", true}),
                         testing_support::CaseName());

}  // namespace
