/*
 * Tests carving on the block grid without a running engine. A carve first compares mesh bounds
 * with the slab, then picks a range of blocks from the carve's rectangle, and then clips the
 * outline against each block in that range before the joined edge mesh is rebuilt. The outcome
 * tells where it ended: Rejected by the bounds, OutsideBlocks by the range, Refused for unusable
 * numbers, or Carved. Most checks compare areas in squared integer units, where one world unit is
 * 100000.
 */
#include "carving/CarvableGrid.h"

#include "CarvingTestUtil.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

using carving_test::CarveWith;
using carving_test::Circle;
using carving_test::GridArea;
using carving_test::MakeGrid;
using carving_test::NetArea;

constexpr double kBlockArea = 1e10;  // one unit block, in integer units²

// Shoelace area of the carver mesh's float points, in integer units².
double FloatPolygonArea(const CarverShape& shape) {
    double twice = 0;
    const auto& v = shape.mesh.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const engine::Vector3& a = v[i];
        const engine::Vector3& b = v[(i + 1) % v.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The points are in world units, so the area is scaled by 100000 squared. The absolute value
    // makes the winding direction irrelevant.
    return std::fabs(twice) * 0.5 * 1e10;
}

// Length of the closed outline. It serves as an error margin: moving the points by about one unit
// changes the area by roughly the length times that shift.
double PerimeterUnits(const CarvablePolygon& polygon) {
    double length = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const IntPoint& a = polygon[i];
        const IntPoint& b = polygon[(i + 1) % polygon.size()];
        length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    }
    return length;
}

// Compares the outline point by point, which is stricter than comparing areas: a square that
// starts at another corner fails too. The ASSERT guards polygons[0] and leaves only this helper,
// not the calling test.
void ExpectIntact(const CarvableGrid& grid, int column, int row) {
    const CarvableBlock& b = grid.block(column, row);
    ASSERT_EQ(b.polygons.size(), 1u) << column << "," << row;
    EXPECT_EQ(b.polygons[0], grid.BlockSquare(column, row)) << column << "," << row;
    EXPECT_EQ(b.subVertices.size(), 8u);
}

TEST(CarvableGridTest, NewAreaHasEightVerticesAndTwentyFourIndicesPerBlock) {
    // Ten blocks of 0.5 make a side of 5 and the depth is 2, so from the origin (1, 2, 3) the
    // bounds end at (6, 7, 5).
    const CarvableGrid grid = MakeGrid(10, 10, 0.5f, 2.0f, engine::Vector3{1, 2, 3});
    EXPECT_EQ(grid.edgeMesh().vertices.size(), 800u);
    EXPECT_EQ(grid.edgeMesh().texCoords.size(), 800u);
    EXPECT_EQ(grid.edgeMesh().normals.size(), 800u);
    EXPECT_EQ(grid.edgeMesh().triangles.size(), 2400u);
    for (const CarvableBlock& b : grid.blocks()) {
        EXPECT_EQ(b.subVertices.size(), 8u);
        EXPECT_EQ(b.subTriangles.size(), 24u);
    }
    // Block 1 is column 1 of row 0: its indices start after block 0's eight vertices and its
    // first vertex is its top-left corner.
    EXPECT_EQ(grid.edgeMesh().triangles[24], 8);
    // Vertices are relative to the area's origin: 0.5 here, not 1.5, although the slab starts at x
    // = 1.
    EXPECT_FLOAT_EQ(grid.edgeMesh().vertices[8].x, 0.5f);
    EXPECT_FLOAT_EQ(grid.edgeMesh().vertices[8].y, 0.5f);
    // Block (0, 1) sits after the whole first row.
    EXPECT_FLOAT_EQ(grid.edgeMesh().vertices[80].y, 1.0f);

    const engine::Bounds& bounds = grid.GetBounds();
    EXPECT_FLOAT_EQ(bounds.min().x, 1.0f);
    EXPECT_FLOAT_EQ(bounds.min().y, 2.0f);
    EXPECT_FLOAT_EQ(bounds.min().z, 3.0f);
    EXPECT_FLOAT_EQ(bounds.max().x, 6.0f);
    EXPECT_FLOAT_EQ(bounds.max().y, 7.0f);
    EXPECT_FLOAT_EQ(bounds.max().z, 5.0f);
}

