/*
 * Drives MapSpawner over small hand-made maps and checks what it leaves in the scene and in the
 * game data. The fixture fills the game data first, because a spawner picks its map and drops the
 * isLevelGenerated flag while it is being instantiated; the building then runs over later frames
 * and ends by raising the flag. Most scene checks walk the spawner's children by index, so they
 * rely on the order in which ground, islands, overrides and props are created. Start islands are
 * also checked directly through ComputeSpawnPoints, and the navigation mesh through the same flag
 * and the level start event.
 */
#include "battle/buildings/Building.h"
#include "battle/map/LevelComponents.h"
#include "battle/map/MapSpawner.h"
#include "battle/map/Territory.h"
#include "battle/units/Attackable.h"

#include "battle/map/MapTestUtil.h"
#include "util/UtilTestWorld.h"

#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikInt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2Int;
using engine::Vector3;
using game::Island;
using game::MapObject;
using game::MapSpawner;
using game::TileData;

class MapSpawnerTest : public ::testing::Test {
protected:
    // The values here are defaults for two captains on level 3. Tests that need others must set
    // them before CreateSpawner, which already reads them to choose the map.
    MapSpawnerTest() {
        data = world.gameData;
        data->gameInstance = std::make_shared<game::GameData::GameInstance>();
        data->levelNumber = engine::AssetRegistry::Create<game::TavikInt>("levelNumber");
        data->isLevelGenerated = engine::AssetRegistry::Create<game::TavikBool>("isLevelGenerated");
        data->onLevelStart = engine::AssetRegistry::Create<game::TavikEvent>("onLevelStart");
        data->playerCount = 2;
        data->levelNumber->SetValue(3);
    }

    // The root stays detached, so it serves as a source for clones without being part of the level
    // itself.
    static GameObject* Template(const std::string& name) {
        GameObject* root = GameObject::CreateDetached(name);
        engine::AssetRegistry::AddTemplate(name, root);
        return root;
    }

    // Two 3 x 3 islands, one in each half of a 9 x 10 map, joined by a two-cell bridge.
    static MapObject* TwoIslands(const std::string& name) {
        // With the pivot at (4, 5), cell (x, y) lies at world x = scale * (x - 4) and z = scale *
        // (5 - y), so larger rows lie further south. The islands cover rows 1 to 3 and 6 to 8, and
        // the bridge cells fill rows 4 and 5 between them.
        auto* map = engine::AssetRegistry::Create<MapObject>();
        map->name = name;
        map->mapSize = {9, 10};
        map->width = 9;
        map->height = 10;
        map->pivot = {4, 5};
        Island north(3, 3);
        north.position = {3, 1};
        Island south(3, 3);
        south.position = {3, 6};
        map->islands->push_back(north);
        map->islands->push_back(south);
        map->entities->push_back({{4, 4}, TileData::VerticalBridge});
        map->entities->push_back({{4, 5}, TileData::VerticalBridge});
        map->entities->push_back({{2, 1}, TileData::Collider});
        return map;
    }

    // Configures a detached builder and returns the spawner of its placed copy. The fields have to
    // be set before Instantiate, as the copy starts its work there: on return chosenMap is
    // decided, and the flag is down until frames are stepped.
    MapSpawner* CreateSpawner(std::vector<MapObject*> maps, game::MapAssetsData* assets) {
        GameObject* builder = GameObject::CreateDetached("Builder");
        auto* spawner = builder->AddComponent<MapSpawner>();
        spawner->randomizeLevel = false;
        spawner->mapAssetsData = engine::Ref<game::MapAssetsData>(assets);
        for (MapObject* map : maps) spawner->maps.emplace_back(map);
        GameObject* placed = engine::Instantiate(builder);
        engine::DestroyImmediate(builder);
        return placed->GetComponent<MapSpawner>();
    }

    bool Generated() const { return game::TavikBool::ValueOf(data->isLevelGenerated); }

    utiltest::UtilWorld world;
    game::GameData* data = nullptr;
};

