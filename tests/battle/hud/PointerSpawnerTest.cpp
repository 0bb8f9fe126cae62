/*
 * Checks the pointers the HUD spawns for enemy captains and for the player's towers. A captain's
 * pointer lives as long as its captain. A tower's pointer exists from the start but stays hidden
 * until a bot's hit shows it for a limited time. Tests hold the pointer objects in Refs, because
 * the spawner's record and the object it refers to can vanish at different moments.
 */
#include "HudTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battletest {
namespace {

using engine::Ref;

// Builds the usual scene of a player, a bot and one tower on team 0, the player's team. The
// spawner needs a frame after a tower appears before its record can be looked up, so PlayerTower
// steps one.
class PointerSpawnerTest : public ::testing::Test {
protected:
    // The player's tower at `percent` of the full tower health.
    game::Building* PlayerTower(float percent) {
        // The percentage is turned into absolute health: 37 gives 0.37 of buildingHealth.
        game::Building* tower = world.Tower({30, 0, -30}, 0, world.data->buildingHealth * percent / 100);
        world.engine.StepFrame();
        return tower;
    }
    // The attacked notice with no damage, so the tower keeps the health a case gives it.
    static void Hit(game::Building* tower, game::CharacterController* attacker) {
        // The handlers run before Invoke returns, so a test can check visibility straight after
        // Hit without stepping a frame.
        tower->Attackable()->OnAttacked.Invoke(0, attacker, tower->transform()->position());
    }
    game::PointerSpawner::BuildingPointer* Record(game::Building* tower) {
        // Looked up anew on each call, and null once the spawner has dropped the tower. Tests call
        // it again after time has passed rather than keep the result.
        return world.pointers->BuildingPointerOf(Ref<game::Building>(tower));
    }
    // The player and a bot, and a tower of the player's at `percent` that the bot has just hit.
    game::Building* TowerHitByABot(float percent) {
        world.Player({0, 0, 0});
        bot = world.Captain(1, {0, 0, 60});
        world.engine.StepFrame();
        game::Building* tower = PlayerTower(percent);
        Hit(tower, bot);
        return tower;
    }