TEST(CarvableGridTest, CircleInsideOneBlockLowersThatBlockByThePolygonArea) {
    CarvableGrid grid = MakeGrid(4, 4);
    // With diameter 0.6 the circle covers 1.2 to 1.8 and never meets a border of block (1, 1).
    const CarverShape circle = Circle(1.5f, 1.5f, 0.6f, 32);
    ASSERT_EQ(CarveWith(grid, circle, CarveType::Substract), CarveOutcome::Carved);

    const CarvableBlock& cut = grid.block(1, 1);
    EXPECT_EQ(cut.polygons.size(), 2u);  // the square and its hole
    const double removed = kBlockArea - NetArea(cut.polygons);
    // No border is crossed, so the hole keeps the circle's integer points and its area matches
    // exactly. The float area below can only match within the rounding margin.
    EXPECT_DOUBLE_EQ(removed, std::fabs(ClipperLib::Area(circle.vertices)));
    EXPECT_NEAR(removed, FloatPolygonArea(circle), PerimeterUnits(circle.vertices));
    // Two vertices for each of the square's 4 points and the hole's 32, which is 72.
    EXPECT_EQ(cut.subVertices.size(), 2u * (4u + 32u));

    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (c != 1 || r != 1) ExpectIntact(grid, c, r);
}

TEST(CarvableGridTest, CarvingFollowsTheAreasCurrentOrigin) {
    CarvableGrid grid = MakeGrid(4, 4, 1.0f, 1.0f, engine::Vector3{5, 5, 0});
    // The circle is given in world coordinates. Taking off the origin (5, 5) leaves (2.5, 1.5),
    // which is in block (2, 1).
    ASSERT_EQ(CarveWith(grid, Circle(7.5f, 6.5f, 0.5f), CarveType::Substract, engine::Vector2(5, 5)),
              CarveOutcome::Carved);
    EXPECT_LT(NetArea(grid.block(2, 1).polygons), kBlockArea);
    ExpectIntact(grid, 1, 1);
}

TEST(CarvableGridTest, CarveAcrossBlocksRemovesWhatOneDifferenceOverTheSlabRemoves) {
    CarvableGrid grid = MakeGrid(4, 4);
    const double before = GridArea(grid);
    // Spans x = 0.75 to 3.25 and y = 0.45 to 2.95, so it cuts across all four columns but only
    // rows 0 to 2.
    const CarverShape circle = Circle(2.0f, 1.7f, 2.5f, 40);
    ASSERT_EQ(CarveWith(grid, circle, CarveType::Substract), CarveOutcome::Carved);

    ClipperLib::Clipper clipper;
    // The reference result: the whole 4 by 4 slab as one square, cut once by the same integer
    // outline.
    clipper.AddPath(ClipperLib::Path{IntPoint(0, 400000), IntPoint(0, 0), IntPoint(400000, 0), IntPoint(400000, 400000)},
                    ClipperLib::ptSubject, true);
    clipper.AddPath(circle.vertices, ClipperLib::ptClip, true);
    ClipperLib::Paths whole;
    clipper.Execute(ClipperLib::ctDifference, whole, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    // Each block rounds a border crossing onto the integer grid, which moves the chords next
    // to it by under half a unit: some thousand units² per crossing against 5e10 removed.
    EXPECT_NEAR(before - GridArea(grid), 16 * kBlockArea - NetArea(whole), 1e5);
    // Row 3 lies above the circle's rectangle and is left alone.
    for (int c = 0; c < 4; ++c) ExpectIntact(grid, c, 3);
}

TEST(CarvableGridTest, CuttingThenFillingTheSameShapeRestoresTheExactArea) {
    CarvableGrid grid = MakeGrid(4, 4);
    const double before = GridArea(grid);
    // Centred on the corner shared by four blocks, so each of them loses a part and the fill has
    // to work across the borders.
    const CarverShape circle = Circle(2.0f, 2.0f, 1.3f, 24);
    CarveWith(grid, circle, CarveType::Substract);
    EXPECT_LT(GridArea(grid), before);
    CarveWith(grid, circle, CarveType::Add);
    // An exact comparison on purpose: cutting and filling must round the border crossings alike,
    // or slivers would remain.
    EXPECT_EQ(GridArea(grid), before);
    for (const CarvableBlock& b : grid.blocks()) EXPECT_EQ(NetArea(b.polygons), kBlockArea);
}

TEST(CarvableGridTest, AddNeverGrowsABlockBeyondItsSquare) {
    CarvableGrid grid = MakeGrid(3, 3);
    CarveWith(grid, Circle(1.5f, 1.5f, 0.4f), CarveType::Substract);
    // Add over intact material changes nothing; over the hole it restores exactly the square.
    CarveWith(grid, Circle(1.5f, 1.5f, 2.8f, 48), CarveType::Add);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const CarvableBlock& b = grid.block(c, r);
            ASSERT_EQ(b.polygons.size(), 1u);
            EXPECT_EQ(NetArea(b.polygons), kBlockArea);
            // Four points mean that the filled block has no leftover points along its edges, which
            // would add needless walls.
            EXPECT_EQ(b.polygons[0].size(), 4u);
            for (const IntPoint& p : b.polygons[0]) {
                EXPECT_GE(p.X, c * 100000);
                EXPECT_LE(p.X, (c + 1) * 100000);
                EXPECT_GE(p.Y, r * 100000);
                EXPECT_LE(p.Y, (r + 1) * 100000);
            }
        }
    }
}

