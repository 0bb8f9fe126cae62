/*
 * Exercises a tower's cycle: it holds health shown as stories, falls neutral at zero, is taken by
 * a captain or by a skilled shot, is fed by the captain standing in it, and spawns soldiers for
 * its team. Health and team are set directly to reach a state, then frames are stepped so that
 * contacts, feeding and the spawn loop can respond. Several tests add a distant captain so that
 * the other team has one.
 */
#include "BattleTestWorld.h"

#include "battle/units/ShootAbility.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// Missing stories count as hidden, and a story's own flag decides, whatever its parents are set
// to.
int VisibleStories(const game::Building* tower) {
    int visible = 0;
    for (const auto& s : tower->stories()) visible += s && s->activeSelf();
    return visible;
}

TEST(TowerTest, StoriesAndHealthBounds) {
    BattleWorld world;
    game::Building* tower = world.Tower({0, 0, 0}, 1, world.data->buildingHealth);
    world.Captain(1, {30, 0, 0});
    world.engine.StepFrame();
    int maxed = 0;
    // Subscribed after the tower was built at full health, so only a later rise to the maximum is
    // counted.
    tower->onMaxHealth.AddListener([&] { ++maxed; });
    EXPECT_EQ(VisibleStories(tower), world.data->buildingStoryCount);
    tower->set_Health(world.data->buildingHealth * 0.001f);
    // The number of stories is rounded up: a thousandth of full health still shows one, and only
    // zero shows none.
    EXPECT_EQ(VisibleStories(tower), 1);
    tower->set_Health(world.data->buildingHealth * 10);
    // Ten times the maximum is cut back to the maximum, and reaching it raises the event once.
    EXPECT_FLOAT_EQ(tower->Health(), world.data->buildingHealth);
    EXPECT_EQ(maxed, 1);
    // Falling to zero does several things at once: health is clamped, the tower turns neutral and
    // takeable, it leaves the target lists, and its circle appears.
    tower->set_Health(-5);
    EXPECT_FLOAT_EQ(tower->Health(), 0);
    EXPECT_EQ(VisibleStories(tower), 0);
    EXPECT_TRUE(tower->isNeutral);
    EXPECT_TRUE(tower->isTakeable);
    EXPECT_TRUE(tower->Attackable()->isRemoved()) << "a tower at zero health is no target";
    EXPECT_TRUE(tower->interactionCircle->activeSelf());
}

TEST(TowerTest, ThePlayerWalkingIntoATakeableTowerTakesAndUpgradesIt) {
    BattleWorld world;
    world.CountPlaysOf({"Building_TakeOver"});
    game::PlayerController* player = world.Player({0, 0, -20});
    // Neutral and at zero health, the state in which a captain may take a tower by walking in.
    game::Building* tower = world.Tower({0, 0, 0}, -1, 0);
    world.engine.StepFrame();
    ASSERT_TRUE(tower->isTakeable);
    // The counters are compared with their values before the takeover, so the test does not depend
    // on where they start.
    const int takeOver = world.Counter(world.data->takeOver), takeOverTotal = world.Counter(world.data->takeOverTotal);
    const int upgrade = world.Counter(world.data->buildingUpgrade), upgradeTotal = world.Counter(world.data->buildingUpgradeTotal);
    player->rigidbody()->set_position({0, 0, 0});
    player->transform()->set_position({0, 0, 0});
    world.engine.StepFrames(3);
    EXPECT_EQ(tower->team(), 0);
    // The takeover brings at least one soldier's worth of health, which is why it also counts as
    // an upgrade below.
    EXPECT_GE(tower->Health(), world.data->buildingSoldierValue);
    EXPECT_EQ(world.Counter(world.data->takeOver), takeOver + 1);
    EXPECT_EQ(world.Counter(world.data->takeOverTotal), takeOverTotal + 1);
    EXPECT_EQ(world.Counter(world.data->buildingUpgrade), upgrade + 1);
    EXPECT_EQ(world.Counter(world.data->buildingUpgradeTotal), upgradeTotal + 1);
    EXPECT_GE(LogCount(world.engine, "Feedback Building_TakeOver not found."), 1);
    // The tower must be listed once, even though the player stayed in contact for several frames.
    EXPECT_EQ(std::count(player->buildings.begin(), player->buildings.end(), engine::Ref<game::Building>(tower)), 1);
}