// Follows one build from the first frame to a finished level, then takes over a tower to see that
// its land and the nearest bridge belong to it.
TEST_F(MapSpawnerTest, BuildsIslandsThenOverridesThenPropRowsOverFramesAndWiresTheTerritory) {
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    assets->scale = 2;
    assets->groundMaterial = std::make_shared<engine::Material>(nullptr);
    GameObject* tower = Template("Tower");
    tower->AddComponent<game::TerritoryDispatcher>();
    GameObject* land = Template("Land");
    land->AddComponent<game::TerritoryData>();
    // The object types sort the clones into the game instance's lists: Tile for the land, Bridge
    // for the crossings, both counted at the end.
    auto* landReference = land->AddComponent<game::ReferenceSetter>();
    landReference->objectType = game::ReferenceSetter::ObjectType::Tile;
    GameObject* bridge = Template("Bridge");
    bridge->AddComponent<game::TerritoryData>();
    bridge->AddComponent<game::ReferenceSetter>()->objectType = game::ReferenceSetter::ObjectType::Bridge;
    GameObject* block = Template("Block");
    GameObject* ground = Template("Ground");
    ground->transform()->set_position({0, -1, 0});
    assets->ground = engine::Ref<GameObject>(ground);
    assets->templates[TileData::Tower] = {engine::Ref<GameObject>(tower)};
    assets->templates[TileData::Ground] = {engine::Ref<GameObject>(land)};
    assets->templates[TileData::VerticalBridge] = {engine::Ref<GameObject>(bridge)};
    assets->templates[TileData::Collider] = {engine::Ref<GameObject>(block)};
    // One rule that takes every inner cell, one that can never match.
    GameObject* prop = Template("Prop");
    game::MapAssetsData::Props everywhere;
    everywhere.propTemplate = engine::Ref<GameObject>(prop);
    everywhere.spawnOnTile = TileData::Whatever;
    everywhere.probability = 1;
    everywhere.minMatch = 0;
    for (auto& column : everywhere.pattern) column.fill(TileData::Whatever);
    // The pattern holds only Whatever, so no cell of it counts as a match: a minMatch of 0 is met
    // everywhere and a minMatch of 1 nowhere.
    game::MapAssetsData::Props never = everywhere;
    never.minMatch = 1;
    assets->props = {everywhere, never};

    MapObject* map = TwoIslands("Two");
    // Raised beforehand so that the drop is visible; a flag that was never up would pass the next
    // check without proof.
    data->isLevelGenerated->SetValue(true);
    MapSpawner* spawner = CreateSpawner({map}, assets);
    EXPECT_FALSE(Generated()) << "the flag drops as the building starts";
    EXPECT_EQ(spawner->chosenMap(), map);

    // 2 islands + 2 bridge cells (blocking cells cost no frame) + 8 prop rows.
    const int frames = 2 + 2 + 8;
    world.engine.StepFrames(frames - 1);
    EXPECT_FALSE(Generated());
    world.engine.StepFrame();
    EXPECT_TRUE(Generated());

    // Objects: the ground, two islands, the override folders and the props' folder.
    engine::Transform* root = spawner->transform();
    std::vector<std::string> names;
    for (engine::Transform* child : root->children()) names.push_back(child->gameObject()->name);
    // This order fixes the indices used below: 0 ground, 1 north island, 2 south island, 3
    // bridges, 4 blocks, 5 props.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground(Clone)", "Island", "Island", "Bridge", "Block", "Prop"}));
    EXPECT_EQ(root->GetChild(0)->position(), Vector3(0, -1, 0));
    // The inner cells are 9 - 2 = 7 across and 10 - 2 = 8 down, 56 in all.
    EXPECT_EQ(root->GetChild(5)->childCount(), 7 * 8) << "every inner cell took the one prop";

    // The south island: its tower at cell (4, 7), world (2 * (4 - 4), 0, 2 * (5 - 7)).
    engine::Transform* southIsland = root->GetChild(2);
    EXPECT_EQ(southIsland->position(), Vector3(0, 0, -4));
    ASSERT_EQ(southIsland->childCount(), 2) << "a tower folder and a land folder";
    engine::Transform* southTower = southIsland->GetChild(0)->GetChild(0);
    EXPECT_EQ(southTower->position(), Vector3(0, 0, -4));
    // A 3 x 3 island less its tower cell leaves 8 land tiles.
    EXPECT_EQ(southIsland->GetChild(1)->childCount(), 8);

    auto* dispatcher = southTower->gameObject()->GetComponent<game::TerritoryDispatcher>();
    ASSERT_TRUE(dispatcher && dispatcher->groundMaterial);
    EXPECT_EQ(dispatcher->groundMaterial->GetVector("_TowerPosition"), engine::Vector4(0, 0, -4, 0));
    auto* southLand = southIsland->GetChild(1)->GetChild(0)->gameObject()->GetComponent<game::TerritoryData>();
    std::vector<int> heard;
    // The listener goes on before the takeover, which reaches the land within the call: team and
    // event are checked with no frame in between, while the colour needs time to fade in.
    southLand->teamEvent.AddListener([&heard](int team) { heard.push_back(team); });
    dispatcher->Takeover(1);
    EXPECT_EQ(southLand->team(), 1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(dispatcher->groundMaterial->GetFloat("_SectorColored"), 0.0f) << "the fade runs over time";
    world.engine.StepSeconds(1);
    EXPECT_EQ(dispatcher->groundMaterial->GetFloat("_SectorColored"), 1.0f);

    // The bridge cell (4, 5) is nearer the south tower (4, 7) than the north one (4, 2).
    auto* southBridge = root->GetChild(3)->GetChild(1)->gameObject()->GetComponent<game::TerritoryData>();
    EXPECT_EQ(southBridge->team(), 1);

    ASSERT_TRUE(data->gameInstance);
    EXPECT_EQ(data->gameInstance->bridges.size(), 2u);
    // Two islands with 8 land tiles each; tower cells are not counted as tiles.
    EXPECT_EQ(data->gameInstance->tiles.size(), 16u);
    EXPECT_EQ(data->gameInstance->mapObject.Get(), map);
    // The overrides are written into the map's grid too: row 4 is water but for the bridge at x =
    // 4.
    EXPECT_EQ(maptest::Rows(map->map)[4], "    |    ");
}

// ComputeSpawnPoints returns island index to team, with team 0 for the player. It works on the map
// it is given, which need not be one of the spawner's own, so the column below can be passed
// straight in.
TEST_F(MapSpawnerTest, StartIslandsFollowTheLevelAndTheLosingStreak) {
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    MapObject* two = TwoIslands("Two");
    MapSpawner* spawner = CreateSpawner({two}, assets);

    // Level 2: the southernmost island is the player's, the northernmost the one bot's.
    data->levelNumber->SetValue(2);
    // Five captains are asked for, yet level 2 on this map yields just the player and one bot.
    data->playerCount = 5;
    EXPECT_EQ(spawner->ComputeSpawnPoints(*two), (std::map<size_t, int>{{0, 1}, {1, 0}}));

    // Eight islands in a column, only the last in the south half: with 4 captains and ten losses
    // in a row, the skip is capped at 7 + 1 - 4 = 4 and the bots take the three farthest.
    auto* column = engine::AssetRegistry::Create<MapObject>();
    column->width = 5;
    column->height = 40;
    for (int i = 0; i < 8; ++i) {
        Island island(3, 3);
        island.position = {1, 1 + 3 * i};
        column->islands->push_back(island);
    }
    (*column->islands)[7].position = {1, 30};
    data->levelNumber->SetValue(5);
    data->playerCount = 4;
    data->gameInstance->consecutiveFailCount = 10;
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        // Seven islands are left for three bots, so the four nearest (6, 5, 4, 3) are skipped and
        // teams 1 to 3 take 2, 1 and 0, nearest first. Island 6 is 11 rows from the player's, 33
        // units at the default scale of 3, outside the range that changes the order in the next
        // test. Several seeds show that chance plays no part.
        EXPECT_EQ(spawner->ComputeSpawnPoints(*column), (std::map<size_t, int>{{7, 0}, {2, 1}, {1, 2}, {0, 3}}));
    }
    // With random spawns the bots' islands vary, so only the number of starts and the player's own
    // island, the sole one in the south half, can be checked.
    spawner->randomSpawns = true;
    const auto random = spawner->ComputeSpawnPoints(*column);
    EXPECT_EQ(random.size(), 4u);
    EXPECT_EQ(random.at(7), 0);
}

