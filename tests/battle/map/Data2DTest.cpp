/*
 * Checks the tile grid's pivot, bounds, copying, cropping and storage, then the map that composes
 * islands and overrides into such a grid. Rows turns a grid into one string per y with one
 * character per x, so a space is water, '.' land, 'T' a tower and '#' a blocking cell. The
 * composition test fills the island and entity lists first and then calls RefreshMap, which lays
 * the cells from those lists.
 */
#include "battle/map/Data2D.h"
#include "battle/map/Map.h"

#include "battle/map/MapTestUtil.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

using engine::Vector2Int;
using game::Data2D;
using game::TileData;

using maptest::Rows;

TEST(Data2DTest, PivotIsTheCentreRoundedDown) {
    struct Case {
        int width, height;
        Vector2Int pivot;
    };
    // Integer division gives the pivot: 5 x 4 yields (5 / 2, 4 / 2) = (2, 2), and a 1 x 1 grid has
    // its pivot on its one cell.
    for (Case c : {Case{5, 4, {2, 2}}, Case{4, 5, {2, 2}}, Case{3, 3, {1, 1}}, Case{1, 1, {0, 0}}}) {
        Data2D grid(c.width, c.height);
        EXPECT_EQ(grid.pivot, c.pivot) << c.width << " x " << c.height;
        EXPECT_EQ(grid.Get(0, 0), TileData::Water);
    }
}

TEST(Data2DTest, WritesOutsideTheGridAreDroppedAndReadsGiveWater) {
    Data2D grid(3, 2);
    // One write past each of three sides: x = -1, x = width and y = height. The valid write on (2,
    // 1) shows that the dropped ones did not land in a neighbouring cell.
    grid.Set(-1, 0, TileData::Ground);
    grid.Set(3, 0, TileData::Ground);
    grid.Set(0, 2, TileData::Ground);
    grid.Set({2, 1}, TileData::Tower);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"   ", "  T"}));
    EXPECT_EQ(grid.Get(5, 5), TileData::Water);
}

TEST(Data2DTest, AreaEmptyStaysOffTheOutermostRing) {
    Data2D grid(6, 6);
    // On a 6 x 6 grid the usable cells run from 1 to 4 on both axes, so a 4 x 4 area from (1, 1)
    // just fits.
    EXPECT_TRUE(grid.IsAreaEmpty(1, 1, 4, 4));
    EXPECT_FALSE(grid.IsAreaEmpty(0, 1, 2, 2)) << "column 0 is water but on the ring";
    EXPECT_FALSE(grid.IsAreaEmpty(1, 3, 2, 3)) << "row height - 1 is on the ring";
    // The start column plus the width would overflow an int here, so the check has to compare
    // without forming that sum.
    EXPECT_FALSE(grid.IsAreaEmpty(std::numeric_limits<int>::max() - 1, 1, 4, 4)) << "no sum past the side";
    grid.Set(4, 4, TileData::Ground);
    EXPECT_FALSE(grid.IsAreaEmpty(1, 1, 4, 4));
    EXPECT_TRUE(grid.IsAreaEmpty(1, 1, 3, 3));
    EXPECT_FALSE(grid.IsPositionInBoundsAndEmpty(4, 4, 0));
    // The last argument is a margin: with 1, the columns 1 to 4 of 6 count as inside, so x = 5
    // fails and x = 4 passes.
    EXPECT_FALSE(grid.IsPositionInBounds(5, 2, 1));
    EXPECT_TRUE(grid.IsPositionInBounds(4, 2, 1));
}

TEST(Data2DTest, CopiesWriteWaterTooAndCanPlaceByPivot) {
    Data2D land(5, 5);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) land.Set(x, y, TileData::Ground);
    Data2D stamp(3, 2);  // pivot (1, 1)
    stamp.Set(1, 1, TileData::Tower);

    Data2D copied = land;
    // The position is where the stamp's cell (0, 0) goes, so its tower at (1, 1) lands on (2, 3).
    // The stamp's water overwrites land, which cuts the hole around the tower.
    copied.CopyFrom(stamp, {1, 2});
    EXPECT_EQ(Rows(copied), (std::vector<std::string>{".....", ".....", ".   .", ". T .", "....."}));

    Data2D byPivot = land;
    // Pivot (1, 1) on (4, 0) puts the stamp's origin at (3, -1). Its row 1 lands on row 0, where
    // columns 3 and 4 take water and the tower.
    byPivot.CopyFromOtherPivot(stamp, {4, 0});  // the stamp's pivot on (4, 0): most of it falls off
    EXPECT_EQ(Rows(byPivot), (std::vector<std::string>{"... T", ".....", ".....", ".....", "....."}))
        << "the stamp's row 0 lands above the grid and its column 2 past it";
}