TEST(CarvableGridTest, OutlineCoveringABlockLeavesItWithNoOutlineAndNoWalls) {
    CarvableGrid grid = MakeGrid(3, 3);
    // Exactly the square of block (1, 1), so the difference leaves nothing at all.
    const CarvablePolygon square{IntPoint(100000, 200000), IntPoint(100000, 100000), IntPoint(200000, 100000),
                                 IntPoint(200000, 200000)};
    // The upper point 2 falls into column and row 2, so the neighbours on that side are processed
    // as well and clipped against a square that only touches them.
    const CarveBounds bounds{engine::Vector2(1, 1), engine::Vector2(2, 2)};
    const engine::Bounds meshBounds = engine::Bounds::FromMinMax(engine::Vector3{1, 1, 0}, engine::Vector3{2, 2, 0});
    ASSERT_EQ(grid.ExecuteCarve(bounds, meshBounds, square, CarveType::Substract, engine::Vector2(0, 0)),
              CarveOutcome::Carved);
    EXPECT_TRUE(grid.block(1, 1).polygons.empty());
    EXPECT_TRUE(grid.block(1, 1).subVertices.empty());
    // Eight of the nine blocks still have their 8 vertices; the empty one adds none.
    EXPECT_EQ(grid.edgeMesh().vertices.size(), 8u * 8u);
    // Neighbours that only touch the square keep their material.
    EXPECT_EQ(NetArea(grid.block(2, 2).polygons), kBlockArea);
    EXPECT_EQ(NetArea(grid.block(2, 1).polygons), kBlockArea);
}

TEST(CarvableGridTest, MeshBoundsDecideWhichAreasACarveReaches) {
    const CarverShape circle = Circle(1.5f, 1.5f, 0.5f);  // flat at z = 0
    struct Case {
        engine::Vector3 origin;
        CarveOutcome outcome;
    };
    const Case cases[] = {
        {engine::Vector3{0, 0, 0}, CarveOutcome::Carved},       // front face at z = 0: touching counts
        {engine::Vector3{0, 0, -1}, CarveOutcome::Carved},      // back face at z = 0
        {engine::Vector3{0, 0, 0.5f}, CarveOutcome::Rejected},  // slab starts behind the mesh
        {engine::Vector3{5, 0, 0}, CarveOutcome::Rejected},     // beside it
    };
    for (const Case& c : cases) {
        // The circle stays in place while the slab's origin moves, so the bounds test alone
        // separates the cases.
        CarvableGrid grid = MakeGrid(3, 3, 1.0f, 1.0f, c.origin);
        EXPECT_EQ(CarveWith(grid, circle, CarveType::Substract, engine::Vector2(c.origin.x, c.origin.y)), c.outcome)
            << c.origin.x << "," << c.origin.z;
        if (c.outcome == CarveOutcome::Rejected) {
            // A rejected carve must leave every block whole.
            EXPECT_EQ(GridArea(grid), 9 * kBlockArea);
        }
    }
}

