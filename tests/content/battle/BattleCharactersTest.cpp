#include "battle/BattleTestWorld.h"

#include "content/characters/BattleCharacters.h"

#include "core/TavikSceneReference.h"
#include "ui/hud/UIUpgrades.h"

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace battletest {
namespace {

int SkillValuesLeft(const game::CaptainController* captain) {
    int left = 0;
    for (const auto& skill : captain->procAbility->skills) left += static_cast<int>(skill->values.size());
    return left;
}

// The variant whose animator is switched on; fails the test when it is not exactly one.
int ShownVariant(const game::CaptainController* captain) {
    int shown = -1, count = 0;
    for (size_t i = 0; i < captain->meshes.size(); ++i)
        if (captain->meshes[i].animator && captain->meshes[i].animator->gameObject()->activeSelf()) {
            shown = static_cast<int>(i);
            ++count;
        }
    EXPECT_EQ(count, 1) << "one body shows at a time";
    return shown;
}

bool IsUnder(const engine::Transform* child, const engine::Transform* parent) {
    for (const engine::Transform* t = child; t; t = t->parent())
        if (t == parent) return true;
    return false;
}

void MergeTo(game::CaptainController* captain, int level) {
    while (captain->mergeLevel < level && !captain->isMaxMergeLevel()) captain->AddMerge(nullptr);
}

// The onboarding levels keep the health the templates author: the tuning's, so that they can be
// fought out (the framework's default would take a hundred hits a soldier).
TEST(BattleCharactersTest, OnboardingLevelsPlayWithTheTemplatesAuthoredHealth) {
    BattleWorld world;
    world.data->levelCurrentScene->SetValue(game::SceneReference("Levels/Onboarding/Onboarding 2", "Onboarding 2"));
    game::BotController* bot = world.Captain(1, {0, 0, 0});
    game::SoldierController* soldier = world.Soldier(bot, {2, 0, 0});
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(soldier->health, world.data->soldierHealth);
    // Level 5 on top of its own health.
    EXPECT_FLOAT_EQ(bot->health, world.data->captainHealth + 5 * world.data->soldierHealth * world.data->captainHealthFactor);
    EXPECT_FLOAT_EQ(world.Player({5, 0, 0})->initialHealth, world.data->captainHealth);
}

// Each rise into the next body offers a skill: a bot takes it at once, the player's panel opens.
// Falling back shows the earlier body without an offer; rising again offers again.
TEST(BattleCharactersTest, EveryRiseIntoTheNextBodyOffersASkill) {
    BattleWorld world;
    game::BotController* bot = world.Captain(1, {0, 0, 0});
    world.engine.StepFrame();
    const int authored = SkillValuesLeft(bot);
    const std::vector<int> levels = content::CaptainVariantLevels(*world.data, bot->mergeLevel, authored);
    ASSERT_EQ(bot->meshes.size(), levels.size()) << "one rise per skill choice";
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(bot->meshes[i].mergeLevel, levels[i]);
    EXPECT_EQ(ShownVariant(bot), 0);
    EXPECT_EQ(bot->Renderer(), bot->meshes[0].renderer.Get());

    // A body is worn from its level less the captain's own health on.
    const int first = levels[1] - static_cast<int>(world.data->captainHealth);
    MergeTo(bot, first - 1);
    EXPECT_EQ(SkillValuesLeft(bot), authored);
    MergeTo(bot, first);
    EXPECT_EQ(SkillValuesLeft(bot), authored - 1);
    EXPECT_EQ(ShownVariant(bot), 1);
    EXPECT_EQ(bot->Renderer(), bot->meshes[1].renderer.Get());
    EXPECT_TRUE(IsUnder(bot->bulletSpawn.Get(), bot->meshes[1].animator->transform()))
        << "shots leave from the shown body";

    bot->mergeLevel = first - 1;
    bot->UpdateMergeStats();
    EXPECT_EQ(ShownVariant(bot), 0);
    EXPECT_EQ(SkillValuesLeft(bot), authored - 1) << "no offer on the way down";
    MergeTo(bot, first);
    EXPECT_EQ(SkillValuesLeft(bot), authored - 2);

    // Every skill is on offer below the highest level a captain reaches.
    MergeTo(bot, std::min(world.data->captainMergeMaxLevel, world.data->captainMergeMaxUpgradeLevel));
    EXPECT_EQ(ShownVariant(bot), static_cast<int>(levels.size()) - 1);
    EXPECT_EQ(bot->procAbility->SkillsOnOffer(), 0) << "every skill taken";

    // The player's captain: the skill-choice panel opens.
    auto* panelObject = engine::GameObject::Create("Upgrades");
    auto* container = engine::GameObject::Create("Panel");
    container->SetActive(false);
    auto* panel = panelObject->AddComponent<game::UIUpgrades>();
    panel->container = container;
    game::PlayerController* player = world.Player({6, 0, 0});
    world.engine.StepFrame();
    MergeTo(player, first);
    EXPECT_TRUE(panel->isShowing());
}

}  // namespace
}  // namespace battletest
