/*
 * Runs captain rules in a live battle world: health and merge levels, skill choices, the death
 * cascade, the spread of a hit over a pack, and the player's target marker. A test makes a
 * BattleWorld, places captains, soldiers and towers, steps frames so that they start up, and then
 * hits or kills one and reads the result. Hits go either straight to an Attackable, which skips
 * the pack, or through a ShootAbility, which shares the damage out. Units have to take their team
 * before their first frame, so the step comes after the placing.
 */
#include "BattleTestWorld.h"

#include "battle/units/ShootAbility.h"
#include "core/TavikSceneObject.h"
#include "ui/hud/UIUpgrades.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// The soldier brings 1 health, so strength rises by 1 while the captain's own health stays as it
// was. The two frames after placing it give it time to enter the pack, since strength counts pack
// members.
TEST(CaptainTest, ANewCaptainHasTheDefaultLevelsHealth) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    world.engine.StepFrame();
    EXPECT_EQ(captain->mergeLevel, 5);
    const float health = world.data->captainHealth + 5;  // its own, and one for each merge level
    EXPECT_FLOAT_EQ(captain->health, health);
    EXPECT_FLOAT_EQ(captain->strength(), health);
    world.Soldier(captain, {1, 0, 0});
    world.engine.StepFrames(2);
    EXPECT_FLOAT_EQ(captain->strength(), health + 1) << "the pack's health counts";
}

// Both damages must end at the same place. 1.5 leaves captainHealth + 3.5, which snaps up to + 4,
// and 1.0 lands on + 4 exactly. A captain's health therefore never rests between two levels after
// a hit here, and rounding down would fail the first case with level 3.
TEST(CaptainTest, AHitLowersTheMergeLevelAndSnapsHealthToIt) {
    for (float damage : {1.5f, 1.0f}) {
        // A new world for each damage, because the hit changes the captain for good.
        BattleWorld world;
        game::BotController* captain = world.Captain(1, {0, 0, 0});
        world.engine.StepFrame();
        captain->Attackable()->Attack(damage, nullptr, {});
        EXPECT_EQ(captain->mergeLevel, 4) << damage;
        EXPECT_FLOAT_EQ(captain->health, world.data->captainHealth + 4) << damage;
    }
}

// The first captain gets a whole frame to itself, so it already holds team 2 when the second one
// wakes. Both the static lookup and the player2 slot in the game data must still name the first.
TEST(CaptainTest, SecondCaptainOfALiveTeamTakesNoSlot) {
    BattleWorld world;
    game::BotController* first = world.Captain(2, {0, 0, 0});
    world.engine.StepFrame();
    game::BotController* second = world.Captain(2, {5, 0, 0});
    world.engine.StepFrame();
    EXPECT_EQ(game::CaptainController::LiveCaptain(2), first);
    EXPECT_EQ(world.data->player2->value().Get(), first->gameObject());
    (void)second;
}