TEST(CarvableGridTest, BlockRangeTruncatesTowardZeroAndEndsOutsideTheGrid) {
    // Wide enough to overlap the slab in every case, so the outcome depends on the block range
    // alone.
    const engine::Bounds meshBounds = engine::Bounds::FromMinMax(engine::Vector3{-10, -10, 0}, engine::Vector3{10, 10, 0});
    struct Case {
        CarveBounds bounds;
        CarveOutcome outcome;
    };
    // The grid has columns and rows 0 to 2. A start of 3.0 is past the end, and an end of -1.0 is
    // before the beginning. The range -0.9 to -0.1 truncates to 0 and runs, where rounding down
    // would give -1 and end it. The 1e30 row does not fit an integer, yet has to cover the whole
    // grid.
    const Case cases[] = {
        {{engine::Vector2(3.0f, 0.5f), engine::Vector2(4, 1)}, CarveOutcome::OutsideBlocks},    // c0 = 3 > 2
        {{engine::Vector2(0.5f, 3.0f), engine::Vector2(1, 4)}, CarveOutcome::OutsideBlocks},    // r0 = 3 > 2
        {{engine::Vector2(-3, 0.5f), engine::Vector2(-1.0f, 1)}, CarveOutcome::OutsideBlocks},  // c1 = -1
        {{engine::Vector2(0.5f, -3), engine::Vector2(1, -1.0f)}, CarveOutcome::OutsideBlocks},  // r1 = -1
        // Just left of the grid truncates to column 0 and still runs.
        {{engine::Vector2(-0.9f, 0.5f), engine::Vector2(-0.1f, 1)}, CarveOutcome::Carved},
        {{engine::Vector2(-1e30f, -1e30f), engine::Vector2(1e30f, 1e30f)}, CarveOutcome::Carved},
    };
    for (const Case& c : cases) {
        CarvableGrid grid = MakeGrid(3, 3);
        // The outline is empty, so Carved says only that the range met some blocks, not that
        // material was removed.
        EXPECT_EQ(grid.ExecuteCarve(c.bounds, meshBounds, CarvablePolygon{}, CarveType::Substract, engine::Vector2()),
                  c.outcome)
            << c.bounds.lowerPoint.x << "," << c.bounds.lowerPoint.y;
        EXPECT_EQ(GridArea(grid), 9 * kBlockArea);
    }
}

TEST(CarvableGridTest, DegenerateOutlinesStillRebuildButChangeNothing) {
    const CarvablePolygon outlines[] = {
        {},
        {IntPoint(150000, 150000), IntPoint(160000, 160000)},
        {IntPoint(110000, 110000), IntPoint(150000, 150000), IntPoint(190000, 190000)},  // collinear
        {IntPoint(150000, 150000), IntPoint(150000, 150000), IntPoint(150000, 150000)},
    };
    // Runs from 1.1 to 1.9, so only block (1, 1) is processed.
    const CarveBounds bounds{engine::Vector2(1.1f, 1.1f), engine::Vector2(1.9f, 1.9f)};
    const engine::Bounds meshBounds = engine::Bounds::FromMinMax(engine::Vector3{1, 1, 0}, engine::Vector3{2, 2, 0});
    for (const CarvablePolygon& outline : outlines) {
        for (CarveType type : {CarveType::Substract, CarveType::Add}) {
            CarvableGrid grid = MakeGrid(3, 3);
            // An outline without area is no error: the carve runs its full course for both types,
            // and the mesh comes back with 9 * 8 = 72 vertices.
            EXPECT_EQ(grid.ExecuteCarve(bounds, meshBounds, outline, type, engine::Vector2()), CarveOutcome::Carved);
            EXPECT_EQ(GridArea(grid), 9 * kBlockArea);
            EXPECT_EQ(grid.edgeMesh().vertices.size(), 72u);
        }
    }
}

