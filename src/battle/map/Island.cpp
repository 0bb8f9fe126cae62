/*
 * Grows one island's land on a water grid and derives its merge zone and joining points. The
 * constructor lays the tower and its ring, ForkGeneration walks arms outward from there, and most
 * later steps rewrite cells in place and return the island for chaining. Order matters:
 * ComputeBorderTiles looks only at the grid's edges, so the grid must be cropped to the land
 * first, and a later crop would leave the connections at old coordinates.
 */
#include "battle/map/Island.h"

#include "battle/map/LevelGenerator.h"

#include "engine/core/Random.h"
#include "util/TavikExtensions.h"

#include <cmath>
#include <cstdlib>

namespace game {

using engine::Vector2Int;

// For the inward step (0, -1), absNormal is (0, 1), invAbsNormal is (1, 0) and invNormal is (-1,
// 0): the axes are swapped, not the sign.
Island::Connection::Connection(Vector2Int cell, Vector2Int inward)
    : position(cell),
      normal(inward),
      absNormal(std::abs(inward.x), std::abs(inward.y)),
      invAbsNormal(std::abs(inward.y), std::abs(inward.x)),
      invNormal(inward.y, inward.x) {}

Island::Island(int width, int height) : Data2D(width, height) {
    Set(pivot, TileData::Tower);
    for (Vector2Int step : LevelGenerator::ALLAROUND_DIRECTIONS) Set(pivot + step, TileData::Ground);
}

Island& Island::ForkGeneration(Vector2Int initialForkRange, Vector2Int forkLengthRange,
                               bool allowSameAsPreviousDirection) {
    const int arms = TavikExtensions::RandomValue(initialForkRange);
    std::vector<Vector2Int> freeSteps(LevelGenerator::ADJACENTS_DIRECTIONS.begin(),
                                      LevelGenerator::ADJACENTS_DIRECTIONS.end());
    for (int arm = 0; arm < arms; ++arm) {
        const Vector2Int start = TavikExtensions::RandomItem(freeSteps);
        // Each start step is used once, so no two arms leave the tower the same way.
        std::erase(freeSteps, start);
        if (start == Vector2Int::zero()) continue;  // more arms than steps
        Vector2Int cell = pivot + start;
        const int length = TavikExtensions::RandomValue(forkLengthRange);
        Vector2Int previous = Vector2Int::zero();
        // The cell is painted before the move, so the last move leaves no land. The first cell
        // already belongs to the tower's ring: an arm of length 1 adds nothing, and one of length
        // 2 adds at most one cell.
        for (int step = 0; step < length; ++step) {
            Set(cell, TileData::Ground);
            std::vector<Vector2Int> choices;
            // Only water cells inside the grid qualify, so an arm never runs back over land. When
            // repeats are barred and straight on is the only way, the arm loses this step;
            // previous is then (0, 0), so the next step may go straight on.
            for (Vector2Int e : GetAvailableDirections(cell, *this))
                if (allowSameAsPreviousDirection || !(e == previous)) choices.push_back(e);
            previous = TavikExtensions::RandomItem(choices);  // (0, 0) when boxed in: the arm stays
            cell = cell + previous;
        }
    }
    return *this;
}

Island& Island::FillAroundUglyHoles() {
    // The outermost ring is skipped so that all eight neighbours lie inside the grid; beyond it
    // Get would report water.
    for (int y = 1; y <= height() - 2; ++y)
        for (int x = 1; x <= width() - 2; ++x) {
            if (Get(x, y) != TileData::Water) continue;
            int water = 0;
            for (Vector2Int step : LevelGenerator::ALLAROUND_DIRECTIONS)
                if (Get(x + step.x, y + step.y) == TileData::Water) ++water;
            // With one water neighbour, that neighbour is filled and this cell stays water. In a
            // pond of two touching cells the first one visited remains as a hole.
            if (water > 1) continue;
            for (Vector2Int step : LevelGenerator::ALLAROUND_DIRECTIONS)
                if (Get(x + step.x, y + step.y) == TileData::Water) Set(x + step.x, y + step.y, TileData::Ground);
        }
    return *this;
}

Island& Island::CropEmpty(int border) {
    Data2D::CropEmpty(border);
    return *this;
}

Island& Island::GenerateMergeZone(int distance) {
    std::vector<Vector2Int> atDistance;
    std::vector<Vector2Int> land;
    for (int y = 0; y < height(); ++y)  // rows top to bottom: y grows toward the world's -z
        for (int x = 0; x < width(); ++x) {
            if (Get(x, y) != TileData::Ground) continue;
            land.emplace_back(x, y);
            const auto dx = static_cast<float>(x - pivot.x);
            const auto dy = static_cast<float>(y - pivot.y);
            // Exact comparison, so only whole distances match: (3, 4) is at 5, while (1, 1)
            // matches no distance. Distance 0 is the tower's own cell, which is not Ground, so the
            // choice falls back to all land.
            if (std::sqrt(dx * dx + dy * dy) == static_cast<float>(distance)) atDistance.emplace_back(x, y);
        }
    const std::vector<Vector2Int>& choices = atDistance.empty() ? land : atDistance;
    if (!choices.empty()) Set(TavikExtensions::RandomItem(choices), TileData::MergeZone);
    return *this;
}

Island& Island::ComputeBorderTiles() {
    connections.clear();
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (Get(x, y) != TileData::Ground) continue;
            // The tests are independent, so a corner cell gets two connections, one for each side
            // it touches.
            if (y == height() - 1) connections.emplace_back(Vector2Int(x, y), Vector2Int(0, -1));
            if (y == 0) connections.emplace_back(Vector2Int(x, y), Vector2Int(0, 1));
            if (x == width() - 1) connections.emplace_back(Vector2Int(x, y), Vector2Int(-1, 0));
            if (x == 0) connections.emplace_back(Vector2Int(x, y), Vector2Int(1, 0));
        }
    return *this;
}

std::vector<Vector2Int> Island::GetAvailableDirections(Vector2Int cell, const Data2D& grid) {
    return GetAvailableDirections(cell, grid, LevelGenerator::ADJACENTS_DIRECTIONS);
}

std::vector<Vector2Int> Island::GetAvailableDirections(Vector2Int cell, const Data2D& grid,
                                                       std::span<const Vector2Int> directions) {
    std::vector<Vector2Int> available;
    for (Vector2Int step : directions)
        if (grid.IsPositionInBoundsAndEmpty(cell + step)) available.push_back(step);
    return available;
}

Island& Island::RemoveBuildings() {
    // The tower and the merge zone are flattened too; the pivot then marks a plain land cell.
    for (int x = 0; x < width(); ++x)
        for (int y = 0; y < height(); ++y)
            if (Get(x, y) != TileData::Water) Set(x, y, TileData::Ground);
    return *this;
}

}  // namespace game
