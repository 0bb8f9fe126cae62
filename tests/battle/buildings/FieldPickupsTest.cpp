/*
 * Covers three things a captain meets on the field: zones that turn its pack into merge levels,
 * gates that add soldiers and levels, and trophies it carries until it drops them. The tests call
 * OnOverlapEnter, OnOverlapExit and OnTrigger themselves, so a contact happens at a chosen moment.
 * Merging takes time and is followed by stepping the engine, while gates and trophies are checked
 * right after the call. Where a pack is needed, a frame is stepped and world.Pack called before
 * the contact.
 */
#include "../BattleTestWorld.h"

#include "battle/buildings/CaptainMergeZone.h"
#include "battle/buildings/DropAbility.h"
#include "battle/buildings/FieldPickups.h"

#include "core/OnTriggerListener.h"

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

// A merge zone with its circle as first child, placed where the captain stands.
game::CaptainMergeZone* MergeZone(Vector3 at) {
    GameObject* zone = GameObject::Create("MergeZone");
    zone->transform()->set_position(at);
    // The circle is attached before the zone component is added, so the component finds it in
    // place from its first callback.
    GameObject* circle = GameObject::Create("Circle");
    circle->transform()->SetParent(zone->transform(), false);
    return zone->AddComponent<game::CaptainMergeZone>();
}

// Returns the first collider found in the captain's hierarchy, which the tests pass to a zone or
// gate as the body that touched it. The result is null if the captain has none.
engine::Collider* BodyOf(game::CaptainController* captain) {
    return captain->gameObject()->GetComponentInChildren<engine::Collider>();
}

TEST(MergeZoneTest, AStandingOwnCaptainMergesItsPackOneSoldierPerDelay) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    std::vector<game::SoldierController*> soldiers;
    for (int i = 0; i < 3; ++i) soldiers.push_back(world.Soldier(player, {1.0f + static_cast<float>(i), 0, 0}));
    game::CaptainMergeZone* zone = MergeZone({0, 0, 0});
    world.engine.StepFrame();
    world.Pack(player);
    ASSERT_EQ(player->soldiersPack.size(), 3u);
    ASSERT_TRUE(world.data->gameInstance);
    EXPECT_EQ(zone->team(), 0);
    EXPECT_EQ(world.data->gameInstance->mergeZones.size(), 1u) << "an enabled zone is listed once";

    const int before = player->mergeLevel;
    // Cleared first, so that a true value after the call must come from entering the zone.
    world.data->showStopToMerge->SetValue(false);
    zone->OnOverlapEnter(BodyOf(player));
    EXPECT_TRUE(game::TavikBool::ValueOf(world.data->showStopToMerge)) << "the hint for the first merges";

    // The frame each soldier was sent on: one merge delay apart.
    std::vector<int> sentOn(soldiers.size(), -1);
    // Stops as soon as three soldiers have given three levels, and gives up after 600 frames.
    for (int frame = 0; frame < 600 && player->mergeLevel < before + 3; ++frame) {
        world.engine.StepFrame();
        for (size_t i = 0; i < soldiers.size(); ++i)
            if (sentOn[i] < 0 && soldiers[i]->HasState("Absorb")) sentOn[i] = frame;
    }
    ASSERT_EQ(player->mergeLevel, before + 3);
    // Turns the delay from seconds into frames: 0.2 s at 1/60 s a frame, for example, would be 12
    // frames.
    const float delayFrames = world.data->captainMergeDelay / world.engine.frameTime();
    // The zone may send the soldiers in another order than they were made, so only the sorted
    // frames can be compared. A soldier never sent keeps its -1 and sorts to the front, so
    // checking the first entry covers all three.
    std::sort(sentOn.begin(), sentOn.end());
    ASSERT_GE(sentOn[0], 0);
    // Soldiers are sent on whole frames, while the delay need not be a whole number of them, hence
    // the tolerance of 1.5.
    for (size_t i = 1; i < sentOn.size(); ++i)
        EXPECT_NEAR(static_cast<float>(sentOn[i] - sentOn[i - 1]), delayFrames, 1.5f) << "soldier " << i;
    EXPECT_EQ(world.data->gameInstance->mergeCount, 3);

    zone->OnOverlapExit(BodyOf(player));
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToMerge));
}

