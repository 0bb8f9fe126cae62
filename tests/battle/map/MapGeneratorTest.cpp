/*
 * Checks level generation from the single island up to the whole map: island shape, merge zone and
 * edge connections, then bridges, blocking cells and the filling of corners, and last the
 * properties that generated maps must have. Randomness comes from the engine's global random
 * state, so tests that use it call InitState first and several repeat over many seeds. A MapObject
 * keeps lists of islands and overrides, and Refresh composes its grid from them. Small hand-drawn
 * grids go in through FromRows and come out through Rows, one string per row.
 */
#include "battle/map/Island.h"
#include "battle/map/LevelGenerator.h"
#include "battle/map/MapObject.h"

#include "battle/map/MapTestUtil.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector2Int;
using game::Island;
using game::MapObject;
using game::TileData;
using maptest::Rows;

int Count(const game::Data2D& grid, TileData tile) {
    int n = 0;
    for (int x = 0; x < grid.width(); ++x)
        for (int y = 0; y < grid.height(); ++y) n += grid.Get(x, y) == tile;
    return n;
}

// Runs the steps in the order they depend on each other. Arms and filled holes settle the land,
// cropping then makes the land's outline the grid's edge, and the merge zone is placed before the
// border is computed because its cell must not become a connection.
Island MakeIsland(Vector2Int size, Vector2Int forks, Vector2Int lengths) {
    Island island(size.x, size.y);
    return island.ForkGeneration(forks, lengths, false)
        .FillAroundUglyHoles()
        .CropEmpty(0)
        .GenerateMergeZone(2)
        .ComputeBorderTiles();
}

TEST(IslandTest, WithoutArmsAnIslandIsItsCoreWithTheMergeZoneOnTheRing) {
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        for (Vector2Int forks : {Vector2Int(0, 0), Vector2Int(3, 4)}) {
            // Two ways to get no arms: zero forks with real lengths, and three or four forks of
            // length zero. Both must crop down to the 3 x 3 core.
            const Vector2Int lengths = forks.x == 0 ? Vector2Int(2, 5) : Vector2Int(0, 0);
            Island island = MakeIsland({7, 9}, forks, lengths);
            ASSERT_EQ(island.size(), Vector2Int(3, 3)) << "arms of length 0 add nothing";
            EXPECT_EQ(island.pivot, Vector2Int(1, 1));
            EXPECT_EQ(island.Get(1, 1), TileData::Tower);
            EXPECT_EQ(Count(island, TileData::MergeZone), 1);
            // Of the 9 core cells one is the tower and one the merge zone, which leaves 7.
            EXPECT_EQ(Count(island, TileData::Ground), 7);
            // 3 per edge, less those of the merge-zone cell: 1 on an edge middle, 2 on a corner.
            const bool cornerZone = island.Get(0, 0) == TileData::MergeZone ||
                                    island.Get(2, 0) == TileData::MergeZone ||
                                    island.Get(0, 2) == TileData::MergeZone || island.Get(2, 2) == TileData::MergeZone;
            // The four edges of 3 cells give 12 connections, because a corner counts once for each
            // of its two edges. A merge zone on a corner therefore leaves 10, and one on an edge
            // middle leaves 11.
            EXPECT_EQ(island.connections.size(), cornerZone ? 10u : 11u);
        }
    }
}

TEST(IslandTest, GeneratedIslandsHoldOneTowerOneMergeZoneAndEdgeConnections) {
    // Seeded once for the whole loop, so the 200 islands continue one random sequence and differ
    // from each other.
    engine::Random::InitState(99);
    for (int i = 0; i < 200; ++i) {
        Island island = MakeIsland({5, 9}, {1, 4}, {1, 5});
        ASSERT_GE(island.width(), 3);
        ASSERT_GE(island.height(), 3);
        EXPECT_EQ(island.Get(island.pivot), TileData::Tower);
        EXPECT_EQ(Count(island, TileData::Tower), 1);
        EXPECT_EQ(Count(island, TileData::MergeZone), 1);
        for (const Island::Connection& c : island.connections) {
            // Connections sit on plain ground, never on the tower or the merge zone.
            ASSERT_EQ(island.Get(c.position), TileData::Ground);
            // One step outward leaves the grid; one step inward stays in it.
            EXPECT_FALSE(island.IsPositionInBounds(c.position - c.normal));
            // The normal points into the island. On the left edge it is (1, 0), so subtracting it
            // leaves the grid and adding it moves one column inward.
            EXPECT_TRUE(island.IsPositionInBounds(c.position + c.normal));
            // The absolute parts swapped give the direction along the edge: a normal of (1, 0) or
            // (-1, 0) gives (0, 1).
            EXPECT_EQ(c.invAbsNormal, Vector2Int(std::abs(c.normal.y), std::abs(c.normal.x)));
        }
    }
}

