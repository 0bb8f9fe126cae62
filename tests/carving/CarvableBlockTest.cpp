/*
 * Checks how one block turns its integer outlines into wall geometry. Every outline point becomes
 * a front and a back vertex, and every edge becomes a wall of two triangles, so a rebuild gives 2
 * vertices and 6 indices per point. The index checks make sure that each outline closes on itself.
 */
#include "carving/CarvableBlock.h"

#include "carving/PointBounds.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CarvableBlockTest, NewBlockIsEmpty) {
    const CarvableBlock block;
    EXPECT_TRUE(block.polygons.empty());
    EXPECT_TRUE(block.subVertices.empty());
    EXPECT_TRUE(block.subTriangles.empty());
}

TEST(CarvableBlockTest, SquareGivesEightVerticesOfWallsAlongZ) {
    CarvableBlock block;
    // 100000 integer units are one world unit, so this is a unit square; the second argument is
    // the depth, and becomes the z of the odd, back vertices.
    block.UpdateSubEdgeMesh(
        {{IntPoint(0, 100000), IntPoint(0, 0), IntPoint(100000, 0), IntPoint(100000, 100000)}}, 2.5f);
    ASSERT_EQ(block.subVertices.size(), 8u);
    ASSERT_EQ(block.subTexCoords.size(), 8u);
    ASSERT_EQ(block.subNormals.size(), 8u);
    ASSERT_EQ(block.subTriangles.size(), 24u);

    EXPECT_FLOAT_EQ(block.subVertices[0].y, 1.0f);
    EXPECT_EQ(block.subVertices[0].z, 0.0f);
    EXPECT_FLOAT_EQ(block.subVertices[1].y, 1.0f);
    EXPECT_EQ(block.subVertices[1].z, 2.5f);
    EXPECT_FLOAT_EQ(block.subVertices[4].x, 1.0f);
    EXPECT_EQ(block.subTexCoords[0].y, 0.0f);
    EXPECT_FLOAT_EQ(block.subTexCoords[1].y, 0.1f);
    for (const engine::Vector3& n : block.subNormals) EXPECT_TRUE(Identical(n, engine::Vector3{0, 1, 0}));

    // For a point i followed by j, a wall is 2i, 2j, 2i+1 and 2j, 2j+1, 2i+1. The last wall runs
    // from point 3 back to point 0, giving 6, 0, 7 and 0, 1, 7.
    const std::vector<std::int32_t> expected = {0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3,
                                                4, 6, 5, 6, 7, 5, 6, 0, 7, 0, 1, 7};
    EXPECT_EQ(block.subTriangles, expected);
}

TEST(CarvableBlockTest, EachOutlineClosesOnItsOwnFirstVertex) {
    CarvableBlock block;
    block.UpdateSubEdgeMesh({{IntPoint(0, 0), IntPoint(1, 0), IntPoint(1, 1)},
                             {IntPoint(5, 5), IntPoint(6, 5), IntPoint(6, 6), IntPoint(5, 6)}},
                            1.0f);
    // 3 + 4 points give 7 walls: 14 vertices and 42 indices.
    ASSERT_EQ(block.subVertices.size(), 14u);
    ASSERT_EQ(block.subTriangles.size(), 42u);
    // Last point of the first outline wraps to vertex 0; the second outline starts at 6.
    EXPECT_EQ(block.subTriangles[12], 4);
    EXPECT_EQ(block.subTriangles[13], 0);
    EXPECT_EQ(block.subTriangles[18], 6);
    EXPECT_EQ(block.subTriangles[19], 8);
    // Index 36 = 6 * 6 opens the last wall. It leaves the final point at vertex 12 and returns to
    // 6, not to 0.
    EXPECT_EQ(block.subTriangles[36], 12);
    EXPECT_EQ(block.subTriangles[37], 6);

    // Rebuilding replaces the earlier geometry instead of adding to it, so no outlines means
    // nothing is left.
    block.UpdateSubEdgeMesh({}, 1.0f);
    EXPECT_TRUE(block.polygons.empty());
    EXPECT_TRUE(block.subVertices.empty());
    EXPECT_TRUE(block.subTriangles.empty());
}

}  // namespace
}  // namespace game
