/*
 * Picks a map that can hold the match and builds it in the scene over many frames. OnCreate resets
 * the match's lists, settles the map and the asset set, and starts Spawn, which assigns teams to
 * islands, composes the grid and then places ground, islands, overrides and props. Each island's
 * tower goes before its other cells, because it supplies the dispatcher and material that they are
 * handed. Those pairs are also collected in _dispatchers, from which override cells later take the
 * nearest. isLevelGenerated is false during the work and becomes true after the last row of props.
 */
#include "battle/map/MapSpawner.h"

#include "battle/map/LevelGenerator.h"
#include "battle/map/Territory.h"
#include "battle/buildings/Building.h"
#include "battle/units/Attackable.h"

#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikInt.h"
#include "util/TavikExtensions.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cstdio>

namespace game {

using engine::Vector2Int;
using engine::Vector3;

namespace {

// The % operator keeps the sign of `value`, so the count is added before a second reduction: -1
// with 4 gives -1, then 3. `count` must not be zero; the callers rule out empty lists first.
int PositiveModulo(int value, int count) {
    return ((value % count) + count) % count;
}

// An unset variable reads as 0, which selects the first entry where the result is used as an
// index.
int IntValue(const engine::Ref<TavikInt>& variable) {
    return variable ? TavikInt::ValueOf(variable) : 0;
}

// The pivot is relative to the island's corner, so the sum is a cell of the whole map.
Vector2Int TowerCell(const Island& island) {
    return island.position + island.pivot;
}

std::string VectorText(const engine::Vector4& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z), static_cast<double>(v.w));
    return text;
}

}  // namespace

// A copy has the settings; what it builds is its own.
MapSpawner::MapSpawner(const MapSpawner& other)
    : TavikBehavior(other),
      randomizeLevel(other.randomizeLevel),
      randomSpawns(other.randomSpawns),
      mapAssetsData(other.mapAssetsData),
      mapAssetsDataArray(other.mapAssetsDataArray),
      maps(other.maps) {}

void MapSpawner::OnCreate() {
    game::GameData* data = gameData();
    if (auto* match = gameInstance()) {
        match->mergeCount = 0;
        match->shootCount = 0;
        match->buildings.clear();
        match->captains.clear();
        match->tiles.clear();
        match->bridges.clear();
        match->mergeZones.clear();
    }
    // The league wraps around the array: league 5 with 3 sets takes index 2. With an empty array
    // the directly assigned mapAssetsData stays in use.
    if (!mapAssetsDataArray.empty()) {
        const int league = data ? IntValue(data->leagueIndex) : 0;
        mapAssetsData = mapAssetsDataArray[static_cast<size_t>(
            PositiveModulo(league, static_cast<int>(mapAssetsDataArray.size())))];
    }
    MapObject* map = PickMap();
    _chosenMap = engine::Ref<MapObject>(map);
    // Spawn is not started in this case, so isLevelGenerated keeps the value it had.
    if (!map) return;
    StartRoutine(Spawn(_chosenMap, mapAssetsData));
}

// Level 2 is a match of two teams whatever playerCount says. ComputeSpawnPoints has a matching
// branch for that level, and the two have to agree, or PickMap would test maps for the wrong
// number of teams.
int MapSpawner::TeamsNeeded() const {
    game::GameData* data = gameData();
    if (!data) return 1;
    if (IntValue(data->levelNumber) == 2) return 2;
    return std::max(data->playerCount, 1);
}