// The captain with a pack of `soldiers` stands inside the tower at the origin.
void StandInTower(BattleWorld& world, game::CaptainController* captain, int soldiers) {
    // The captain must be registered before soldiers join it. They start in a row 0.8 apart from x
    // = -3, so five reach x = 0.2 and eight reach 2.6. The captain enters the tower before the
    // pack is formed, so the meeting comes first and the pack is complete when the test goes on.
    world.engine.StepFrame();
    for (int i = 0; i < soldiers; ++i) world.Soldier(captain, {-3.0f + 0.8f * static_cast<float>(i), 0, -3});
    captain->rigidbody()->set_position({0, 0, -1.9f});
    captain->transform()->set_position({0, 0, -1.9f});
    world.engine.StepFrames(3);
    world.Pack(captain);
}

// A captain already standing in its full tower when the tower is hit is fed from then on: it
// was once taken for served and waited against the tower for good.
TEST(TowerTest, ACaptainStandingInItsFullTowerFeedsItOnceItIsHit) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, -20});
    game::Building* tower = world.Tower({0, 0, 0}, 1, world.data->buildingHealth);
    StandInTower(world, captain, 5);
    ASSERT_EQ(captain->soldiersPack.size(), 5u);
    // The captain does not step out and in again, so the tower has to notice the need by itself.
    tower->set_Health(world.data->buildingHealth - 100);
    world.engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(tower->Health(), world.data->buildingHealth) << "two soldiers fill it again";
}

// A captain feeding its tower when the tower changes hands stops feeding it, and is met anew as
// the new side's captain or the old one coming back.
TEST(TowerTest, ATowerChangingHandsForgetsTheCaptainItFedFrom) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, -20});
    world.Captain(2, {30, 0, 30});
    game::Building* tower = world.Tower({0, 0, 0}, 1, world.data->buildingHealth);
    StandInTower(world, captain, 8);
    const size_t pack = captain->soldiersPack.size();
    ASSERT_EQ(pack, 8u);

    tower->SetTeam(2);
    // The missing 200 make room for feeding; with a full tower an unchanged pack would prove
    // nothing.
    tower->set_Health(world.data->buildingHealth - 200);
    world.engine.StepSeconds(3);
    EXPECT_EQ(captain->soldiersPack.size(), pack) << "no soldier of the old side feeds the new side's tower";
    EXPECT_LE(tower->Health(), world.data->buildingHealth - 200) << "its soldiers may shoot it, not feed it";

    // The captain has not moved, so no new entry helps here: the tower must find the one already
    // inside it.
    tower->SetTeam(1);
    world.engine.StepSeconds(3);
    EXPECT_LT(captain->soldiersPack.size(), pack) << "its own again: the captain standing in it feeds it";
    EXPECT_GT(tower->Health(), world.data->buildingHealth - 200);
}

TEST(TowerTest, ANeutralTowerAboveZeroIgnoresCaptains) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    // Neutral alone is not enough: with 40 health left the tower has to be shot down to zero
    // before anyone can take it.
    game::Building* tower = world.Tower({0, 0, 0}, -1, 40);
    world.engine.StepFrames(3);
    EXPECT_EQ(tower->team(), -1);
    EXPECT_FLOAT_EQ(tower->Health(), 40);
    (void)player;
}