TEST(CarvableGridTest, OutOfRangeInputIsRefusedWithALogLine) {
    const CarverShape circle = Circle(1.5f, 1.5f, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        CarvableGrid grid = MakeGrid(3, 3);
        CarvablePolygon far = circle.vertices;
        // A single point one unit past the limit is enough to refuse the whole outline, and the
        // grid stays as it was.
        far[3] = IntPoint(kClipperRange + 1, 0);
        // Each block opens its own capture, so the count of one error belongs to that carve alone.
        engine::LogCapture log;
        EXPECT_EQ(grid.ExecuteCarve(circle.Bounds(), circle.mesh.Bounds(), far, CarveType::Substract, engine::Vector2()),
                  CarveOutcome::Refused);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(GridArea(grid), 9 * kBlockArea);
    }
    {
        // In range as a world point, beyond it once moved by the area's origin.
        CarvableGrid grid = MakeGrid(3, 3, 1.0f, 1.0f, engine::Vector3{-4e13f, 0, 0});
        CarvablePolygon near = circle.vertices;
        // The origin of -4e13 world units is -4e18 integer units. Subtracting it adds 4e18 to a
        // point that was one unit inside the limit, so the range has to be checked after the move.
        near[0] = IntPoint(kClipperRange - 1, 0);
        engine::LogCapture log;
        // The rectangle sits at the area's origin and the mesh bounds below are very wide, so
        // neither earlier test ends the carve before the outline is looked at.
        const CarveBounds bounds{engine::Vector2(-4e13f, 0), engine::Vector2(-4e13f, 1)};
        const engine::Bounds meshBounds = engine::Bounds::FromMinMax(engine::Vector3{-1e14f, -1, 0}, engine::Vector3{1e14f, 1, 0});
        EXPECT_EQ(grid.ExecuteCarve(bounds, meshBounds, near, CarveType::Substract, engine::Vector2(-4e13f, 0)),
                  CarveOutcome::Refused);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    {
        CarvableGrid grid = MakeGrid(3, 3);
        engine::LogCapture log;
        // Only the rectangle holds a NaN; the mesh bounds and the outline are valid. Every ordered
        // comparison with NaN is false, so a plain range test could let it pass.
        const CarveBounds bounds{engine::Vector2(nan, 1), engine::Vector2(2, 2)};
        EXPECT_EQ(grid.ExecuteCarve(bounds, circle.mesh.Bounds(), circle.vertices, CarveType::Substract,
                                    engine::Vector2()),
                  CarveOutcome::Refused);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST(CarvableGridTest, AreaWithoutBlocksHasNoWallsAndEndsEveryCarveAtTheRange) {
    // With no columns the last column index is -1, so even a start at column 0 is past the end.
    CarvableGrid grid = MakeGrid(0, 3);
    EXPECT_TRUE(grid.blocks().empty());
    EXPECT_TRUE(grid.edgeMesh().vertices.empty());
    const CarverShape circle = Circle(0, 0, 0.5f);
    EXPECT_EQ(CarveWith(grid, circle, CarveType::Substract), CarveOutcome::OutsideBlocks);
}

TEST(CarvableGridTest, SelfCrossingOutlineIsFilledByTheNonZeroRule) {
    CarvableGrid grid = MakeGrid(1, 1);
    // A bow tie: two triangles meeting at the block's centre.
    const CarvablePolygon bowTie{IntPoint(20000, 20000), IntPoint(80000, 80000), IntPoint(80000, 20000),
                                 IntPoint(20000, 80000)};
    const CarveBounds bounds{engine::Vector2(0.2f, 0.2f), engine::Vector2(0.8f, 0.8f)};
    grid.ExecuteCarve(bounds, engine::Bounds::FromMinMax(engine::Vector3{0.2f, 0.2f, 0}, engine::Vector3{0.8f, 0.8f, 0}), bowTie, CarveType::Substract,
                      engine::Vector2());
    // Each triangle has a base of 0.6 and a height of 0.3, so 0.09 square units. Together they
    // remove 0.18 of the block, and 8.2e9 of the 1e10 units² remain.
    EXPECT_EQ(NetArea(grid.block(0, 0).polygons), kBlockArea - 2 * (0.6e5 * 0.3e5 / 2));
}

}  // namespace
}  // namespace game