// A column of islands 30, 18 and 9 units north of the player's: the two within twice the shooting
// range of its tower go to the last bots, nearest first, and the match is still held.
TEST_F(MapSpawnerTest, TheIslandsNearThePlayersStartGoToTheLastBots) {
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    // The distances rest on these defaults: rows 20, 24 and 27 are 10, 6 and 3 cells from row 30,
    // times 3 units, against a limit of 2 * 10 = 20 units.
    ASSERT_EQ(assets->scale, 3);
    ASSERT_EQ(data->attackDistance, 10);
    auto* column = engine::AssetRegistry::Create<MapObject>();
    column->width = 5;
    column->height = 58;  // only the last island lies in the south half
    for (const int y : {20, 24, 27, 30}) {
        Island island(3, 3);
        island.position = {1, y};
        column->islands->push_back(island);
    }
    MapSpawner* spawner = CreateSpawner({column}, assets);
    data->levelNumber->SetValue(6);
    data->playerCount = 4;
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        // The island 9 units away gets team 2 and the one at 18 units team 3, which leaves team 1
        // the island at 30 units.
        EXPECT_EQ(spawner->ComputeSpawnPoints(*column), (std::map<size_t, int>{{3, 0}, {0, 1}, {2, 2}, {1, 3}}));
    }
}