    HudWorld world;
    // Null until TowerHitByABot sets it; the tests that hit a tower a second time reuse it as the
    // attacker.
    game::BotController* bot = nullptr;
};

TEST_F(PointerSpawnerTest, EnemyCaptainsGetATeamColouredPointerShowingTheirStrengthUntilTheyDie) {
    game::PlayerController* player = world.Player({0, 0, 0});
    game::BotController* bot = world.Captain(2, {0, 0, 60});
    world.engine.StepFrame();
    EXPECT_FALSE(world.pointers->CaptainPointerOf(player)) << "no pointer to the player's own captain";
    const auto* record = world.pointers->CaptainPointerOf(bot);
    ASSERT_TRUE(record);
    // The pointer is copied out of the record, because the record is forgotten at the death while
    // the object lasts until the next frame.
    const Ref<game::UIPointer> pointer = record->pointer;
    const engine::Color team = world.data->colorData->GetColor(2);
    for (const char* path : {"Outline/Background", "Outline/Background/Icon", "Arrow Pivot/Arrow"}) {
        const engine::Color colour =
            pointer->transform()->Find(path)->gameObject()->GetComponent<engine::Image>()->color();
        EXPECT_EQ(colour, team) << path;
    }
    EXPECT_NE(pointer->transform()->Find("Outline")->gameObject()->GetComponent<engine::Image>()->color(), team)
        << "only the three named parts take the team colour";
    HudWorld::SetStrength(bot, 37);
    // The number is refreshed by the frame update, not by the change of strength itself.
    world.engine.StepFrame();
    EXPECT_EQ(record->text->text(), "37");

    bot->Death();
    EXPECT_FALSE(world.pointers->CaptainPointerOf(bot)) << "forgotten at the death notice";
    world.engine.StepFrame();
    EXPECT_FALSE(pointer) << "the pointer went with its captain";
}

TEST_F(PointerSpawnerTest, ACaptainGoneWithItsLevelTakesItsPointerWithoutADeathNotice) {
    game::BotController* bot = world.Captain(2, {0, 0, 60});
    world.engine.StepFrame();
    ASSERT_TRUE(world.pointers->CaptainPointerOf(bot));
    const Ref<game::UIPointer> pointer = world.pointers->CaptainPointerOf(bot)->pointer;
    // Death() is not called, so nothing announces the loss. Two frames are allowed for the pointer
    // to follow its captain, one more than after a death notice.
    engine::Destroy(bot->gameObject());
    world.engine.StepFrame();
    world.engine.StepFrame();
    EXPECT_FALSE(pointer) << "the pointer would stay for every match played";
}

// A tower hit by the player's own or a neutral unit shows nothing; a bot's hit shows the
// tower's health in percent, halves rounding to the even neighbour.
TEST_F(PointerSpawnerTest, OnlyABotsHitShowsATowersPointerWithItsHealthInPercent) {
    struct Case {
        const char* name;
        int attackerTeam;
        float percent;
        const char* shown;  // none: the pointer stays hidden
    };
    // The two half-way cases are needed together. Rounding halves up would turn 12.5 into 13, and
    // cutting the fraction off would turn 13.5 into 13; only rounding to even gives both 12 and
    // 14.
    const Case cases[] = {
        {"own unit", 0, 37, nullptr},
        {"neutral unit", -1, 37, nullptr},
        {"bot unit", 1, 37, "37%"},
        {"half way rounds down to even", 1, 12.5f, "12%"},
        {"half way rounds up to even", 1, 13.5f, "14%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so a pointer shown by one case cannot carry over into the next.
        HudWorld local;
        game::PlayerController* player = local.Player({0, 0, 0});
        game::BotController* bot = local.Captain(1, {0, 0, 60});
        local.engine.StepFrame();
        game::Building* tower = local.Tower({30, 0, -30}, 0, local.data->buildingHealth * c.percent / 100);
        local.engine.StepFrame();
        auto* record = local.pointers->BuildingPointerOf(Ref<game::Building>(tower));
        ASSERT_TRUE(record) << "a pointer for each of the player's towers";
        EXPECT_FALSE(record->pointer->isVisible());
        // Picks the attacker by team: 1 is the bot, 0 the player, and the rest a soldier without a
        // captain. The casts give the branches one common type.
        game::CharacterController* attacker = c.attackerTeam == 1   ? static_cast<game::CharacterController*>(bot)
                                              : c.attackerTeam == 0 ? static_cast<game::CharacterController*>(player)
                                                                    : local.LooseSoldier(-1, {50, 0, 50});
        Hit(tower, attacker);
        EXPECT_EQ(record->pointer->isVisible(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(record->text->text(), c.shown);
        }
    }
}

TEST_F(PointerSpawnerTest, AShownPointerHidesAfterItsTimeAndEachHitStartsTheTimeAgain) {
    game::Building* tower = TowerHitByABot(50);
    const Ref<game::UIPointer> pointer = Record(tower)->pointer;
    // The display time lies between 4 and 5.5 seconds. At 8 seconds after the first hit the
    // pointer would be gone had the second hit not restarted the time; 1.5 seconds later, 5.5
    // after the second hit, it is hidden.
    world.engine.StepSeconds(4);
    Hit(tower, bot);
    world.engine.StepSeconds(4);
    EXPECT_TRUE(pointer->isVisible()) << "the second hit restarted the display time";
    world.engine.StepSeconds(1.5f);
    EXPECT_FALSE(pointer->isVisible());
    ASSERT_TRUE(Record(tower)) << "still the player's: the hidden pointer stays";
}

TEST_F(PointerSpawnerTest, ATowerLostWhileItsPointerIsShownKeepsItUntilTheDisplayTimeEnds) {
    game::Building* tower = TowerHitByABot(20);
    const Ref<game::UIPointer> pointer = Record(tower)->pointer;
    // The tower changes hands while its pointer is on display, so both the record and the pointer
    // have to outlive the ownership for a while.
    tower->SetTeam(1);
    world.engine.StepSeconds(4);
    EXPECT_TRUE(pointer);
    EXPECT_TRUE(Record(tower));
    EXPECT_EQ(Record(tower)->action, 0u) << "no longer listening to the lost tower";
    world.engine.StepSeconds(1.5f);
    // Here the record goes too, unlike in the test above, where the tower was still the player's
    // and only the pointer was hidden.
    EXPECT_FALSE(Record(tower));
    EXPECT_FALSE(pointer);
}

TEST_F(PointerSpawnerTest, ThePlayersRespawnRebuildsTheTowerPointers) {
    game::PlayerController* player = world.Player({0, 0, 0});
    world.engine.StepFrame();
    game::Building* tower = PlayerTower(100);
    const Ref<game::UIPointer> first = Record(tower)->pointer;
    ASSERT_TRUE(first);
    // Calls the spawn handler directly for a captain that already has tower pointers, as a respawn
    // would.
    world.pointers->OnCaptainSpawn(player);
    world.engine.StepFrame();
    // A rebuild that only added records would leave two for the same tower.
    ASSERT_EQ(world.pointers->buildingPointers.size(), 1u) << "one record per tower";
    EXPECT_FALSE(first) << "the old pointer was replaced";
    EXPECT_TRUE(Record(tower)->pointer);
}

}  // namespace
}  // namespace battletest