TEST(IslandTest, NearlyEnclosedWaterFillsItsNeighbourButStaysWater) {
    Island holes = maptest::FromRows<Island>({
        ".......",
        ". ... .",
        ".......",
        "..  ...",
        ".......",
    });
    // The pair (2, 3) and (3, 3) are each other's one water neighbour. Filling (3, 3) from (2, 3)
    // encloses (2, 3) on all eight sides, and from then on it is left alone like the single holes
    // in row 1.
    holes.FillAroundUglyHoles();
    EXPECT_EQ(Rows(holes), (std::vector<std::string>{
                               ".......",
                               ". ... .",  // enclosed on all eight sides: left alone
                               ".......",
                               ".. ....",  // the first of the pair filled its one water neighbour
                               ".......",
                           }));
}

TEST(IslandTest, MergeZoneGoesAtExactlyTwoCellsWhenItCan) {
    Island island = maptest::FromRows<Island>({
        ".....",
        ".....",
        "..T..",
        ".....",
        ".....",
    });
    // The tower is at (2, 2), so the edge middles lie exactly 2 away in a straight line. The 3 x 3
    // core has no such cell, yet it still gets a merge zone, so the distance is a preference and
    // not a condition.
    const std::set<std::pair<int, int>> atTwo{{2, 0}, {0, 2}, {4, 2}, {2, 4}};
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // GenerateMergeZone changes the island in place, so each seed works on a fresh copy.
        Island copy = island;
        copy.GenerateMergeZone(2);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                if (copy.Get(x, y) == TileData::MergeZone) {
                    EXPECT_TRUE(atTwo.count({x, y})) << x << ", " << y;
                }
        EXPECT_EQ(Count(copy, TileData::MergeZone), 1);
    }
}

TEST(MapObjectTest, BridgesRunStrictlyBetweenTheirEnds) {
    MapObject asset;
    asset.mapSize = {8, 8};
    // Refresh sizes the grid from mapSize, so it has to come before the bridges are written.
    asset.Refresh();
    // The ends stay untouched: from (2, 5) to (2, 2) the bridge takes rows 3 and 4.
    asset.CreateBridge({2, 5}, {2, 2}, false);
    // Unforced, so it leaves cells that are already taken. Of columns 2 to 4 it writes just 3 and
    // 4.
    asset.CreateBridge({5, 4}, {1, 4}, false);
    asset.CreateBridge({6, 6}, {6, 7}, false);  // a run of 1 writes nothing
    EXPECT_EQ(Rows(asset.map), (std::vector<std::string>{
                                   "        ",
                                   "        ",
                                   "        ",
                                   "  |     ",
                                   "  |--   ",
                                   "        ",
                                   "        ",
                                   "        ",
                               }))
        << "the second bridge skipped (2, 4), which the first had taken";
    // Two cells from each of the first two bridges and none from the third make 4. Bridges write
    // to the map's list, and the asset sees the entries because both share one list.
    ASSERT_EQ(asset.entities->size(), 4u) << "the asset's list is the map's after Refresh";
    EXPECT_EQ((*asset.entities)[0].value, TileData::VerticalBridge);
    // The first entry is the low end of the run although the bridge was given from high to low.
    EXPECT_EQ((*asset.entities)[0].position, Vector2Int(2, 3));

    // Besides replacing what lies between, this call puts blocking cells on both ends, (0, 4) and
    // (5, 4).
    asset.BuildBridge({0, 4}, {5, 4});  // forced: replaces the override on (2, 4)
    EXPECT_EQ(Rows(asset.map)[4], "#----#  ");
    // Forcing must remove the old override on the cell and not just add one, so exactly one entry
    // for (2, 4) remains.
    EXPECT_EQ(std::count_if(asset.entities->begin(), asset.entities->end(),
                            [](const game::Entity2D& e) { return e.position == Vector2Int(2, 4); }),
              1);
    // Composing again from the lists shows that the bridge was recorded as overrides and not just
    // painted into the grid.
    asset.Refresh();  // the overrides compose the same grid again
    EXPECT_EQ(Rows(asset.map)[4], "#----#  ");
}