TEST(MergeZoneTest, OtherTeamsAndFullCaptainsStartNothingAndBotsLeaveThePlayersCountsAlone) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    world.Soldier(player, {1, 0, 0});
    game::BotController* bot = world.Captain(1, {20, 0, 0});
    game::SoldierController* botSoldier = world.Soldier(bot, {21, 0, 0});
    game::CaptainMergeZone* zone = MergeZone({0, 0, 0});
    game::CaptainMergeZone* botZone = MergeZone({20, 0, 0});
    world.engine.StepFrame();
    world.Pack(player);
    world.Pack(bot);
    botZone->SetTeam(1);
    world.data->showStopToMerge->SetValue(false);

    // The player meets two refusals in turn on this zone: first the wrong team, then the right
    // team with no level left to gain. The two seconds after each give a wrongly started merge
    // time to show.
    zone->SetTeam(2);  // an enemy's zone
    const int level = player->mergeLevel;
    zone->OnOverlapEnter(BodyOf(player));
    world.engine.StepSeconds(2);
    EXPECT_EQ(player->mergeLevel, level);
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToMerge));

    zone->SetTeam(0);
    // The zone is the player's own again, so the full merge level is the only thing left that can
    // stop the merge.
    player->mergeLevel = world.data->captainMergeMaxLevel;
    zone->OnOverlapEnter(BodyOf(player));
    world.engine.StepSeconds(2);
    EXPECT_EQ(player->mergeLevel, world.data->captainMergeMaxLevel) << "a full captain starts nothing";

    const int botLevel = bot->mergeLevel;
    botZone->OnOverlapEnter(BodyOf(bot));
    ASSERT_TRUE(world.engine.StepUntil([&] { return bot->mergeLevel == botLevel + 1; }, 600));
    // Passes once the soldier has no captain or while it is in Absorb. It fails for a soldier that
    // still follows its captain as if it had not been used.
    EXPECT_FALSE(botSoldier->captain && !botSoldier->HasState("Absorb"));
    // The bot has just gained a level, so a count of zero shows that its merge was left out.
    EXPECT_EQ(world.data->gameInstance->mergeCount, 0);
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToMerge));
}

// A captain that left its zone while a soldier was still walking to it: the late soldier merges,
// but the captain standing off the zone is not merging (merging, it would aim at captains only).
TEST(MergeZoneTest, ASoldierArrivingAfterItsCaptainLeftTheZoneLeavesItNotMerging) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    // Six units of walking leave time for the captain to step off between the soldier's sending
    // and its arrival.
    game::SoldierController* soldier = world.Soldier(player, {6, 0, 0});
    game::CaptainMergeZone* zone = MergeZone({0, 0, 0});
    world.engine.StepFrame();
    world.Pack(player);
    ASSERT_EQ(player->soldiersPack.size(), 1u);
    const int before = player->mergeLevel;
    zone->OnOverlapEnter(BodyOf(player));
    // The exit has to fall between these two waits. Before Absorb the soldier would not have been
    // sent yet, and after the level rises it would already have arrived.
    ASSERT_TRUE(world.engine.StepUntil([&] { return soldier->HasState("Absorb"); }, 600));
    zone->OnOverlapExit(BodyOf(player));
    ASSERT_TRUE(world.engine.StepUntil([&] { return player->mergeLevel == before + 1; }, 600));
    EXPECT_FALSE(player->HasState("Merging"));

    // Back on the zone, standing: an arrival there keeps the captain merging.
    game::SoldierController* second = world.Soldier(player, {6, 0, 0});
    world.engine.StepFrame();
    // The first soldier is used up, so the pack is formed again to take in the second before the
    // zone is entered.
    world.Pack(player);
    zone->OnOverlapEnter(BodyOf(player));
    ASSERT_TRUE(world.engine.StepUntil([&] { return player->mergeLevel == before + 2; }, 600));
    EXPECT_TRUE(player->HasState("Merging"));
    EXPECT_FALSE(second->captain && !second->HasState("Absorb"));
}

// A gate set with one gate, opened for `captain`.
game::Gate* OpenGate(game::CaptainController* captain, float factor, float addition) {
    GameObject* set = GameObject::Create("Gates");
    auto* gates = set->AddComponent<game::Gates>();
    GameObject* one = GameObject::Create("Gate");
    one->transform()->SetParent(set->transform(), false);
    auto* gate = one->AddComponent<game::Gate>();
    // Init draws values of its own, so it has to run before factor and addition are set, or the
    // draw would replace them.
    gates->Init(captain);
    gate->factor = factor;
    gate->addition = addition;
    return gate;
}

