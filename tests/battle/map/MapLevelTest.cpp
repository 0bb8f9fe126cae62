/*
 * Runs a generated map through the whole way from level build to moving bots: the level is built
 * for three teams, a navigation mesh is baked over it, and after some simulated seconds a bot must
 * have moved.
 */
#include "GeneratedLevel.h"

#include "battle/ai/BotInputs.h"

#include "engine/navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::Vector3;

// A generated map built as a level: towers on every island, the home towers' captains, the bots
// walking over the islands' navigation mesh.
TEST(MapLevelTest, AGeneratedMapBecomesALevelWhoseBotsWalk) {
    BattleWorld world;
    game::MapObject* map = GenerateSmallMap();
    ASSERT_TRUE(map->CanHoldTeams(3));
    world.data->levelNumber->SetValue(4);
    ASSERT_TRUE(BuildLevel(world, map, 3));

    // The surface is made and baked after BuildLevel, since a bake takes in the geometry that
    // exists at that moment.
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    surface->layerMask = engine::LayerMask(content::NavigationLayerMask());
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->hasNavMeshData());
    world.engine.StepFrames(5);

    EXPECT_EQ(world.data->gameInstance->buildings.size(), map->islands->size()) << "one tower per island";
    EXPECT_EQ(world.data->gameInstance->mergeZones.size(), map->islands->size());
    for (int team = 0; team < 3; ++team) EXPECT_TRUE(game::CaptainController::LiveCaptain(team)) << "team " << team;
    game::CaptainController* bot = game::CaptainController::LiveCaptain(1);
    ASSERT_TRUE(bot);
    ASSERT_TRUE(bot->GetComponentInChildren<game::BotInputs>());
    // The position is copied and the captain looked up again after the six seconds, so the pointer
    // taken before the wait is not used once the battle has run.
    const Vector3 start = bot->transform()->position();
    world.engine.StepSeconds(6);
    ASSERT_TRUE(game::CaptainController::LiveCaptain(1));
    EXPECT_GT(Vector3::Distance(game::CaptainController::LiveCaptain(1)->transform()->position(), start), 1.0f)
        << "the bot goes somewhere";
}

}  // namespace
}  // namespace battletest