// When the map the level asks for has too few islands, the spawner takes another that fits and
// logs a warning; when none fits it logs an error, chooses nothing and builds nothing.
TEST_F(MapSpawnerTest, AMapThatCannotHoldTheMatchFallsBackToOneThatCan) {
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    MapObject* small = TwoIslands("Small");
    MapObject* large = TwoIslands("Large");
    // Three more islands make five. They overlap one another and the north island, which does not
    // matter here, as the number of islands decides how many teams fit.
    for (int i = 0; i < 3; ++i) {
        Island extra(3, 3);
        extra.position = {0 + 3 * (i % 2), 0};
        large->islands->push_back(extra);
    }
    data->playerCount = 5;
    data->levelNumber->SetValue(4);  // 4 mod 2 = 0: the small map is asked for
    MapSpawner* spawner = CreateSpawner({small, large}, assets);
    EXPECT_EQ(spawner->chosenMap(), large);
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Warning, "map 'Small' cannot hold 5 teams"));
    // The first spawner is still building and would raise the flag within the frames stepped
    // below, so it has to go before the failing case is tried.
    engine::DestroyImmediate(spawner->gameObject());

    data->playerCount = 6;
    MapSpawner* none = CreateSpawner({small, large}, assets);
    EXPECT_EQ(none->chosenMap(), nullptr);
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Error, "none of the 2 maps can hold 6 teams"));
    // A build of the larger map would take at most 5 islands + 2 bridge cells + 8 prop rows = 15
    // frames, so 20 are enough to show that none is running.
    world.engine.StepFrames(20);
    EXPECT_FALSE(Generated()) << "nothing half built";
}

// The bake needs both the level start and a finished map. Whichever comes last sets it off, and
// the mesh is there as soon as that call returns.
TEST_F(MapSpawnerTest, TheNavigationMeshWaitsForTheBuiltMap) {
    GameObject* floor = GameObject::Create("Floor");
    // The box gives the surface something to bake.
    floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    auto* surface = floor->AddComponent<engine::NavMeshSurface>();
    GameObject* manager = GameObject::Create("NavMesh");
    manager->AddComponent<game::NavMeshManager>();
    world.engine.StepFrame();

    data->isLevelGenerated->SetValue(false);
    data->onLevelStart->Dispatch();
    world.engine.StepFrame();
    EXPECT_FALSE(surface->hasNavMeshData()) << "a half-built level is not baked";
    data->isLevelGenerated->SetValue(true);
    EXPECT_TRUE(surface->hasNavMeshData());

    // A start with the map already built bakes at once (an update of the mesh it has).
    surface->RemoveData();
    data->onLevelStart->Dispatch();
    EXPECT_TRUE(surface->hasNavMeshData());
}

}  // namespace