TEST(GateTest, GatesCopyPackSoldiersAndAddMergeLevelsOnce) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    for (int i = 0; i < 4; ++i) world.Soldier(player, {1.0f + static_cast<float>(i), 0, 0});
    world.engine.StepFrame();
    world.Pack(player);
    // Set by hand to an odd level, so that a factor of 1.5 gives a fraction and the rounding can
    // be seen.
    player->mergeLevel = 3;
    const size_t soldiersBefore = player->soldiers.size();
    const int counted = world.Counter(world.data->soldiers);

    game::Gate* gate = OpenGate(player, 1.5f, 0);
    // The gain is what the factor adds beyond the present amount: 4 soldiers at 1.5 give 4 * 0.5 =
    // 2, and 3 levels give 3 * 0.5 = 1.5.
    EXPECT_EQ(gate->SoldiersFor(4), 2.0f);
    EXPECT_EQ(gate->MergesFor(3), 1.5f);
    // The text joins both gains before rounding, so it reads 3.5 although passing the gate gives 2
    // soldiers and 2 levels.
    EXPECT_EQ("+" + game::NumberText(gate->SoldiersFor(4) + gate->MergesFor(3)), "+3.5");
    gate->OnOverlapEnter(BodyOf(player));
    EXPECT_EQ(player->soldiers.size(), soldiersBefore + 2);
    EXPECT_EQ(world.Counter(world.data->soldiers), counted + 2);
    EXPECT_EQ(player->mergeLevel, 5) << "1.5 merges round up to two";
    EXPECT_FALSE(gate->gates->active) << "the set closes";
    // The same body enters again. The set is closed by now, so the level must not go from 5 to a
    // higher one.
    gate->OnOverlapEnter(BodyOf(player));
    EXPECT_EQ(player->mergeLevel, 5);

    // A shrinking gate gives nothing, and an empty pack gives copies at the captain.
    game::Gate* shrink = OpenGate(player, 0.5f, 0);
    // Taken literally, a factor of 0.5 would change 5 levels by 5 * -0.5 = -2.5. The level must
    // stay at 5, so a loss is not applied.
    shrink->OnOverlapEnter(BodyOf(player));
    EXPECT_EQ(player->mergeLevel, 5);
    game::BotController* alone = world.Captain(1, {30, 0, 0});
    world.engine.StepFrame();
    const size_t aloneBefore = alone->soldiers.size();
    // A factor of 1 adds nothing by itself, so both new soldiers come from the addition.
    game::Gate* bonus = OpenGate(alone, 1, 2);
    bonus->OnOverlapEnter(BodyOf(alone));
    EXPECT_EQ(alone->soldiers.size(), aloneBefore + 2);
}

TEST(GateTest, DrawnValuesFollowTheOpenersStrength) {
    BattleWorld world;
    game::BotController* strong = world.Captain(1, {0, 0, 0});
    world.engine.StepFrame();
    for (int seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make each draw repeatable, and forty of them try the ranges on many values.
        engine::Random::InitState(seed);
        GameObject* set = GameObject::Create("Gates");
        for (int i = 0; i < 2; ++i) {
            GameObject* one = GameObject::Create("Gate");
            one->transform()->SetParent(set->transform(), false);
            one->AddComponent<game::Gate>();
        }
        auto* gates = set->AddComponent<game::Gates>();
        gates->Init(strong);
        for (game::Gate* gate : set->GetComponentsInChildren<game::Gate>()) {
            // Above a strength of 200 a gate only adds: its factor is 1 and its addition a
            // multiple of 5 from 5 to 45. At 200 or below, the test asks only for finite values.
            if (strong->strength() > 200) {
                EXPECT_EQ(gate->factor, 1.0f);
                EXPECT_EQ(static_cast<int>(gate->addition) % 5, 0);
                EXPECT_GE(gate->addition, 5.0f);
                EXPECT_LE(gate->addition, 45.0f);
            } else {
                EXPECT_TRUE(std::isfinite(gate->factor) && std::isfinite(gate->addition));
            }
        }
        // Removed at once, so that the sets of earlier seeds do not pile up in the world.
        engine::DestroyImmediate(set);
    }
    // No strength at all: the draw stays finite.
    game::Gate* weak = OpenGate(nullptr, 1, 0);
    EXPECT_TRUE(std::isfinite(weak->factor));
}

TEST(DropAbilityTest, TrophiesAreCarriedCountedAndDroppedTogether) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    GameObject* trophyTemplate = GameObject::CreateDetached("Trophy");
    engine::AssetRegistry::AddTemplate("Test/Trophy", trophyTemplate);
    auto* drop = player->gameObject()->AddComponent<game::DropAbility>();
    // Set before the first frame, since the captain's own trophy is expected in the list right
    // after it.
    drop->trophy = engine::Ref<GameObject>(trophyTemplate);
    world.engine.StepFrame();
    ASSERT_EQ(drop->trophies.size(), 1u);
    EXPECT_FALSE(drop->trophies[0]->activeSelf()) << "carried trophies are hidden";
    EXPECT_EQ(world.Counter(world.data->trophies), 0) << "the own trophy is not counted";

    GameObject* found = GameObject::Create("Found");
    auto* foundCollider = found->AddComponent<engine::SphereCollider>();
    // Picking up hides the object and raises the counter from 0 to 1, whereas the captain's own
    // trophy left it at 0.
    drop->OnTrigger(foundCollider);
    EXPECT_FALSE(found->activeSelf());
    EXPECT_EQ(world.Counter(world.data->trophies), 1);

    // Moved after the pickup, to show that Drop uses the captain's position at that moment. The
    // trophies land one unit higher: (4, 0, 2) becomes (4, 1, 2).
    player->transform()->set_position({4, 0, 2});
    drop->Drop();
    for (const auto& trophy : drop->trophies) {
        EXPECT_TRUE(trophy->activeSelf());
        EXPECT_EQ(trophy->transform()->position(), Vector3(4, 1, 2));
    }
    GameObject* late = GameObject::Create("Late");
    drop->OnTrigger(late->AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(late->activeSelf()) << "a captain that dropped picks nothing up";
}

}  // namespace
}  // namespace battletest