MapObject* MapSpawner::PickMap() {
    if (maps.empty()) {
        engine::Log::Error("MapSpawner: no map to build", gameObject());
        return nullptr;
    }
    const int count = static_cast<int>(maps.size());
    int first = 0;
    if (randomizeLevel) {
        first = engine::Random::Range(0, count);
    } else {
        game::GameData* data = gameData();
        first = PositiveModulo(data ? IntValue(data->levelNumber) : 0, count);
    }
    // A map that cannot hold the match is passed over for the next one that can.
    const int teams = TeamsNeeded();
    // Starts at the chosen map and wraps, trying each entry once: with 4 maps and first 3 the
    // order is 3, 0, 1, 2. Empty references are passed over like maps that are too small.
    for (int step = 0; step < count; ++step) {
        MapObject* map = maps[static_cast<size_t>((first + step) % count)].Get();
        if (map && map->CanHoldTeams(teams)) {
            if (step != 0) {
                const MapObject* drawn = maps[static_cast<size_t>(first)].Get();
                engine::Log::Warning("MapSpawner: map '" + (drawn ? drawn->name : std::string("(none)")) +
                                         "' cannot hold " + std::to_string(teams) + " teams; building '" + map->name +
                                         "' instead",
                                     gameObject());
            }
            return map;
        }
    }
    engine::Log::Error("MapSpawner: none of the " + std::to_string(count) + " maps can hold " + std::to_string(teams) +
                           " teams; nothing is built",
                       gameObject());
    return nullptr;
}

