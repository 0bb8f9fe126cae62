/*
 * Composes islands and single-cell overrides into one grid. Both ways of adding an island stamp
 * its cells and record its position, so RefreshMap can rebuild the grid from the lists alone.
 */
#include "battle/map/Map.h"

namespace game {

using engine::Vector2Int;

Map::Map() : islands(std::make_shared<IslandList>()), entities(std::make_shared<EntityList>()) {}

Map::Map(int width, int height)
    : Data2D(width, height), islands(std::make_shared<IslandList>()), entities(std::make_shared<EntityList>()) {}

void Map::AddIsland(Island island) {
    CopyFromOtherPivot(island, pivot);
    // The same offset the copy used: map pivot 31 and island pivot 4 give 27.
    island.position = pivot - island.pivot;
    islands->push_back(std::move(island));
}

void Map::ConnectIsland(Island island, Vector2Int at) {
    CopyFrom(island, at);
    island.position = at;
    islands->push_back(std::move(island));
}

Map& Map::CropEmpty(int border) {
    // Taken once, before anything moves, so lists and grid shift by the same start.
    auto [start, end] = CropEmptyRect(border);
    for (Island& island : *islands) island.position = island.position - start;
    for (Entity2D& entity : *entities) entity.position = entity.position - start;
    Crop(start.x, start.y, end.x, end.y);
    return *this;
}

void Map::RefreshMap() {
    // After a crop the pivot may be off centre, where Init would put it.
    const Vector2Int keepPivot = pivot;
    Init(width(), height());
    pivot = keepPivot;
    for (const Island& island : *islands) CopyFrom(island, island.position);
    for (const Entity2D& entity : *entities) Set(entity.position, entity.value);
}

engine::Vector3 MapCellToWorld(Vector2Int cell, int width, int height, float scale) {
    // On a 63-wide map column 31 lies at 0 and column 0 at -31 cells.
    return {scale * static_cast<float>(cell.x - width / 2), 0.0f, scale * static_cast<float>(height / 2 - cell.y)};
}

}  // namespace game