TEST(MapObjectTest, BlockingCellsRingLandAndCornersJoinDiagonalLand) {
    MapObject asset;
    asset.mapSize = {7, 6};
    asset.Refresh();
    asset.map = maptest::FromRows<game::Map>({
        "       ",
        "  .    ",
        "   .   ",
        "       ",
        "    T  ",
        "       ",
    });
    // The map made by FromRows brings its own lists. Pointing it back at the asset's restores the
    // sharing that Refresh set up, so new blocking cells also reach the asset.
    asset.map.islands = asset.islands;
    asset.map.entities = asset.entities;
    // Water next to land on any of eight sides becomes blocking. Cells (3, 1) and (2, 2) touch
    // both diagonal pieces (2, 1) and (3, 2), so the two pieces stay apart for four-neighbour
    // steps.
    asset.GenerateColliders();
    EXPECT_EQ(Rows(asset.map), (std::vector<std::string>{
                                   " ###   ",
                                   " #.##  ",
                                   " ##.#  ",
                                   "  #### ",
                                   "   #T# ",
                                   "   ### ",
                               }));
}

// Every walkable cell reachable from the first tower, four-neighbour steps.
std::set<std::pair<int, int>> Reachable(const game::Data2D& map, Vector2Int from) {
    auto walkable = [&](Vector2Int c) {
        TileData t = map.Get(c);
        // Reading the tile before the bounds check works because Get gives water outside the grid.
        return map.IsPositionInBounds(c) && t != TileData::Water && t != TileData::Collider;
    };
    // The start cell goes in without a walkable test, so the caller has to pass a cell that can be
    // walked on.
    std::set<std::pair<int, int>> seen{{from.x, from.y}};
    std::deque<Vector2Int> open{from};
    while (!open.empty()) {
        Vector2Int c = open.front();
        open.pop_front();
        for (Vector2Int step : game::LevelGenerator::ADJACENTS_DIRECTIONS) {
            Vector2Int n = c + step;
            // Cells are marked when they are queued, so none is queued twice. The walkable test
            // comes first, which keeps blocked cells out of the result.
            if (walkable(n) && seen.insert({n.x, n.y}).second) open.push_back(n);
        }
    }
    return seen;
}

TEST(MapGeneratorTest, GeneratedMapsHoldTheirInvariants) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        MapObject asset;
        asset.GenerateMap();
        const game::Map& map = asset.map;
        ASSERT_EQ(map.size(), Vector2Int(63, 63));
        EXPECT_EQ(asset.mapSize, Vector2Int(63, 63));
        EXPECT_EQ(asset.pivot, Vector2Int(31, 31));
        ASSERT_GE(asset.islands->size(), 5u);
        EXPECT_TRUE(asset.CanHoldTeams(5)) << "a start for the player and four bots";

        const auto& islands = *asset.islands;
        EXPECT_EQ(islands[0].position + islands[0].pivot, asset.pivot) << "the first island is centred";
        // Rectangles may overlap where the earlier island has water; land never lies on land, and
        // every island's cells reach the composed map unchanged.
        std::vector<int> owner(static_cast<size_t>(map.width() * map.height()), -1);
        for (size_t i = 0; i < islands.size(); ++i) {
            const Island& island = islands[i];
            // Islands stay off the map's outermost ring, which leaves at least one cell on each
            // side for the blocking cells around their land.
            EXPECT_GE(island.position.x, 1);
            EXPECT_GE(island.position.y, 1);
            EXPECT_LE(island.position.x + island.width(), map.width() - 1);
            EXPECT_LE(island.position.y + island.height(), map.height() - 1);
            for (int x = 0; x < island.width(); ++x)
                for (int y = 0; y < island.height(); ++y) {
                    const TileData tile = island.Get(x, y);
                    if (tile == TileData::Water) continue;
                    const Vector2Int cell = island.position + Vector2Int(x, y);
                    // A reference, so the assignment below records the owner for the islands that
                    // come later.
                    int& claimed = owner[static_cast<size_t>(cell.x * map.height() + cell.y)];
                    EXPECT_EQ(claimed, -1) << "islands " << claimed << " and " << i << " share a cell";
                    claimed = static_cast<int>(i);
                    // Overrides must not cover island cells, so the composed map still shows each
                    // island's own tile.
                    EXPECT_EQ(map.Get(cell), tile);
                }
        }
        // Overrides: bridges first, then the blocking ring; the ring sits on cells no island holds
        // land on, and a bridge joins two islands.
        bool ringStarted = false;
        for (const game::Entity2D& e : *asset.entities) {
            if (e.value == TileData::Collider) {
                ringStarted = true;
            } else {
                EXPECT_FALSE(ringStarted) << "a bridge after the blocking cells";
            }
        }
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y) {
                const TileData t = map.Get(x, y);
                if (t == TileData::Water) {
                    // All eight neighbours are checked, corners included. Water on the map's
                    // border passes because reads outside the grid give water.
                    for (Vector2Int step : game::LevelGenerator::ALLAROUND_DIRECTIONS) {
                        const TileData n = map.Get(x + step.x, y + step.y);
                        EXPECT_TRUE(n == TileData::Water || n == TileData::Collider)
                            << "water at " << x << ", " << y << " touches land unguarded";
                    }
                }
            }

        // Starting from one tower is enough: if the walk reaches each other tower, the islands are
        // all joined by land and bridges.
        const auto reachable = Reachable(map, islands[0].position + islands[0].pivot);
        for (const Island& island : islands) {
            const Vector2Int tower = island.position + island.pivot;
            EXPECT_TRUE(reachable.count({tower.x, tower.y})) << "tower at " << tower.x << ", " << tower.y;
        }
    }
}