namespace {

// Checks the chain from a tower's start team to its dispatcher, its land and the land's listeners,
// along with the home mark, health and open sides each tower gets.
TEST_F(MapSpawnerTest, TowersTakeTheirStartTeamsAndTheirIslandsFollowThem) {
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    assets->groundMaterial = std::make_shared<engine::Material>(nullptr);
    GameObject* tower = Template("Tower");
    // The template's team of -1 is what a tower keeps when no captain starts on its island.
    tower->AddComponent<game::Attackable>()->team = -1;
    tower->AddComponent<game::Building>();
    tower->AddComponent<game::TerritoryDispatcher>();
    GameObject* land = Template("Land");
    land->AddComponent<game::TerritoryData>();
    assets->templates[TileData::Tower] = {engine::Ref<GameObject>(tower)};
    assets->templates[TileData::Ground] = {engine::Ref<GameObject>(land)};
    data->buildingInitialHealth = 100;

    MapObject* map = TwoIslands("Two");
    map->entities->push_back({{3, 7}, TileData::Collider});  // walls the south tower's west side
    // A single captain leaves the north island without an owner.
    data->playerCount = 1;
    MapSpawner* spawner = CreateSpawner({map}, assets);
    ASSERT_TRUE(world.engine.StepUntil([this] { return Generated(); }, 100));
    world.engine.StepFrame();

    // These assets name no ground object, so the islands are children 0 and 1 here, not 1 and 2 as
    // in the test with a ground. Within an island, folder 0 holds the tower and folder 1 the land.
    auto towerOf = [&](int island) {
        return spawner->transform()->GetChild(island)->GetChild(0)->GetChild(0)->gameObject();
    };
    auto* north = towerOf(0)->GetComponent<game::Building>();
    auto* south = towerOf(1)->GetComponent<game::Building>();
    EXPECT_FALSE(north->isHome);
    EXPECT_TRUE(south->isHome) << "the only island in the south half is the player's";
    EXPECT_EQ(south->team(), 0);
    EXPECT_EQ(north->team(), -1);
    for (game::Building* building : {north, south}) {
        // The start health is not fixed: it may lie anywhere from buildingInitialHealth to twice
        // that, 100 to 200.
        EXPECT_GE(building->Health(), 100.0f);
        EXPECT_LE(building->Health(), 200.0f);
    }
    EXPECT_EQ(north->openAngles, (std::vector<Vector2Int>{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}));
    // The blocked cell (3, 7) is directly west of the tower at (4, 7), so (-1, 0) is missing; the
    // other sides keep their order.
    EXPECT_EQ(south->openAngles, (std::vector<Vector2Int>{{1, 0}, {0, -1}, {0, 1}}));

    auto* southLand =
        spawner->transform()->GetChild(1)->GetChild(1)->GetChild(0)->gameObject()->GetComponent<game::TerritoryData>();
    EXPECT_EQ(southLand->team(), 0);
    auto* northDispatcher = towerOf(0)->GetComponent<game::TerritoryDispatcher>();
    std::vector<int> heard;
    auto* northLand =
        spawner->transform()->GetChild(0)->GetChild(1)->GetChild(0)->gameObject()->GetComponent<game::TerritoryData>();
    northLand->teamEvent.AddListener([&heard](int team) { heard.push_back(team); });
    // One call on the building passes the team on to dispatcher and land at once. The listener was
    // added after the start, so it hears just this change.
    north->SetTeam(2);
    EXPECT_EQ(northDispatcher->team(), 2);
    EXPECT_EQ(northLand->team(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
}

}  // namespace
