#pragma once

#include "battle/map/Data2D.h"
#include "battle/map/Island.h"

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace game {

// One cell override of a map.
struct Entity2D {
    engine::Vector2Int position;
    TileData value = TileData::Water;
};

using IslandList = std::vector<Island>;
using EntityList = std::vector<Entity2D>;

// The composed grid of a whole level. Never stored: its cells are rebuilt from the islands and
// the overrides. The lists may be shared with the map asset (MapObject::Refresh), so edits
// through the map change the asset.
class Map : public Data2D {
public:
    Map();
    Map(int width, int height);

    std::shared_ptr<IslandList> islands;
    std::shared_ptr<EntityList> entities;

    // Places the island with its pivot on the map's pivot.
    void AddIsland(Island island);
    // Places the island with its cell (0, 0) on `at`.
    void ConnectIsland(Island island, engine::Vector2Int at);
    // Crops to the non-water cells, moving every island and override with the grid.
    Map& CropEmpty(int border);
    // All water, then the islands in list order (their water included), then the overrides.
    void RefreshMap();
};

// The world point of map cell (x, y) for a map of `width` x `height` with cells `scale` wide: the
// grid's x grows toward +x and its y toward -z.
engine::Vector3 MapCellToWorld(engine::Vector2Int cell, int width, int height, float scale);

}  // namespace game