TEST(MapGeneratorTest, OneSeedMakesOneMap) {
    auto generate = [](int seed) {
        engine::Random::InitState(seed);
        MapObject asset;
        asset.GenerateMap();
        // Returns the rows and not the asset, so the comparison covers the composed cells.
        return Rows(asset.map);
    };
    // Each call resets the seed, so the random numbers drawn by an earlier call do not affect the
    // result.
    EXPECT_EQ(generate(5), generate(5));
    EXPECT_NE(generate(5), generate(6));
}

TEST(MapGeneratorTest, BlockedCornerBetweenDiagonalLandBecomesLand) {
    MapObject asset;
    asset.mapSize = {6, 6};
    asset.Refresh();
    // One column of two cells at (1, 1) covers (1, 1) and (1, 2). The 2 x 2 piece at (2, 3) then
    // meets it only diagonally, at (1, 2) and (2, 3).
    asset.islands->push_back(maptest::FromRows<Island>({".", "."}));
    asset.islands->back().position = {1, 1};
    asset.islands->push_back(maptest::FromRows<Island>({"..", ".."}));
    asset.islands->back().position = {2, 3};
    // The first Refresh saw no islands, so the grid has to be composed again before the blocking
    // cells can be found.
    asset.Refresh();
    asset.GenerateColliders();
    ASSERT_EQ(Rows(asset.map)[2][2], '#');
    // Rows are indexed by y first, so [3][1] is cell (1, 3).
    ASSERT_EQ(Rows(asset.map)[3][1], '#');
    EXPECT_FALSE(Reachable(asset.map, {1, 1}).count({3, 4})) << "land that touches only at a corner";
    // With (2, 2) turned into land, a walker gets from (1, 2) over (2, 2) to (2, 3) by straight
    // steps, and from there on to (3, 4).
    asset.FillUnwalkableColliderCorners();
    const auto rows = Rows(asset.map);
    EXPECT_EQ(rows[2][2], '.') << "corner (2, 2) between (1, 2) and (2, 3) is land now";
    EXPECT_EQ(rows[3][1], '.') << "corner (1, 3) as well";
    const auto reachable = Reachable(asset.map, {1, 1});
    EXPECT_TRUE(reachable.count({3, 4}));
}

}  // namespace

namespace {

// The component's own copy starts as the map asset's settings, over an all-water grid of its size.
TEST(LevelGeneratorTest, TheComponentsCopyOfTheSettingsStartsAsTheMapAssets) {
    // Both classes carry defaults for the settings compared below, so a default changed in one
    // must be changed in the other too.
    const game::LevelGenerator generator;
    const MapObject asset;
    EXPECT_EQ(generator.islandsSize, asset.islandsSize);
    EXPECT_EQ(generator.initialForkRange, asset.initialForkRange);
    EXPECT_EQ(generator.forkLengthRange, asset.forkLengthRange);
    EXPECT_EQ(generator.allowSameAsPreviousDirection, asset.allowSameAsPreviousDirection);
    EXPECT_EQ(generator.distance, asset.distance);
    EXPECT_EQ(generator.mapSize, asset.mapSize);
    EXPECT_FLOAT_EQ(generator.noBuildingIslandProbability, 0.16f);
    // The grid is a list of 63 columns of 63 cells each, stored as plain ints and not as tile
    // values.
    ASSERT_EQ(generator.map.size(), 63u);
    for (const std::vector<int>& column : generator.map)
        EXPECT_EQ(column, std::vector<int>(63, static_cast<int>(TileData::Water)));
    // No island has been built at this point, so the working island is an empty grid.
    EXPECT_EQ(generator.island.width(), 0);
}

}  // namespace