TEST(CaptainTest, SkillChoicesConsumeValuesAndOffersShrinkWithTheOffer) {
    BattleWorld world;
    auto* panelObject = engine::GameObject::Create("Upgrades");
    auto* panel = panelObject->AddComponent<game::UIUpgrades>();
    engine::GameObject* cards = engine::GameObject::Create("Cards");
    cards->transform()->SetParent(panelObject->transform(), false);
    // The cards hang under an inactive container, so the test below looks at each card's own
    // active flag and not at its state in the hierarchy.
    cards->SetActive(false);
    panel->container = engine::Ref<engine::GameObject>(cards);
    std::vector<engine::Text*> titles;
    // The panel has to be wired before the first frame and before any Upgrade call, as the
    // player's offer is written into these slots. The raw title pointers are kept in slot order,
    // so titles[0] belongs to the first card.
    for (auto& slot : panel->upgrades) {
        engine::GameObject* card = engine::GameObject::Create("Card");
        card->transform()->SetParent(cards->transform(), false);
        slot = engine::Ref<game::UIUpgrade>(card->AddComponent<game::UIUpgrade>());
        titles.push_back(card->AddComponent<engine::Text>());
        slot->title = engine::Ref<engine::Text>(titles.back());
    }
    game::PlayerController* player = world.Player({0, 0, 0});
    game::BotController* bot = world.Captain(1, {20, 0, 0});
    world.engine.StepFrame();
    game::ProcAbility* skills = player->procAbility.Get();
    ASSERT_TRUE(skills);
    // Taken before any choice, to show that using one value of a skill does not take the skill off
    // the offer while it has others left.
    const int offered = skills->SkillsOnOffer();
    // The "damage" skill holds 0.5, 0.5, 1: each choice uses the first value.
    int damage = -1;
    // Skills are chosen by index but known by key, so the index is looked up instead of assumed.
    // It is also used on the template below, where it must point to the same record.
    for (int i = 0; i < offered; ++i)
        if (skills->GetSkill(i)->key == "damage") damage = i;
    ASSERT_GE(damage, 0);
    skills->Choose(damage);
    EXPECT_FLOAT_EQ(skills->GetValue("damage"), 0.5f);
    EXPECT_EQ(skills->SkillsOnOffer(), offered);
    // Reading a skill that was never chosen gives 0 and is no error, so callers can test a skill
    // without first asking whether it exists.
    EXPECT_EQ(skills->GetValue("never chosen"), 0);
    // The template's own records are untouched by this captain's choices.
    auto* templateSkills = engine::AssetRegistry::GetTemplate(content::PlayerCaptainTemplateName)
                               ->GetComponentInChildren<game::ProcAbility>(true);
    // The captain's copy has used its first 0.5, while the template must still hold all three
    // values. Shared records would make one captain's choice shrink the offer of captains made
    // later.
    EXPECT_EQ(templateSkills->skills[static_cast<size_t>(damage)]->values.size(), 3u);

    // Down to one skill on offer: the player is offered exactly it.
    while (skills->SkillsOnOffer() > 1) skills->Choose(skills->SkillsOnOffer() - 1);
    // The loop before this ends because a choice uses up a value, and a skill with no values left
    // drops out of the offer. For a player, Upgrade opens the panel and waits; for a bot, it
    // chooses without one.
    skills->Upgrade();
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(titles[0]->text(), skills->GetSkill(0)->name);
    EXPECT_FALSE(titles[1]->gameObject()->activeSelf()) << "a card beyond the offer offers nothing";
    EXPECT_FALSE(titles[2]->gameObject()->activeSelf());
    // A bot takes its first drawn skill at once; with none left nothing happens.
    game::ProcAbility* botSkills = bot->procAbility.Get();
    const int botOffer = botSkills->SkillsOnOffer();
    botSkills->Upgrade();
    float total = 0;
    // Adds 1 for each variable that is not zero, so the total is the number of skills taken, not
    // the sum of their values.
    for (const auto& [key, value] : botSkills->variables) total += value != 0;
    EXPECT_EQ(total, 1);
    while (botSkills->SkillsOnOffer() > 0) botSkills->Choose(0);
    botSkills->Upgrade();
    EXPECT_LE(botSkills->SkillsOnOffer(), botOffer);
}

