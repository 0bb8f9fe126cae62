/*
 * Puts captains made from the authored templates into small scenes and checks what their bots
 * decide over time. Each case places towers, requires the level ground to have navigation data,
 * and sets isLevelGenerated before a captain is made. It then steps the engine and reads the
 * driver's currentBehavior, where the dynamic type of the behaviour tells what the bot has chosen.
 */
#include "../BattleTestWorld.h"

#include "content/battle/BotContent.h"

#include "battle/ai/AIAttackBehaviors.h"
#include "battle/ai/AISupportBehaviors.h"
#include "battle/ai/BotInputs.h"
#include "battle/buildings/CaptainMergeZone.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

// dynamic_cast of a null pointer gives null, so a bot that has chosen nothing yet counts as not
// investing.
bool Investing(const game::BotInputs& bot) {
    const game::AIBehavior* current = bot.currentBehavior();
    return dynamic_cast<const game::AIInvestCaptain*>(current) || dynamic_cast<const game::AIInvestCaptainSparsely*>(current);
}

// A bot of the authored template standing on its own merge zone, its pack refilled every second as
// its towers would: it merges, and within a bounded time it leaves for something else.
TEST(BotContentTest, ABotOnItsOwnMergeZoneStopsInvestingAndMovesOn) {
    BattleWorld world;
    world.Tower({25, 0, 0}, -1, 100);  // somewhere else to go
    ASSERT_TRUE(world.LevelGround({10, 0, 0}, {50, 1, 20})->hasNavMeshData());

    GameObject* zoneObject = GameObject::Create("Merge Zone");
    GameObject::Create("Circle")->transform()->SetParent(zoneObject->transform(), false);
    auto* trigger = zoneObject->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    trigger->size = {2.4f, 2, 2.4f};
    auto* zone = zoneObject->AddComponent<game::CaptainMergeZone>();
    world.engine.StepFrame();
    zone->SetTeam(1);

    world.data->isLevelGenerated->SetValue(true);
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    auto* bot = captain->GetComponentInChildren<game::BotInputs>();
    ASSERT_NE(bot, nullptr);
    // Fills rows of four at fixed places around the zone, wherever the captain is by then: i = 5
    // is column 1, row 1, so x = -2.0 and z = -0.3.
    auto reinforce = [&](int count) {
        for (int i = 0; i < count; ++i)
            world.Soldier(captain, {-1.5f - 0.5f * static_cast<float>(i % 4), 0, -1.0f + 0.7f * static_cast<float>(i / 4)});
    };
    reinforce(12);

    bool invested = false;
    float leftAfter = -1;
    const int startLevel = captain->mergeLevel;
    // leftAfter stays -1 until the bot has left, so its sign ends the loop and later proves the
    // departure.
    for (int second = 0; second < 90 && leftAfter < 0; ++second) {
        if (captain->soldiers.size() < 12) reinforce(4);
        world.engine.StepSeconds(1);
        invested = invested || Investing(*bot);
        const float fromZone = Vector3::Distance(captain->transform()->position(), zoneObject->transform()->position());
        // Leaving needs both another behaviour and more than 3 units of distance, so a change of
        // mind on the spot does not count. A departure seen after the first step is recorded as 1,
        // not 0.
        if (invested && !Investing(*bot) && fromZone > 3) leftAfter = static_cast<float>(second + 1);
    }
    EXPECT_TRUE(invested) << "on its own zone with a pack, the bot merges first";
    EXPECT_GT(captain->mergeLevel, startLevel);
    ASSERT_GE(leftAfter, 0) << "still merging at level " << captain->mergeLevel;
    EXPECT_LE(leftAfter, 45) << "left its zone after " << leftAfter << " s";
}

// The unattended player, on its way to a neutral tower, shot by a captain a fifth stronger than
// itself: it turns to flee at that first shot rather than walking on into the fight.
TEST(BotContentTest, TheUnattendedPlayerFleesASomewhatStrongerCaptainAtTheFirstShot) {
    BattleWorld world;
    content::DriveThePlayerByBot(engine::AssetRegistry::GetTemplate(content::PlayerCaptainTemplateName));
    world.Tower({12, 0, 0}, -1, 100);
    world.Tower({-20, 0, 0}, -1, 100);
    ASSERT_TRUE(world.LevelGround({-4, 0, 0}, {50, 1, 20})->hasNavMeshData());
    world.data->isLevelGenerated->SetValue(true);
    game::PlayerController* player = world.Player({0, 0, 0});
    game::BotController* enemy = world.Captain(1, {-14, 0, 0});
    // mergeLevel is written directly, so the stats and the health text are refreshed before
    // strengths are compared. With a player strength of 100, the assertions below accept an enemy
    // above 100 and under 130.
    enemy->mergeLevel = player->mergeLevel + 3;
    enemy->UpdateMergeStats();
    enemy->SetHealthText();
    ASSERT_GT(enemy->strength(), player->strength());
    ASSERT_LT(enemy->strength(), player->strength() * 1.3f);
    auto* driver = player->GetComponentInChildren<game::BotInputs>();
    ASSERT_NE(driver, nullptr);
    // The shot must come while the tower is the current goal, or a later flight would not show a
    // change of plan.
    ASSERT_TRUE(world.engine.StepUntil(
        [&] { return dynamic_cast<const game::AIAttackNeutralTower*>(driver->currentBehavior()) != nullptr; }, 600));

    player->Attackable()->Attack(1, enemy, player->transform()->position());
    EXPECT_TRUE(world.engine.StepUntil(
        [&] { return dynamic_cast<const game::AIFleaBehavior*>(driver->currentBehavior()) != nullptr; }, 30))
        << "still " << (driver->currentBehavior() ? typeid(*driver->currentBehavior()).name() : "nothing");
}

}  // namespace
}  // namespace battletest