TEST(TowerTest, ShootingATakeableTowerWithTheSkillTakesItAtOne) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, -30});
    game::BotController* bot = world.Captain(1, {30, 0, 0});
    game::Building* tower = world.Tower({0, 0, 0}, -1, 10);
    world.engine.StepFrame();
    auto* gun = player->GetCharacterComponent<game::ShootAbility>(true);
    // Without the skill a hit only lowers it.
    gun->Attack(tower->Attackable(), 5, player, {});
    EXPECT_EQ(tower->team(), -1);
    // 10 - 5 = 5, so it is still neutral and still has to be brought down.
    EXPECT_FLOAT_EQ(tower->Health(), 5);
    const int takeOver = world.Counter(world.data->takeOver);
    // The skill is a value on the player, so the tower learns of it through the attacker passed
    // with the hit.
    player->procAbility->SetValue("shootToTakeover", 1);
    // The shot that brings it to zero takes it over.
    tower->Attackable()->Attack(5, player, {});
    EXPECT_EQ(tower->team(), 0);
    // 5 - 5 = 0 would leave the tower neutral, so the taker gets it with 1 health instead.
    EXPECT_FLOAT_EQ(tower->Health(), 1);
    EXPECT_EQ(world.Counter(world.data->takeOver), takeOver + 1);
    // A hit from the tower's own team is ignored entirely.
    tower->Attackable()->Attack(5, player, {});
    EXPECT_FLOAT_EQ(tower->Health(), 1);
    (void)bot;
}

TEST(TowerTest, SpawnsUpToTheCapAndStopsWhenItsCaptainIsGone) {
    BattleWorld world;
    world.data->soldiersMaxCount = 3;
    // Equal delays fix the pace at 0.2 s, so 4 s leave time for far more rounds than the cap of 3
    // needs.
    world.data->spawnDelay = world.data->spawnMinDelay = 0.2f;
    game::BotController* captain = world.Captain(1, {0, 0, -6});
    world.Captain(2, {60, 0, 60});
    game::Building* tower = world.Tower({0, 0, 0}, 1, 250);
    world.engine.StepSeconds(4);
    // The cap is tested before the round waits for the previous soldier to leave the tower, so
    // the last round may bring one more; then the crowd stops growing.
    const size_t reached = captain->soldiers.size();
    EXPECT_GE(reached, 3u);
    EXPECT_LE(reached, 4u);
    world.engine.StepSeconds(2);
    EXPECT_EQ(captain->soldiers.size(), reached);
    // At the cap the loop idles but does not end, so it can fill up again after losses.
    EXPECT_TRUE(tower->IsSpawning());
    engine::DestroyImmediate(captain->gameObject());
    // The loop sees the missing captain only when it next runs, so it needs some time to stop.
    world.engine.StepSeconds(1);
    EXPECT_FALSE(tower->IsSpawning()) << "the spawn loop ends once its captain is gone";
}

TEST(TowerTest, ZeroSpawnCountSpawnsNothing) {
    BattleWorld world;
    world.data->spawnCount = 0;
    game::BotController* captain = world.Captain(1, {0, 0, -6});
    world.Captain(2, {60, 0, 60});
    game::Building* tower = world.Tower({0, 0, 0}, 1, 250);
    world.engine.StepSeconds(3);
    EXPECT_TRUE(captain->soldiers.empty());
    // This reports the loop and not its output: rounds go on even when each of them brings no
    // soldier.
    EXPECT_TRUE(tower->IsSpawning());
}

TEST(TowerTest, AHomeTowerSpawnsItsCaptainOnce) {
    BattleWorld world;
    game::Building* tower = world.Tower({0, 0, 0}, 2, 250);
    // Set before the first frame, because that is when the tower brings out its captain.
    tower->isHome = true;
    world.engine.StepFrame();
    game::CaptainController* captain = game::CaptainController::LiveCaptain(2);
    ASSERT_TRUE(captain);
    EXPECT_TRUE(dynamic_cast<game::BotController*>(captain));
    EXPECT_EQ(captain->gameObject()->name, "Bot - Team 2");
    EXPECT_EQ(std::count(captain->buildings.begin(), captain->buildings.end(), engine::Ref<game::Building>(tower)), 1);
    // Calling it again must neither replace the living captain nor add another.
    tower->SpawnCaptain();
    EXPECT_FALSE(tower->isHome);
    EXPECT_EQ(game::CaptainController::LiveCaptain(2), captain);
}

}  // namespace
}  // namespace battletest
