/*
 * Composes a level's grid from a list of islands and a list of single-cell overrides, and
 * generates or edits those lists. After Refresh the grid and the asset share both lists, so an
 * override added through one is seen by the other. The grid itself is rebuilt from scratch, so a
 * change to a cell lasts only if it is also recorded as an override. Walls are worked out after
 * islands and bridges, because they fill the water around whatever is there.
 */
#include "battle/map/MapObject.h"

#include "battle/map/LevelGenerator.h"

#include "engine/core/Random.h"
#include "util/TavikExtensions.h"

#include <algorithm>
#include <deque>

namespace game {

using engine::Vector2Int;

namespace {

// Islands drawn for one map: more than any map up to about 150 x 150 cells takes.
constexpr int kIslandPoolSize = 2500;
// A join leaves a bridged gap of two cells with this chance, else the islands touch.
constexpr float kBridgeChance = 0.2f;
constexpr int kBridgeGap = 2;

bool IsLand(TileData tile) {
    return tile == TileData::Ground || tile == TileData::MergeZone;
}

}  // namespace

MapObject::MapObject()
    : engine::Asset("MapObject"), islands(std::make_shared<IslandList>()), entities(std::make_shared<EntityList>()) {}

void MapObject::Refresh() {
    map = Map(mapSize.x, mapSize.y);
    map.islands = islands;
    map.entities = entities;
    map.pivot = pivot;
    map.RefreshMap();
}

// mapSize is overwritten too, so after a Crop the next GenerateMap starts from the cropped size.
void MapObject::Save() {
    width = map.width();
    height = map.height();
    islands = map.islands;
    entities = map.entities;
    pivot = map.pivot;
    mapSize = {width, height};
    Refresh();
}

void MapObject::Crop() {
    Refresh();
    map.CropEmpty(0);
    Save();
}

// Grows the map breadth-first: the island at the front of the queue tries one random pool island
// for each of its connections, and an island that fits joins the back of the queue. A connection
// whose candidate does not fit is not tried again.
void MapObject::GenerateMap() {
    map = Map(mapSize.x, mapSize.y);

    std::vector<Island> pool;
    pool.reserve(kIslandPoolSize);
    for (int i = 0; i < kIslandPoolSize; ++i) {
        const int w = TavikExtensions::RandomValue(islandsSize);
        const int h = TavikExtensions::RandomValue(islandsSize);
        Island island(w, h);
        island.ForkGeneration(initialForkRange, forkLengthRange, allowSameAsPreviousDirection)
            .FillAroundUglyHoles()
            .CropEmpty(0)
            .GenerateMergeZone(2)
            .ComputeBorderTiles();
        // Cropping can leave an island smaller than the size drawn. One of 2 x 5 is dropped
        // without a replacement, so the pool may hold fewer than kIslandPoolSize.
        if (island.width() >= 3 && island.height() >= 3) pool.push_back(std::move(island));
    }
    if (pool.empty()) {
        Save();
        return;
    }

    // The first island is the one with the most possible joins; max_element keeps the earliest.
    auto first = std::max_element(pool.begin(), pool.end(), [](const Island& a, const Island& b) {
        return a.connections.size() < b.connections.size();
    });
    map.AddIsland(std::move(*first));
    pool.erase(first);

    // Indices into the map's island list, which only grows meanwhile.
    std::deque<size_t> queue{0};
    while (!queue.empty()) {
        const size_t a = queue.front();
        // A copy, so that shuffling leaves the island's own order alone and the loop does not
        // depend on the island list, which ConnectIsland extends.
        std::vector<Island::Connection> connections = (*map.islands)[a].connections;
        TavikExtensions::Shuffle(connections);
        for (const Island::Connection& c : connections) {
            if (pool.empty()) break;  // every drawn island is placed
            const auto b = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
            const Vector2Int edgeCell = (*map.islands)[a].position + c.position;
            for (const Island::Connection& o : pool[b].connections) {
                if (!(o.normal == -c.normal)) continue;
                TavikExtensions::RandomValue(distance);  // drawn, though the gap below does not follow it
                const int gap = engine::Random::value() < kBridgeChance ? kBridgeGap : 0;
                // The new island lies against the normal. With edgeCell (10,5), normal (1,0), gap
                // 2 and o.position (4,3), its corner is (3,2) and its joining cell (7,5), which
                // leaves (8,5) and (9,5) for the bridge. Gap 0 puts the joining cell at (9,5).
                const Vector2Int at = edgeCell - c.normal * (1 + gap) - o.position;
                if (!map.IsAreaEmpty(at, pool[b].width(), pool[b].height())) continue;
                // Worked out before the move and the erase, after which `o` no longer refers to a
                // usable connection; the break below leaves the loop before it is read again.
                const Vector2Int otherCell = at + o.position;
                map.ConnectIsland(std::move(pool[b]), at);
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(b));
                if (gap != 0) CreateBridge(edgeCell, otherCell, false);
                queue.push_back(map.islands->size() - 1);
                break;
            }
        }
        queue.pop_front();
    }

