#pragma once

#include "battle/map/Island.h"
#include "battle/map/TileData.h"
#include "core/TavikBehavior.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

#include <array>
#include <utility>
#include <vector>

namespace game {

// The step tables every map algorithm walks; their order matters (random picks and pattern tests
// follow it), and the preview palette of the map tools.
// As a component it carries its own copy of the generator's settings, with the map asset's
// defaults, for scenes that author them; the generator reads the map asset's, never these.
class LevelGenerator : public TavikBehavior {
public:
    static constexpr int kMapSide = 63;

    static constexpr std::array<engine::Vector2Int, 4> ADJACENTS_DIRECTIONS{
        engine::Vector2Int{1, 0}, engine::Vector2Int{0, 1}, engine::Vector2Int{-1, 0}, engine::Vector2Int{0, -1}};
    static constexpr std::array<engine::Vector2Int, 4> DIAGONALS_DIRECTIONS{
        engine::Vector2Int{1, 1}, engine::Vector2Int{-1, 1}, engine::Vector2Int{-1, -1}, engine::Vector2Int{1, -1}};
    static constexpr std::array<engine::Vector2Int, 8> ALLAROUND_DIRECTIONS{
        ADJACENTS_DIRECTIONS[0], ADJACENTS_DIRECTIONS[1], ADJACENTS_DIRECTIONS[2], ADJACENTS_DIRECTIONS[3],
        DIAGONALS_DIRECTIONS[0], DIAGONALS_DIRECTIONS[1], DIAGONALS_DIRECTIONS[2], DIAGONALS_DIRECTIONS[3]};

    // Preview colour of a cell kind (the fully clear colour for kinds without one).
    static engine::Color TileColor(TileData tile);

    LevelGenerator() = default;
    LevelGenerator(const LevelGenerator& other) = default;

    // A kMapSide x kMapSide grid of cell kinds, all water.
    std::vector<std::vector<int>> map =
        std::vector<std::vector<int>>(kMapSide, std::vector<int>(kMapSide, static_cast<int>(TileData::Water)));
    engine::Vector2Int islandsSize{5, 9};
    engine::Vector2Int initialForkRange{2, 4};
    engine::Vector2Int forkLengthRange{1, 4};
    bool allowSameAsPreviousDirection = true;
    engine::Vector2Int distance{0, 2};
    engine::Vector2Int mapSize{kMapSide, kMapSide};
    float noBuildingIslandProbability = 0.16f;
    Island island;
};

}  // namespace game
