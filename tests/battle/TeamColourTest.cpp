/*
 * Checks what the player sees of team ownership: the paint on soldiers and captains, and the look
 * of a tower's circle. The colour tests start a battle, one on a flat field loaded as a scene and
 * one on a generated map, then step it and compare materials with a colour worked out afresh from
 * the game data. The circle test needs no battle and inspects the tower template directly.
 */
#include "BattleTestWorld.h"
#include "map/MapLevelTestUtil.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "util/extensions/ColorExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace battletest {
namespace {

// Works out the expected colour apart from the code that paints. Soldiers of a real team get their
// saturation shifted by the offset in hundredths, so an offset of 20 would add 0.2; captains and
// neutral soldiers keep the table's colour. SetSaturation changes `colour` in place.
engine::Color TeamColour(game::CharacterController& unit) {
    const game::GameData* data = game::GameData::Instance();
    engine::Color colour = data->colorData->GetColor(unit.team());
    if (dynamic_cast<game::SoldierController*>(&unit) && unit.team() >= 0)
        game::TavikExtensions::SetSaturation(
            colour, game::TavikExtensions::GetSaturation(colour) + data->teamSaturationOffset / 100.0f);
    return colour;
}

// A failed assert leaves only this helper, not the calling test, which is why the caller checks
// for failures itself.
void ExpectWearsTeamColour(game::CharacterController& unit) {
    engine::Renderer* renderer = unit.Renderer();
    ASSERT_NE(renderer, nullptr) << unit.gameObject()->name;
    const engine::Color want = TeamColour(unit);
    int painted = 0;
    for (const auto& material : renderer->sharedMaterials()) {
        // Materials are found by part of their name, so one with a prefix or suffix still counts,
        // and empty slots are skipped.
        if (!material || material->name.find("TeamColoration") == std::string::npos) continue;
        const engine::Color got = material->GetColor("_BaseColor");
        EXPECT_NEAR(got.r, want.r, 1e-4f) << unit.gameObject()->name;
        EXPECT_NEAR(got.g, want.g, 1e-4f) << unit.gameObject()->name;
        EXPECT_NEAR(got.b, want.b, 1e-4f) << unit.gameObject()->name;
        ++painted;
    }
    // Without this count a unit with no team material would pass, because the loop would have
    // compared nothing.
    EXPECT_EQ(painted, 1) << unit.gameObject()->name;
}

// Every soldier seen, new from the template or taken back from the pool, wears its team's
// colour from the frame it walks out of its tower; captains wear theirs.
void ExpectCrowdsInTeamColours(engine::testing::TestEngine& engine, int frames) {
    game::GameData* data = game::GameData::Instance();
    // Indexed by team, so the filter below must let through teams 0 and 1 only.
    int checked[2] = {0, 0};
    for (int frame = 0; frame < frames; ++frame) {
        engine.StepFrame();
        for (const auto& ref : data->gameInstance->soldiers) {
            game::SoldierController* soldier = ref.Get();
            // The list can hold empty references and soldiers resting in the pool; neither has a
            // colour to check.
            if (!soldier || !soldier->gameObject()->activeInHierarchy() || soldier->team() < 0 || soldier->team() > 1)
                continue;
            ExpectWearsTeamColour(*soldier);
            ++checked[soldier->team()];
        }
        // Stops at the first bad frame, or one wrong colour would be reported again for hundreds
        // of frames.
        if (::testing::Test::HasFailure()) return;
    }
    // Both teams must really have fielded soldiers, or the loop above proved nothing.
    EXPECT_GT(checked[0], 0);
    EXPECT_GT(checked[1], 0);
    // A captain may have fallen by now, so a missing one is no failure.
    for (int team : {0, 1})
        if (game::CaptainController* captain = game::CaptainController::LiveCaptain(team)) ExpectWearsTeamColour(*captain);
}

TEST(TeamColourTest, SoldiersOfAFlatBattleWearTheirTeamsColour) {
    // This test sets up its own engine instead of using BattleWorld, so it clears the statics left
    // by earlier tests first. Hooks and content must be registered before the scene loads, since
    // building the battle relies on them.
    content::testing::ResetFrameworkStatics();
    ResetBattleStatics();
    engine::testing::TestEngine engine;
    game::RegisterStartupHooks();
    content::Register();
    // A fixed seed makes the battle run the same way each time.
    engine::Random::InitState(3);
    game::GameData::Instance()->soldiersMaxCount = 4;
    engine::SceneManager::RegisterScene("Battle/Colour Test", [](engine::Scene) {
        engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        content::FlatBattleSettings settings;
        settings.teams = 2;
        settings.radius = 10;
        content::BuildFlatBattle(settings);
    });
    engine::SceneManager::LoadScene("Battle/Colour Test");
    ExpectCrowdsInTeamColours(engine, 60 * 4);
}

TEST(TeamColourTest, SoldiersOfAMapLevelWearTheirTeamsColour) {
    BattleWorld world;
    world.data->playerCount = 2;
    world.data->soldiersMaxCount = 4;
    BuildMapLevel(GenerateMapOfSize(21, 5));
    // The level is built over several frames, and there are no crowds to look at until the flag is
    // set.
    ASSERT_TRUE(world.engine.StepUntil([&] { return game::TavikBool::ValueOf(world.data->isLevelGenerated); }, 200));
    ExpectCrowdsInTeamColours(world.engine, 60 * 4);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// The tower's circle marks the ground a captain walks into: the tiles and the units on it must
// show through.
TEST(TowerCircleTest, TheInteractionCircleIsASeeThroughOverlayOnTheGround) {
    BattleWorld world;
    engine::GameObject* tower = engine::AssetRegistry::GetTemplate(content::TowerTemplateName);
    ASSERT_TRUE(tower);
    // Read from the template, so the check covers what towers are made from and needs no frame to
    // be stepped.
    engine::GameObject* circle = tower->GetComponent<game::Building>()->interactionCircle.Get();
    ASSERT_TRUE(circle);
    auto* renderer = circle->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer);
    const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_GE(material->renderQueue(), 3000) << "drawn after the ground, blended";
    EXPECT_LT(material->GetColor("_BaseColor").a, 1.0f);
    EXPECT_EQ(material->GetFloat("_ZWrite"), 0.0f) << "units walking over it stay drawn";
    EXPECT_NE(material->shader()->name.find("Unlit"), std::string::npos) << "the same shade whatever the light";
}

}  // namespace
}  // namespace battletest
