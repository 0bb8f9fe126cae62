#pragma once

#include "battle/map/TileData.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

#include <array>
#include <utility>

namespace game {

// The step tables every map algorithm walks; their order matters (random picks and pattern tests
// follow it), and the preview palette of the map tools.
struct LevelGenerator {
    static constexpr std::array<engine::Vector2Int, 4> ADJACENTS_DIRECTIONS{
        engine::Vector2Int{1, 0}, engine::Vector2Int{0, 1}, engine::Vector2Int{-1, 0}, engine::Vector2Int{0, -1}};
    static constexpr std::array<engine::Vector2Int, 4> DIAGONALS_DIRECTIONS{
        engine::Vector2Int{1, 1}, engine::Vector2Int{-1, 1}, engine::Vector2Int{-1, -1}, engine::Vector2Int{1, -1}};
    static constexpr std::array<engine::Vector2Int, 8> ALLAROUND_DIRECTIONS{
        ADJACENTS_DIRECTIONS[0], ADJACENTS_DIRECTIONS[1], ADJACENTS_DIRECTIONS[2], ADJACENTS_DIRECTIONS[3],
        DIAGONALS_DIRECTIONS[0], DIAGONALS_DIRECTIONS[1], DIAGONALS_DIRECTIONS[2], DIAGONALS_DIRECTIONS[3]};

    // Preview colour of a cell kind (the fully clear colour for kinds without one).
    static engine::Color TileColor(TileData tile);
};

}  // namespace game