    // Walls laid any earlier would take water that later bridges need, since an unforced bridge
    // skips cells that are not water.
    GenerateColliders();
    Save();
}

void MapObject::BuildBridge(Vector2Int from, Vector2Int to) {
    Refresh();
    CreateBridge(from, to, true);
    GenerateColliders();
}

void MapObject::RemoveAssetOverridesAt(Vector2Int cell) {
    std::erase_if(*entities, [cell](const Entity2D& entity) { return entity.position == cell; });
}

void MapObject::CreateBridge(Vector2Int from, Vector2Int to, bool force) {
    const Vector2Int delta = to - from;
    // On one axis the sum has the sign of the run, so swapping the ends lets the loops count
    // upwards. From (7,5) to (4,5) it is -3: the start becomes (4,5), the run (3,0), and the cells
    // laid are (5,5) and (6,5).
    const bool forward = delta.x + delta.y >= 0;
    const Vector2Int start = forward ? from : to;
    const Vector2Int run = forward ? delta : -delta;
    auto lay = [&](Vector2Int cell, TileData kind) {
        if (!force && map.Get(cell) != TileData::Water) return;
        map.Set(cell, kind);
        RemoveAssetOverridesAt(cell);
        map.entities->push_back({cell, kind});
    };
    for (int k = 1; k < run.y; ++k) lay(start + Vector2Int(0, k), TileData::VerticalBridge);
    for (int k = 1; k < run.x; ++k) lay(start + Vector2Int(k, 0), TileData::HorizontalBridge);
}

void MapObject::GenerateColliders() {
    const int w = map.width();
    const int h = map.height();
    std::vector<bool> overridden(static_cast<size_t>(w) * static_cast<size_t>(h), false);
    auto index = [h](Vector2Int cell) {
        return static_cast<size_t>(cell.x) * static_cast<size_t>(h) + static_cast<size_t>(cell.y);
    };
    for (const Entity2D& entity : *map.entities)
        if (map.IsPositionInBounds(entity.position)) overridden[index(entity.position)] = true;

    // Leaving out the outer ring keeps all eight neighbours inside the grid.
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x) {
            const TileData tile = map.Get(x, y);
            // Walls set earlier in this scan are skipped as well; otherwise they would be walled
            // in turn and spread over the water.
            if (tile == TileData::Water || tile == TileData::Collider) continue;
            for (Vector2Int step : LevelGenerator::ALLAROUND_DIRECTIONS) {
                const Vector2Int cell(x + step.x, y + step.y);
                if (map.Get(cell) != TileData::Water || overridden[index(cell)]) continue;
                map.Set(cell, TileData::Collider);
                map.entities->push_back({cell, TileData::Collider});
                overridden[index(cell)] = true;
            }
        }
}

void MapObject::FillUnwalkableColliderCorners() {
    Refresh();
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            if (map.Get(x, y) != TileData::Ground) continue;
            for (Vector2Int d : LevelGenerator::DIAGONALS_DIRECTIONS) {
                const Vector2Int across(x + d.x, y + d.y);
                const Vector2Int cornerY(x, y + d.y);
                const Vector2Int cornerX(x + d.x, y);
                if (!map.IsPositionInBounds(across) || !IsLand(map.Get(across))) continue;
                // The grid is not changed during the scan, so a corner filled here does not affect
                // later tests. Two Ground cells find the same pair of walls from both sides;
                // removing the overrides first keeps one entry per corner.
                if (map.Get(cornerY) != TileData::Collider || map.Get(cornerX) != TileData::Collider) continue;
                RemoveAssetOverridesAt(cornerY);
                RemoveAssetOverridesAt(cornerX);
                map.entities->push_back({cornerX, TileData::Ground});
                map.entities->push_back({cornerY, TileData::Ground});
            }
        }
    Refresh();
}

// The halving is a whole-number one: at height 63 a tower has to stand in row 32 or beyond.
bool MapObject::HasPlayerIsland() const {
    return std::any_of(islands->begin(), islands->end(),
                       [this](const Island& island) { return island.pivot.y + island.position.y > height / 2; });
}

bool MapObject::CanHoldTeams(int teams) const {
    return HasPlayerIsland() && static_cast<int>(islands->size()) >= teams;
}

}  // namespace game