TEST(Data2DTest, BoundsStartAtThePivotAndCropsMoveIt) {
    Data2D water(4, 4);
    // Bounds grow outward from the pivot, so a grid without land still has a valid one-cell box
    // and cropping it leaves 1 x 1 instead of an empty grid.
    auto [min, max] = water.GetBounds();
    EXPECT_EQ(min, water.pivot);
    EXPECT_EQ(max, water.pivot);
    water.CropEmpty(0);
    EXPECT_EQ(water.size(), Vector2Int(1, 1));
    EXPECT_EQ(water.pivot, Vector2Int(0, 0));

    Data2D grid(7, 7);  // pivot (3, 3)
    for (int x = 2; x <= 5; ++x)
        for (int y = 3; y <= 4; ++y) grid.Set(x, y, TileData::Ground);
    // Land spans (2, 3) to (5, 4), so the crop is 4 x 2 and the pivot moves by the crop's origin:
    // (3, 3) - (2, 3) = (1, 0).
    grid.CropEmpty(0);
    EXPECT_EQ(grid.size(), Vector2Int(4, 2));
    EXPECT_EQ(grid.pivot, Vector2Int(1, 0));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"....", "...."}));

    Data2D far(7, 7);  // land away from the pivot still keeps the pivot inside the crop
    far.Set(6, 6, TileData::Ground);
    // The box runs from the pivot (3, 3) to the land at (6, 6), which is 4 cells per side with the
    // pivot in its first cell.
    far.CropEmpty(0);
    EXPECT_EQ(far.size(), Vector2Int(4, 4));
    EXPECT_EQ(far.pivot, Vector2Int(0, 0));
}

TEST(Data2DTest, StoredGridIsColumnByColumn) {
    Data2D grid(3, 2);
    grid.Set(1, 0, TileData::Tower);
    grid.Set(2, 1, TileData::Ground);
    grid.Serialize();
    EXPECT_EQ(grid.serializedSize, Vector2Int(3, 2));
    // With height 2, cell (1, 0) is element 1 * 2 + 0 = 2 and cell (2, 1) is element 2 * 2 + 1 =
    // 5. A tower is stored as 10 and ground as 2.
    EXPECT_EQ(grid.serializedData, (std::vector<std::uint8_t>{0, 0, 10, 0, 0, 2}));
    EXPECT_EQ(grid.serializedData[1 * 2 + 0], 10) << "element x * height + y is the cell [x, y]";

    Data2D restored;
    restored.serializedSize = grid.serializedSize;
    restored.serializedData = grid.serializedData;
    restored.Deserialize();
    EXPECT_EQ(Rows(restored), Rows(grid));
}

TEST(MapTest, CompositionLaysIslandsThenOverridesInOrder) {
    game::Map map(7, 5);
    game::Island left(3, 3);  // a tower ringed by land
    game::Island right(3, 3);
    map.AddIsland(left);  // its pivot on the map's pivot (3, 2)
    // Unlike AddIsland, the position given here is the island's corner and not its pivot. The two
    // rectangles share column 4, which is land in both.
    map.ConnectIsland(right, {4, 1});
    ASSERT_EQ(map.islands->size(), 2u);
    EXPECT_EQ((*map.islands)[0].position, Vector2Int(2, 1));
    EXPECT_EQ((*map.islands)[1].position, Vector2Int(4, 1));

    map.entities->push_back({{3, 0}, TileData::Collider});  // over water
    map.entities->push_back({{2, 2}, TileData::Collider});  // over land
    map.entities->push_back({{2, 2}, TileData::Tower});     // the later override wins
    map.entities->push_back({{9, 9}, TileData::Ground});    // off the map: dropped
    map.RefreshMap();
    EXPECT_EQ(Rows(map), (std::vector<std::string>{"   #   ", "  .....", "  TT.T.", "  .....", "       "}));

    // The box is (2, 0) to (6, 3), as the blocking cell on row 0 counts too. Islands and overrides
    // shift by the same (2, 0) as the pivot, otherwise the next RefreshMap would lay them in the
    // wrong cells.
    map.CropEmpty(0);
    EXPECT_EQ(map.size(), Vector2Int(5, 4));
    EXPECT_EQ(map.pivot, Vector2Int(1, 2));
    EXPECT_EQ((*map.islands)[0].position, Vector2Int(0, 1));
    EXPECT_EQ((*map.islands)[1].position, Vector2Int(2, 1));
    EXPECT_EQ((*map.entities)[0].position, Vector2Int(1, 0));
    map.RefreshMap();
    EXPECT_EQ(Rows(map), (std::vector<std::string>{" #   ", ".....", "TT.T.", "....."}));
}

TEST(MapTest, CellsStandInTheWorldWithYTowardMinusZ) {
    struct Case {
        Vector2Int cell;
        int width, height;
        float scale;
        engine::Vector3 world;
    };
    const Case cases[] = {
        {{31, 31}, 63, 63, 3, {0, 0, 0}}, {{0, 0}, 63, 63, 3, {-93, 0, 93}}, {{62, 62}, 63, 63, 3, {93, 0, -93}},
        {{0, 0}, 4, 6, 2, {-4, 0, 6}},  // div rounds down: 4 div 2 = 2, 6 div 2 = 3
        {{3, 5}, 4, 6, 2, {2, 0, -4}},
    };
    for (const Case& c : cases) {
        // x is (cell.x - width div 2) * scale and z is (height div 2 - cell.y) * scale. For cell
        // (3, 5) of a 4 x 6 map at scale 2 that is (3 - 2) * 2 = 2 and (3 - 5) * 2 = -4.
        const engine::Vector3 world = game::MapCellToWorld(c.cell, c.width, c.height, c.scale);
        EXPECT_FLOAT_EQ(world.x, c.world.x);
        EXPECT_FLOAT_EQ(world.y, c.world.y);
        EXPECT_FLOAT_EQ(world.z, c.world.z);
    }
}

}  // namespace
