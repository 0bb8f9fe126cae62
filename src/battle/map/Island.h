#pragma once

#include "battle/map/Data2D.h"

#include "engine/math/Vector2Int.h"

#include <span>
#include <vector>

namespace game {

// One island's cells: its pivot holds the tower; its position places it in the map.
class Island : public Data2D {
public:
    // A land cell on the island's outer edge where another island may be joined (generator only,
    // never stored).
    struct Connection {
        Connection() = default;
        Connection(engine::Vector2Int cell, engine::Vector2Int inward);

        engine::Vector2Int position;  // in the island's own grid
        engine::Vector2Int normal;    // one step from the edge into the island
        engine::Vector2Int absNormal;
        engine::Vector2Int invAbsNormal;  // the axis along the edge
        engine::Vector2Int invNormal;
    };

    Island() = default;
    // An all-water grid with the tower on the pivot and land on its eight neighbours.
    Island(int width, int height);

    std::vector<Connection> connections;

    // Grows up to `initialForkRange` land arms of `forkLengthRange` steps out from the tower.
    Island& ForkGeneration(engine::Vector2Int initialForkRange, engine::Vector2Int forkLengthRange,
                           bool allowSameAsPreviousDirection);
    // Fills the water around a water cell that is nearly enclosed by land.
    Island& FillAroundUglyHoles();
    Island& CropEmpty(int border);
    // One land cell at exactly `distance` from the tower (any land cell when none is) becomes the
    // merge zone.
    Island& GenerateMergeZone(int distance);
    // Rebuilds `connections` from the land cells on the grid's edges.
    Island& ComputeBorderTiles();
    // The steps of `directions`, in order, that lead from `cell` onto a water cell of `grid`.
    static std::vector<engine::Vector2Int> GetAvailableDirections(engine::Vector2Int cell, const Data2D& grid);
    static std::vector<engine::Vector2Int> GetAvailableDirections(engine::Vector2Int cell, const Data2D& grid,
                                                                  std::span<const engine::Vector2Int> directions);
    // Every non-water cell becomes land.
    Island& RemoveBuildings();
};

}  // namespace game