// The checks sit inside the callbacks because only there can the order be seen: by the time the
// death event fires, the crowd and the towers must already be down. The kill event follows and
// names the killer.
TEST(CaptainTest, DeathTakesTheCrowdAndTowersAndTellsInOrder) {
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, -40});
    game::BotController* bot = world.Captain(1, {0, 0, 0});
    // A second bot keeps this death from being the last bot's, which would start the countdown to
    // a win.
    game::BotController* other = world.Captain(2, {40, 0, 0});
    world.engine.StepFrame();
    game::SoldierController* soldier = world.Soldier(bot, {1, 0, 0});
    game::Building* tower = world.Tower({30, 0, 30}, 1, 200);
    world.engine.StepFrames(2);
    // Without this the tower check in the callback would prove nothing about the captain's own
    // buildings.
    ASSERT_EQ(bot->buildings.size(), 1u);
    std::vector<std::string> order;
    game::CaptainController::OnCaptainDeath().Subscribe([&](game::CaptainController* c) {
        order.push_back("death");
        EXPECT_EQ(c, bot);
        EXPECT_FALSE(soldier->gameObject()->activeInHierarchy()) << "its soldiers died first";
        EXPECT_FLOAT_EQ(tower->Health(), 0) << "its towers fell first";
    });
    game::CaptainController::OnCaptainKill().Subscribe([&](game::CaptainController* victim, game::CaptainController* killer) {
        order.push_back("kill");
        EXPECT_EQ(victim, bot);
        EXPECT_EQ(killer, player);
    });
    const int frags = world.Counter(world.data->frags);
    // The pack soldier takes the first share of the hit, the captain the rest.
    player->GetCharacterComponent<game::ShootAbility>(true)->Attack(bot->Attackable(), 100, player, {});
    // Comparing the whole list also proves that each event fired once, not just that death came
    // before kill.
    EXPECT_EQ(order, (std::vector<std::string>{"death", "kill"}));
    EXPECT_TRUE(tower->isTakeable);
    EXPECT_EQ(world.Counter(world.data->frags), frags + 1);
    const auto& captains = world.data->gameInstance->captains;
    // The list in the game instance must have let go of the dead captain, since code that walks it
    // expects captains in play.
    EXPECT_EQ(std::count(captains.begin(), captains.end(), engine::Ref<game::CaptainController>(bot)), 0);
    (void)other;
}

// The death cascade first brings the victim's towers down to 0, and the skill then hands them to
// the killer with 1 health. Taking them before the cascade would leave them fallen. Two towers
// show that the takeover does not stop at the first, and the outcome must be the same in both
// takeover modes.
TEST(CaptainTest, KillToOwnTakesTheVictimsTowersAfterItsCascade) {
    for (bool shootToTakeover : {false, true}) {
        BattleWorld world;
        world.data->shootToTakeover = shootToTakeover;
        game::PlayerController* player = world.Player({0, 0, -40});
        game::BotController* bot = world.Captain(1, {0, 0, 0});
        world.Captain(2, {40, 0, 0});
        world.engine.StepFrame();
        game::Building* a = world.Tower({30, 0, 30}, 1, 200);
        game::Building* b = world.Tower({-30, 0, 30}, 1, 200);
        world.engine.StepFrames(2);
        // Writes the skill's value directly, so the test does not depend on whether or where the
        // skill is on offer.
        player->procAbility->SetValue("killToOwn", 1);
        bot->Attackable()->Attack(100, player, {});
        for (game::Building* tower : {a, b}) {
            EXPECT_EQ(tower->team(), 0) << shootToTakeover;
            EXPECT_FLOAT_EQ(tower->Health(), 1) << shootToTakeover;
        }
    }
}

// The hit passes along the pack and only what is left reaches the captain. Of 2.5, two soldiers
// take 1 each and the third keeps 0.5; 3 uses up the pack exactly; 4 leaves 1 for the captain, one
// merge level. The captain's loss is a whole number because its health snaps to its level, while a
// soldier can keep a fraction.
TEST(CaptainTest, SpillOverAcrossThePackReachesTheCaptainLast) {
    struct Case {
        float damage;
        int soldiersLeft;
        float captainLoss;
    };
    // Three pack soldiers of health 1 in front of the captain.
    for (const Case& c : std::vector<Case>{{2.5f, 1, 0}, {3, 0, 0}, {4, 0, 1}}) {
        BattleWorld world;
        game::BotController* captain = world.Captain(1, {0, 0, 0});
        game::BotController* shooter = world.Captain(2, {0, 0, 30});
        std::vector<game::SoldierController*> pack;
        for (int i = 0; i < 3; ++i) pack.push_back(world.Soldier(captain, {static_cast<float>(i) + 1, 0, 0}));
        world.engine.StepFrame();
        // Fills the pack by hand, in the order of the captain's soldiers, so the hit meets all
        // three without waiting for physics steps.
        world.Pack(captain);
        auto* gun = shooter->GetCharacterComponent<game::ShootAbility>(true);
        ASSERT_TRUE(gun);
        gun->Attack(pack[0]->Attackable(), c.damage, shooter, {});
        int alive = 0;
        // A soldier counts as alive only if it is both active and not marked dead.
        for (auto* s : pack) alive += s->gameObject()->activeInHierarchy() && !s->isDead;
        EXPECT_EQ(alive, c.soldiersLeft) << c.damage;
        EXPECT_FLOAT_EQ(captain->health, world.data->captainHealth + 5 - c.captainLoss) << c.damage;
        if (c.damage == 2.5f) {
            EXPECT_FLOAT_EQ(pack[2]->health, 0.5f);
        }
    }
}

