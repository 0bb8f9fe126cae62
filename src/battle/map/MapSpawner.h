#pragma once

#include "battle/map/MapAssetsData.h"
#include "battle/map/MapObject.h"

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class TerritoryDispatcher;

// The level builder: picks a map and the map assets, chooses each team's start island and turns
// the map into scene objects over frames (one island per frame, then the overrides, then one prop
// row per frame), then raises the game data's isLevelGenerated.
class MapSpawner : public TavikBehavior {
public:
    MapSpawner() = default;
    MapSpawner(const MapSpawner& other);

    bool randomizeLevel = true;
    bool randomSpawns = false;
    engine::Ref<MapAssetsData> mapAssetsData;
    // Map assets by league; when not empty one replaces mapAssetsData at creation.
    std::vector<engine::Ref<MapAssetsData>> mapAssetsDataArray;
    std::vector<engine::Ref<MapObject>> maps;

    // Empties the match record, picks the assets and the map and begins building.
    void OnCreate() override;

    // Island index -> team.
    std::map<size_t, int> ComputeSpawnPoints(const MapObject& map);
    engine::Routine Spawn(engine::Ref<MapObject> map, engine::Ref<MapAssetsData> assets);

    // The map the creation picked (none when no map could hold the match).
    MapObject* chosenMap() const { return _chosenMap.Get(); }
    // The teams the match is built for (the matchmaking screen counts them before they spawn).
    int TeamsNeeded() const;

private:
    // A map that can hold the teams the match asks, starting from the drawn one; none logged.
    MapObject* PickMap();
    engine::GameObject* SpawnObject(engine::GameObject* source, engine::Vector2Int cell, engine::Transform* parent,
                                    const MapObject& map, float scale);
    void PlaceTower(engine::GameObject* copy, const MapObject& map, const Island& island,
                    const std::shared_ptr<engine::Material>& material, const std::map<size_t, int>& spawns,
                    size_t islandIndex);
    void PlaceProps(const MapObject& map, const MapAssetsData& assets, int row);

    std::map<const engine::GameObject*, engine::Ref<engine::Transform>> _folders;
    engine::Ref<TerritoryDispatcher> _territoryDispatcher;
    // Every island's dispatcher with its material, in placement order.
    std::vector<std::pair<engine::Ref<TerritoryDispatcher>, std::shared_ptr<engine::Material>>> _dispatchers;
    engine::Ref<MapObject> _chosenMap;
};

}  // namespace game
