#pragma once

#include "battle/map/Map.h"

#include "engine/core/Asset.h"
#include "engine/math/Vector2Int.h"

#include <memory>

namespace game {

// A level map: the generator's settings, the islands and the cell overrides. Stored as one file
// (MapAssetFile); the whole grid is never stored but composed again on demand. The generating
// and editing operations are authoring tools; a running match only reads the stored fields.
class MapObject : public engine::Asset {
public:
    MapObject();

    // Generator settings: ranges with both ends included.
    engine::Vector2Int islandsSize{5, 9};       // an island's width and, drawn apart, height; at least 3
    engine::Vector2Int initialForkRange{2, 4};  // land arms grown from the tower
    engine::Vector2Int forkLengthRange{1, 4};   // steps per arm
    bool allowSameAsPreviousDirection = true;
    engine::Vector2Int distance{0, 2};  // drawn once per join tried; the gap itself is 0 or 2
    engine::Vector2Int mapSize{63, 63};

    // The composed grid, rebuilt by Refresh; not stored.
    Map map;

    // Size and reference cell of the composed grid when it was last saved.
    int width = 0;
    int height = 0;
    engine::Vector2Int pivot;

    std::shared_ptr<IslandList> islands;
    std::shared_ptr<EntityList> entities;

    // A new map of mapSize sharing this asset's lists, then composed.
    void Refresh();
    // Takes the map's size, lists and pivot, then Refresh.
    void Save();
    // Crops the composed map to its non-water cells and saves.
    void Crop();

    // Replaces the map by a newly generated one and saves it. Draws from the engine's generator.
    void GenerateMap();
    // Authoring tool: a forced bridge between two map cells, then the blocking ring around it.
    void BuildBridge(engine::Vector2Int from, engine::Vector2Int to);
    // Authoring tool: where two land cells touch only at a corner between two blocking cells, the
    // blocking cells become land.
    void FillUnwalkableColliderCorners();

    // Bridge cells strictly between `from` and `to` along one axis, written into the map and
    // recorded as overrides; cells already taken keep their content unless `force`.
    void CreateBridge(engine::Vector2Int from, engine::Vector2Int to, bool force);
    // Every water cell around a non-water cell becomes a blocking cell (an override).
    void GenerateColliders();

    // The world point of one of this map's cells.
    engine::Vector3 CellToWorld(engine::Vector2Int cell, float scale) const {
        return MapCellToWorld(cell, width, height, scale);
    }
    // An island the player can start on: its tower in the half of the map nearest the world's -z.
    bool HasPlayerIsland() const;
    // A match of `teams` captains finds an island for each (the player's among them).
    bool CanHoldTeams(int teams) const;

private:
    void RemoveAssetOverridesAt(engine::Vector2Int cell);
};

}  // namespace game