// Maps an island's index to its team, with 0 for the player. Islands missing from the result get
// no team set in PlaceTower and are not marked as home.
std::map<size_t, int> MapSpawner::ComputeSpawnPoints(const MapObject& map) {
    std::map<size_t, int> spawns;
    const IslandList& islands = *map.islands;
    if (islands.empty()) return spawns;
    game::GameData* data = gameData();
    const int levelNumber = data ? IntValue(data->levelNumber) : 0;
    const int playerCount = data ? data->playerCount : 1;

    // Here the island corners are compared, not the towers: the player gets the greatest y and
    // team 1 the smallest. If all share one y, both searches stay at index 0 and team 1 moves to
    // island 1.
    if (levelNumber == 2) {
        size_t south = 0;
        size_t north = 0;
        for (size_t i = 1; i < islands.size(); ++i) {
            if (islands[i].position.y > islands[south].position.y) south = i;
            if (islands[i].position.y < islands[north].position.y) north = i;
        }
        spawns[south] = 0;
        if (north == south && islands.size() > 1) north = south == 0 ? 1 : 0;
        if (north != south) spawns[north] = 1;
        return spawns;
    }

    std::vector<size_t> playerChoices;
    // The same test as MapObject::HasPlayerIsland, which PickMap has already required through
    // CanHoldTeams; the two should change together.
    for (size_t i = 0; i < islands.size(); ++i)
        if (TowerCell(islands[i]).y > map.height / 2) playerChoices.push_back(i);
    if (playerChoices.empty()) return spawns;  // refused at load; kept safe here too
    const size_t player = TavikExtensions::RandomItem(playerChoices);
    spawns[player] = 0;
    std::vector<size_t> remaining;
    for (size_t i = 0; i < islands.size(); ++i)
        if (i != player) remaining.push_back(i);

    if (randomSpawns) {
        // Drawn islands leave the list, so no two teams share one. If the islands run out, the
        // remaining teams get none.
        for (int team = 1; team < playerCount && !remaining.empty(); ++team) {
            const auto drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
            spawns[remaining[drawn]] = team;
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
        return spawns;
    }

    const Vector2Int home = TowerCell(islands[player]);
    // Nearest to the player first, measured in cells. The stable sort keeps list order for equal
    // distances, so the result depends only on the map and the draws.
    std::stable_sort(remaining.begin(), remaining.end(), [&](size_t a, size_t b) {
        return Vector2Int::Distance(TowerCell(islands[a]), home) < Vector2Int::Distance(TowerCell(islands[b]), home);
    });
    // Islands whose tower lies within twice the shooting range of the player's come last. On maps
    // whose towers stand 9 to 15 units apart, a bot starting there either traded fire with the
    // player before either had moved, or met it at the first neutral tower between them, and the
    // player lost its captain in the first seconds. A map too tight for that still holds the match.
    const float cellSize = mapAssetsData ? mapAssetsData->scale : 1.0f;
    // In world units, hence the cell size below. With an attack distance of 10 and a scale of 3, a
    // tower 7 cells away (21) clears the limit of 20 and one 6 cells away (18) does not. Both
    // groups stay sorted by distance.
    const float clearance = 2 * (data ? data->attackDistance : 10.0f);
    std::stable_partition(remaining.begin(), remaining.end(), [&](size_t i) {
        return Vector2Int::Distance(TowerCell(islands[i]), home) * cellSize >= clearance;
    });
    const float r = engine::Random::Range(0.0f, 4.0f);
    const int fails = data && data->gameInstance ? data->gameInstance->consecutiveFailCount : 0;
    const int count = static_cast<int>(remaining.size());
    // Skips 0 to 3 of the nearest islands, plus one per consecutive fail, so a losing player meets
    // bots further down the list. The cap leaves enough islands for all bots: with 10 remaining
    // and 4 players, a draw of 2.7 and 3 fails skip 5 and give teams 1 to 3 the entries 5, 6 and
    // 7, while 9 fails stop at 7. With too few islands the skip is 0 and the last teams get none.
    const int skip = std::max(0, std::min(static_cast<int>(r) + fails, count + 1 - playerCount));
    for (int team = 1; team < playerCount && skip + team - 1 < count; ++team)
        spawns[remaining[static_cast<size_t>(skip + team - 1)]] = team;
    return spawns;
}

// Groups the copies of one template under a folder object named after it. `parent` matters only
// when the folder is first made, so _folders must be cleared whenever the parent changes, or
// copies would land under the previous one.
engine::GameObject* MapSpawner::SpawnObject(engine::GameObject* source, Vector2Int cell, engine::Transform* parent,
                                            const MapObject& map, float scale) {
    engine::Transform* folder = _folders[source].Get();
    if (!folder) {
        engine::GameObject* group = engine::GameObject::Create(source->name);
        group->transform()->SetParent(parent, false);
        group->transform()->set_localPosition(Vector3::zero());
        folder = group->transform();
        _folders[source] = engine::Ref<engine::Transform>(folder);
    }
    return engine::Instantiate(source, map.CellToWorld(cell, scale), engine::Quaternion::identity(), folder);
}

void MapSpawner::PlaceTower(engine::GameObject* copy, const MapObject& map, const Island& island,
                            const std::shared_ptr<engine::Material>& material, const std::map<size_t, int>& spawns,
                            size_t islandIndex) {
    if (auto* dispatcher = copy->GetComponent<TerritoryDispatcher>()) {
        // Remembered for the tiles placed after this tower. The pair added below outlives the
        // island loop and serves the override cells.
        _territoryDispatcher = engine::Ref<TerritoryDispatcher>(dispatcher);
        dispatcher->groundMaterial = material;
        _dispatchers.emplace_back(_territoryDispatcher, material);
        auto* building = copy->GetComponent<Building>();
        if (auto spawn = spawns.find(islandIndex); spawn != spawns.end()) {
            if (auto* attackable = copy->GetComponent<Attackable>()) attackable->SetTeam(spawn->second);
            if (building) building->isHome = true;
        }
        if (building) {
            game::GameData* data = gameData();
            const float initialHealth = data ? data->buildingInitialHealth : 0.0f;
            // Between one and two times the configured health, so with 10 a tower starts somewhere
            // from 10 to 20.
            building->set_Health(initialHealth * engine::Random::Range(1.0f, 2.0f));
            // The ground directions (x, z) a tower's doors may face: the steps that meet no wall.
            building->openAngles.clear();
            // Reads the composed grid, so Spawn has to run RefreshMap before any tower is placed.
            // Rows grow towards the world's -z, so the step (0,1) is stored as (0,-1).
            for (Vector2Int d : LevelGenerator::ADJACENTS_DIRECTIONS)
                if (map.map.Get(TowerCell(island) + d) != TileData::Collider)
                    building->openAngles.emplace_back(d.x, -d.y);
        }
    }
    // This takes the latest dispatcher found, so among the templates of a tower cell the one
    // carrying the dispatcher has to be listed before others that have territory.
    if (auto* territory = copy->GetComponent<TerritoryData>())
        territory->SetDispatcher(_territoryDispatcher.Get(), material);
}

// Handles a single row so that Spawn can wait a frame between rows. Columns start at 1 and end at
// width - 2, which keeps all neighbours inside the grid.
void MapSpawner::PlaceProps(const MapObject& map, const MapAssetsData& assets, int y) {
    for (int x = 1; x <= map.width - 2; ++x) {
        const TileData cell = map.map.Get(x, y);
        // The rules are independent of each other, so one cell can receive several props.
        for (const MapAssetsData::Props& rule : assets.props) {
            if (rule.spawnOnTile != TileData::Whatever && cell != rule.spawnOnTile) continue;
            int matches = 0;
            for (Vector2Int d : LevelGenerator::ALLAROUND_DIRECTIONS) {
                // Steps run from -1 to 1 and are shifted to indices 0 to 2: the neighbour at
                // (-1,0) is compared with pattern[0][1].
                const TileData expected = rule.pattern[static_cast<size_t>(d.x + 1)][static_cast<size_t>(d.y + 1)];
                if (expected != TileData::Whatever && expected == map.map.Get(x + d.x, y + d.y)) ++matches;
            }
            if (matches < rule.minMatch) continue;
            // The chance is drawn only for cells that passed the pattern, so changing a rule also
            // shifts the random numbers used after it.
            if (engine::Random::value() >= rule.probability) continue;
            engine::GameObject* source = rule.propTemplate.Get();
            if (!source) continue;
            engine::GameObject* prop = SpawnObject(source, {x, y}, transform(), map, assets.scale);
            if (rule.randomizeRotation)
                prop->transform()->set_rotation(engine::Quaternion::Euler(0, engine::Random::value() * 360.0f, 0));
        }
    }
}

// The references are taken by value because the routine outlives the call that starts it. Raw
// pointers obtained from them hold only until the next wait, after which they are fetched again
// and the routine ends if either asset is gone.
engine::Routine MapSpawner::Spawn(engine::Ref<MapObject> mapRef, engine::Ref<MapAssetsData> assetsRef) {
    game::GameData* data = gameData();
    if (auto* match = gameInstance()) {
        match->mapAsset = assetsRef;
        match->mapObject = mapRef;
    }
    // Lowered before the check below, so a spawn that stops early leaves the level marked as not
    // generated.
    if (data && data->isLevelGenerated) data->isLevelGenerated->SetValue(false);
    MapObject* map = mapRef.Get();
    MapAssetsData* assets = assetsRef.Get();
    if (!map || !assets) {
        engine::Log::Error("MapSpawner: a level needs a map and map assets", gameObject());
        co_return;
    }

    // Counting down keeps the remaining indices right whether a child is detached at once or
    // later.
    for (int i = transform()->childCount() - 1; i >= 0; --i) engine::Destroy(transform()->GetChild(i)->gameObject());
    const std::map<size_t, int> spawns = ComputeSpawnPoints(*map);

    // Built from the stored width and height, the same two values CellToWorld uses, so grid cells
    // and world positions agree.
    map->map = Map(map->width, map->height);
    map->map.islands = map->islands;
    map->map.entities = map->entities;
    map->map.RefreshMap();

    if (engine::GameObject* ground = assets->ground.Get())
        engine::Instantiate(ground, ground->transform()->position(), ground->transform()->rotation(), transform());
    _dispatchers.clear();
    _territoryDispatcher = {};

    const float scale = assets->scale;
    for (size_t index = 0; index < map->islands->size(); ++index) {
        const Island& island = (*map->islands)[index];
        std::shared_ptr<engine::Material> material;
        if (assets->groundMaterial) {
            // Each island needs its own copy, since the tower position set on it differs from
            // island to island.
            material = std::make_shared<engine::Material>(*assets->groundMaterial);
            const Vector3 tower = map->CellToWorld(TowerCell(island), scale);
            const engine::Vector4 towerPosition(tower.x, 0, tower.z, 0);
            material->SetVector("_TowerPosition", towerPosition);
            material->name = VectorText(towerPosition);
        }
        _folders.clear();
        engine::GameObject* islandObject = engine::GameObject::Create("Island");
        islandObject->transform()->SetParent(transform(), false);
        // Puts the island's object at its tower, with z reversed because rows grow towards -z. At
        // scale 3, an island at (10,4) with pivot (2,2) on a map with pivot (30,30) goes to x = 3
        // * (12 - 30) = -54 and z = 3 * (30 - 4 - 2) = 72.
        islandObject->transform()->set_position(
            Vector3(scale * static_cast<float>(island.pivot.x + island.position.x - map->pivot.x), 0,
                    scale * static_cast<float>(map->pivot.y - island.position.y - island.pivot.y)));

        // A kind without templates places nothing and is not an error.
        auto placeAll = [&](TileData kind, Vector2Int cell, bool towerCell) {
            auto found = assets->templates.find(kind);
            if (found == assets->templates.end()) return;
            for (const engine::Ref<engine::GameObject>& source : found->second) {
                if (!source) continue;
                engine::GameObject* copy = SpawnObject(source.Get(), cell, islandObject->transform(), *map, scale);
                if (towerCell) {
                    PlaceTower(copy, *map, island, material, spawns, index);
                } else if (auto* territory = copy->GetComponent<TerritoryData>()) {
                    territory->SetDispatcher(_territoryDispatcher.Get(), material);
                }
            }
        };
        // The tower has to come first: the loop after it hands its dispatcher to the other cells
        // and skips the pivot so that the tower is not placed twice.
        placeAll(island.Get(island.pivot), TowerCell(island), true);
        for (int y = 0; y < island.height(); ++y)
            for (int x = 0; x < island.width(); ++x)
                if (!(Vector2Int(x, y) == island.pivot))
                    placeAll(island.Get(x, y), island.position + Vector2Int(x, y), false);

        // Spreads the work at one island per frame. The `island` reference is not used past this
        // wait.
        co_await engine::EndOfFrame();
        if (!(map = mapRef.Get()) || !(assets = assetsRef.Get())) co_return;
    }

    // The folders left over belong to the last island; overrides and props go directly under the
    // spawner.
    _folders.clear();
    for (size_t index = 0; index < map->entities->size(); ++index) {
        // Copied because the value is read after objects are created, and looked up by index
        // because the list may be reached again after a wait.
        const Entity2D entity = (*map->entities)[index];
        auto found = assets->templates.find(entity.value);
        if (found == assets->templates.end()) continue;
        for (const engine::Ref<engine::GameObject>& source : found->second) {
            if (!source) continue;
            engine::GameObject* copy = SpawnObject(source.Get(), entity.position, transform(), *map, scale);
            if (auto* territory = copy->GetComponent<TerritoryData>()) {
                // The nearest island's owner, the earliest placed on ties.
                TerritoryDispatcher* nearest = nullptr;
                std::shared_ptr<engine::Material> material;
                float best = 0;
                for (const auto& [dispatcher, dispatcherMaterial] : _dispatchers) {
                    if (!dispatcher) continue;
                    const float distance =
                        Vector3::Distance(dispatcher->transform()->position(), copy->transform()->position());
                    if (!nearest || distance < best) {
                        nearest = dispatcher.Get();
                        material = dispatcherMaterial;
                        best = distance;
                    }
                }
                // Without any dispatcher left, `nearest` is null and the material empty.
                territory->SetDispatcher(nearest, material);
            }
        }
        // Walls are placed without a wait, so a run of them takes a single frame; each other
        // override that has templates ends its frame.
        if (entity.value != TileData::Collider) {
            co_await engine::EndOfFrame();
            if (!(map = mapRef.Get()) || !(assets = assetsRef.Get())) co_return;
        }
    }

    for (int y = 1; y <= map->height - 2; ++y) {
        PlaceProps(*map, *assets, y);
        co_await engine::EndOfFrame();
        if (!(map = mapRef.Get()) || !(assets = assetsRef.Get())) co_return;
    }

    // The game data is fetched again because the pointer taken at the start dates from before the
    // waits.
    if ((data = gameData()) && data->isLevelGenerated) data->isLevelGenerated->SetValue(true);
}

}  // namespace game