// The captain's 2.5 loss leaves captainHealth + 2.5, which snaps up to + 3. The tower gets the 50
// as one hit, not in shares, and its health stops at 0 instead of going to -20.
TEST(CaptainTest, ATowerAbsorbsAWholeHitAndACaptainWithoutAPackTakesItAlone) {
    BattleWorld world;
    game::BotController* shooter = world.Captain(2, {0, 0, 30});
    game::BotController* lone = world.Captain(1, {0, 0, 0});
    game::Building* tower = world.Tower({20, 0, 0}, 1, 30);
    world.engine.StepFrame();
    auto* gun = shooter->GetCharacterComponent<game::ShootAbility>(true);
    gun->Attack(lone->Attackable(), 2.5f, shooter, {});
    EXPECT_FLOAT_EQ(lone->health, world.data->captainHealth + 5 - 2) << "2.5 off, snapped up to its new level";
    int towerHits = 0;
    tower->Attackable()->OnAttacked.Subscribe([&](float, game::CharacterController*, engine::Vector3) { ++towerHits; });
    gun->Attack(tower->Attackable(), 50, shooter, {});
    EXPECT_EQ(towerHits, 1);
    EXPECT_FLOAT_EQ(tower->Health(), 0);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// The player sees what its captain aims at: a ring on the ground round it, a diamond over it.
TEST(PlayerMarkerTest, TheMarkerRingsThePlayersTargetWithTheDiamondAboveAndGoesWithTheCaptain) {
    // The marker is not a child of the captain, so it neither moves nor dies with it by itself:
    // the controller has to place it at the target and remove it.
    BattleWorld world;
    game::PlayerController* player = world.Player({0, 0, 0});
    world.engine.StepFrame();
    engine::Transform* circle = player->targetCircle.Get();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->parent(), nullptr) << "out of the captain's hierarchy";
    ASSERT_GT(circle->childCount(), 0);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "no target yet";

    game::Building* tower = world.Tower({0, 0, 5}, 1, world.data->buildingHealth);
    // The player finds its target by itself over some frames, so this waits for it with a limit.
    // The extra frame after it lets the marker catch up with the new target.
    ASSERT_TRUE(world.engine.StepUntil([&] { return player->hasTarget; }, 200));
    world.engine.StepFrame();
    ASSERT_EQ(player->target.Get(), tower->GetComponent<game::Attackable>());
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    EXPECT_NEAR((circle->position() - (tower->transform()->position() + engine::Vector3(0, 0.1f, 0))).magnitude(), 0, 1e-3);
    engine::Transform* gem = circle->GetChild(0)->GetChild(0);
    const engine::Transform* roof = tower->roof->transform();
    EXPECT_GT(gem->position().y, roof->position().y + roof->localScale().y) << "clear of the roof";

    // A Ref turns false once its object is destroyed, whereas the raw circle pointer could not be
    // asked about that. The frame after Destroy gives the removal time to happen.
    engine::Ref<engine::GameObject> marker(circle->gameObject());
    engine::Destroy(player->gameObject());
    world.engine.StepFrame();
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace battletest
