/*
 * Drives captains through real state changes to check how the tutorial hints follow the running
 * state. The tests attach the hints with AddTutorialHints, steer by writing the shared touch
 * values, step frames so that the state machine reacts, and read the two hint flags back. The
 * flags live in the world's shared data, not on the captain, which is why a bot could disturb them
 * and has its own test.
 */
#include "battle/BattleTestWorld.h"
#include "battle/match/TutorialHooks.h"
#include "content/battle/TutorialContent.h"

#include "characters/BaseCharacterState.h"
#include "core/TavikVector2.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// The stop-to-shoot hint where the tutorial level puts it, under the running state, on captains
// steered through their state machine.
class TutorialHintStatesTest : public ::testing::Test {
protected:
    TutorialHintStatesTest() {
        world.data->showStopToShoot->SetValue(false);
        world.data->showStopToMerge->SetValue(false);
    }

    // The finger down and pushed, or lifted.
    void Steer(engine::Vector2 direction) {
        // The finger counts as down exactly when the direction is not zero, so Steer({0, 0}) both
        // centres the stick and lifts the touch.
        world.data->touchDown->SetValue(direction != engine::Vector2::zero());
        world.data->touchJoystickDirection->set_value(direction);
    }
    bool Shows(const engine::Ref<game::TavikBool>& flag) const { return game::TavikBool::ValueOf(flag); }
    static std::string State(game::CaptainController* captain) {
        game::BaseCharacterState* state = captain->GetActiveState();
        // A captain without an active state gives an empty string, so a failed comparison prints a
        // readable value instead of dereferencing null.
        return state ? state->stateName() : "";
    }

    BattleWorld world;
};

TEST_F(TutorialHintStatesTest, RunningPastATowerRaisesTheHintAndStoppingTakesBothHintsDown) {
    game::PlayerController* player = world.Player({0, 0, -2});
    ASSERT_TRUE(content::AddTutorialHints(player));
    world.Tower({3, 0, 0}, 1, world.data->buildingHealth);
    world.engine.StepFrames(2);
    EXPECT_FALSE(Shows(world.data->showStopToShoot)) << "standing: the ability's state is off";

    Steer({0, 1});
    world.engine.StepFrames(3);
    ASSERT_EQ(State(player), "Running");
    EXPECT_TRUE(Shows(world.data->showStopToShoot));
    // A merge zone raises its own hint while the captain runs through it.
    world.data->showStopToMerge->SetValue(true);

    Steer({0, 0});
    world.engine.StepFrames(2);
    EXPECT_NE(State(player), "Running");
    EXPECT_FALSE(Shows(world.data->showStopToShoot));
    EXPECT_FALSE(Shows(world.data->showStopToMerge));

    // Running again once it has shot enough: it has learnt, the hint stays down.
    world.data->gameInstance->shootCount = world.data->shootCountToLearn;
    Steer({0, -1});
    world.engine.StepFrames(3);
    ASSERT_EQ(State(player), "Running");
    EXPECT_FALSE(Shows(world.data->showStopToShoot));
}

TEST_F(TutorialHintStatesTest, ABotCaptainLeavingItsRunningStateLeavesTheHintsAlone) {
    game::BotController* bot = world.Captain(1, {0, 0, 0});
    ASSERT_TRUE(content::AddTutorialHints(bot));
    world.engine.StepFrames(2);
    // Both flags start raised, so any clearing by the bot would show up.
    world.data->showStopToShoot->SetValue(true);
    world.data->showStopToMerge->SetValue(true);
    // Entering and leaving happen back to back with no frame between, so only the state change
    // itself could touch the flags.
    bot->SetState("Running");
    bot->SetState("Idle");
    EXPECT_TRUE(Shows(world.data->showStopToShoot));
    EXPECT_TRUE(Shows(world.data->showStopToMerge));
}

TEST_F(TutorialHintStatesTest, TheHintGoesOnceUnderTheRunningStateOnly) {
    game::PlayerController* player = world.Player();
    ASSERT_TRUE(content::AddTutorialHints(player));
    // The repeated call still reports success, yet the count below stays at one.
    ASSERT_TRUE(content::AddTutorialHints(player));
    EXPECT_EQ(player->gameObject()->GetComponentsInChildren<game::TutorialAbility>(true).size(), 1u);
    engine::Transform* running = player->transform()->Find("States")->Find(content::TutorialHintStateName);
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->GetComponent<game::TutorialAbility>());
    // A null captain is answered with false.
    EXPECT_FALSE(content::AddTutorialHints(nullptr));
}

}  // namespace
}  // namespace battletest
