/*
 * Tests the cutter on raw vertex and index lists, with planes given in the mesh's own space. With
 * the flag true, ClipLocal returns just the section where the plane crosses the triangles; with
 * false it returns the triangle edges on the negative side as well, cut off at the plane. Results
 * are index pairs into a list of merged points, so the counts below depend on shared edges and
 * points being found again. The Edge type behind that merging is tested on its own near the end.
 */
#include "carving/slicing/SliceCutter.h"

#include "carving/PointBounds.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace game::SliceCutting {
namespace {

// Unit cube [0, 1]³, two triangles per face.
struct Cube {
    // Corners 0 to 3 form the bottom at z = 0, and corner i + 4 lies straight above corner i.
    std::vector<engine::Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::vector<std::int32_t> triangles{0, 2, 1, 0, 3, 2,  4, 5, 6, 4, 6, 7,  0, 1, 5, 0, 5, 4,
                                        1, 2, 6, 1, 6, 5,  2, 3, 7, 2, 7, 6,  3, 0, 4, 3, 4, 7};
};

// The normal points up, so whatever lies below height z is on the negative side, the side that is
// kept.
engine::Plane ZPlane(float z) { return engine::Plane(engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, z}); }

TEST(SliceCutterTest, CubeCutAtMidHeightGivesOneClosedLoop) {
    const Cube cube;
    SliceCutter cutter(cube.vertices, cube.triangles);
    const LineMesh& lines = cutter.ClipLocal(ZPlane(0.5f), true);

    ASSERT_EQ(lines.lineIndices.size() % 2, 0u);
    const std::size_t edgeCount = lines.lineIndices.size() / 2;
    // The plane crosses the four side faces, each made of two triangles, which gives 8 segments.
    // Their ends are 4 points on the upright edges and 4 on the face diagonals.
    EXPECT_EQ(edgeCount, 8u);
    EXPECT_EQ(lines.vertices.size(), edgeCount);
    for (const engine::Vector3& v : lines.vertices) EXPECT_NEAR(v.z, 0.5f, 1e-6f);

    // Neighbours of each cut point, entered from both ends of a segment. In a closed loop without
    // branches, each point has exactly two.
    std::map<std::int32_t, std::vector<std::int32_t>> links;
    for (std::size_t e = 0; e < edgeCount; ++e) {
        links[lines.lineIndices[2 * e]].push_back(lines.lineIndices[2 * e + 1]);
        links[lines.lineIndices[2 * e + 1]].push_back(lines.lineIndices[2 * e]);
    }
    for (const auto& [vertex, neighbours] : links) EXPECT_EQ(neighbours.size(), 2u) << vertex;
    // Walking the loop from vertex 0 visits every point once and comes back.
    std::set<std::int32_t> seen{0};
    std::int32_t previous = 0;
    std::int32_t current = links[0][0];
    // The walk stops on coming back to 0 or on meeting a point twice, so a wrongly linked result
    // can't keep it running forever.
    while (current != 0 && seen.insert(current).second) {
        const auto& n = links[current];
        // Take the neighbour we didn't just come from; otherwise the walk would turn back.
        const std::int32_t next = n[0] == previous ? n[1] : n[0];
        previous = current;
        current = next;
    }
    EXPECT_EQ(current, 0);
    // Two separate loops would also bring the walk back to 0, but with fewer points seen than the
    // mesh has.
    EXPECT_EQ(seen.size(), lines.vertices.size());
}

TEST(SliceCutterTest, PlaneMissingTheMesh) {
    const Cube cube;
    SliceCutter cutter(cube.vertices, cube.triangles);
    EXPECT_TRUE(cutter.ClipLocal(ZPlane(2.0f), true).lineIndices.empty());
    // Mesh wholly on the negative side: its wireframe, shared edges once (12 sides, 6 diagonals).
    const LineMesh& wire = cutter.ClipLocal(ZPlane(2.0f), false);
    // 12 triangles have 36 sides, and each is shared by two triangles, which leaves 18 edges of
    // two indices.
    EXPECT_EQ(wire.lineIndices.size(), 2u * 18u);
    EXPECT_EQ(wire.vertices.size(), 8u);
    EXPECT_TRUE(cutter.ClipLocal(ZPlane(-1.0f), false).lineIndices.empty());
    EXPECT_TRUE(cutter.ClipLocal(ZPlane(-1.0f), false).vertices.empty());
}

TEST(SliceCutterTest, FullModeKeepsOnlyTheNegativeSideOfEachCase) {
    // For each side pattern (bit i set: corner i above the plane z = 0) the number of edges
    // added, the cut edge included.
    const std::size_t expectedEdges[8] = {3, 4, 4, 3, 4, 3, 3, 0};
    for (int bits = 0; bits < 8; ++bits) {
        // For example, bits = 5 is binary 101 and puts corners 0 and 2 above the plane, corner 1
        // below.
        const auto z = [&](int corner) { return (bits >> corner) & 1 ? 1.0f : -1.0f; };
        const std::vector<engine::Vector3> v{{0, 0, z(0)}, {1, 0, z(1)}, {0, 1, z(2)}};
        const std::vector<std::int32_t> t{0, 1, 2};
        SliceCutter cutter(v, t);
        const LineMesh& full = cutter.ClipLocal(ZPlane(0.0f), false);
        EXPECT_EQ(full.lineIndices.size(), 2 * expectedEdges[bits]) << bits;
        for (const engine::Vector3& p : full.vertices) EXPECT_LE(p.z, 1e-6f) << bits;

        const LineMesh& cut = cutter.ClipLocal(ZPlane(0.0f), true);
        const std::size_t cutEdges = bits == 0 || bits == 7 ? 0u : 1u;
        ASSERT_EQ(cut.lineIndices.size(), 2 * cutEdges) << bits;
        for (const engine::Vector3& p : cut.vertices) EXPECT_NEAR(p.z, 0.0f, 1e-6f) << bits;
    }
}

TEST(SliceCutterTest, SharedCrossingEdgeGivesOneCutPoint) {
    const std::vector<engine::Vector3> v{{0, 0, -1}, {1, 0, 1}, {0, 1, 1}, {1, 1, -1}};
    const std::vector<std::int32_t> t{0, 1, 2, 2, 1, 3};  // share the edge 1-2, which lies above
    SliceCutter cutter(v, t);
    // Each triangle is cut on its own two crossing edges, so the two segments have no point in
    // common: 2 × 2 indices and 4 points.
    const LineMesh& lines = cutter.ClipLocal(ZPlane(0.0f), true);
    EXPECT_EQ(lines.lineIndices.size(), 4u);
    EXPECT_EQ(lines.vertices.size(), 4u);

    // Share the edge 0-1, which crosses the plane: its cut point is listed once.
    const std::vector<std::int32_t> crossing{0, 1, 2, 0, 3, 1};
    SliceCutter shared(v, crossing);
    const LineMesh& joined = shared.ClipLocal(ZPlane(0.0f), true);
    EXPECT_EQ(joined.lineIndices.size(), 4u);
    EXPECT_EQ(joined.vertices.size(), 3u);
}

TEST(SliceCutterTest, CornerOnThePlaneCountsAsNegative) {
    const std::vector<engine::Vector3> v{{0, 0, 0}, {1, 0, 1}, {0, 1, 1}};
    SliceCutter cutter(v, std::vector<std::int32_t>{0, 1, 2});
    // The two other corners are above, so a cut appears only if the corner at z = 0 counts as
    // below. Both crossing points then fall on that corner, and the segment has no length.
    const LineMesh& lines = cutter.ClipLocal(ZPlane(0.0f), true);
    ASSERT_EQ(lines.lineIndices.size(), 2u);
    for (std::int32_t i : lines.lineIndices) {
        const engine::Vector3 p = lines.vertices[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.magnitude(), 0.0f, 1e-6f);
    }
}

TEST(SliceCutterTest, EdgesAreNormalisedAndCompareWithinTolerance) {
    const engine::Vector3 a{1, 2, 3};
    const engine::Vector3 b{1, 2, 2};
    EXPECT_TRUE(Edge(a, b) == Edge(b, a));
    // The ends are stored in a fixed order whatever the argument order: here b, with the smaller
    // z, comes first. Equality and hash rely on it.
    EXPECT_TRUE(game::Identical(Edge(a, b).P0, b));
    EXPECT_EQ(EdgeHash{}(Edge(a, b)), EdgeHash{}(Edge(b, a)));
    EXPECT_TRUE(Edge(a, b) == Edge(engine::Vector3{1, 2, 3.000001f}, b));
    EXPECT_FALSE(Edge(a, b) == Edge(engine::Vector3{1, 2, 3.001f}, b));
    const Edge point(a, a);
    EXPECT_TRUE(game::Identical(point.P0, point.P1));

    const Edge e(engine::Vector3{0, 0, 0}, engine::Vector3{2, 0, 0});
    // The point is 5 units off the line and still passes: only its position along the edge counts,
    // not its distance from it.
    EXPECT_TRUE(e.IsOnEdge(engine::Vector3{1, 5, 0}));
    EXPECT_FALSE(e.IsOnEdge(engine::Vector3{3, 0, 0}));
    EXPECT_TRUE(point.IsOnEdge(a));

    // Clip keeps the part below the plane whichever end is above.
    engine::Vector3 mid;
    // The plane is met a quarter of the way up, from z = -1 towards 3. Clip returns the lower part
    // and hands the crossing point back in mid.
    const Edge clipped = Edge(engine::Vector3{0, 0, -1}, engine::Vector3{0, 0, 3}).Clip(ZPlane(0.0f), mid);
    EXPECT_NEAR(mid.z, 0.0f, 1e-6f);
    EXPECT_NEAR(clipped.P0.z, -1.0f, 1e-6f);
    EXPECT_NEAR(clipped.P1.z, 0.0f, 1e-6f);
    const Edge parallel = Edge(engine::Vector3{0, 0, -1}, engine::Vector3{1, 0, -1}).Clip(ZPlane(0.0f), mid);
    EXPECT_TRUE(game::Identical(mid, engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(parallel == Edge(engine::Vector3{0, 0, -1}, engine::Vector3{1, 0, -1}));
}

TEST(SliceCutterTest, CutterWithoutAMeshGivesEmptyLines) {
    SliceCutter none;
    EXPECT_FALSE(none.hasSource());
    EXPECT_TRUE(none.ClipLocal(ZPlane(0.0f), false).lineIndices.empty());

    // The capture has to exist before the cutter, because the warning comes from the constructor.
    engine::LogCapture log;
    const std::vector<engine::Vector3> v{{0, 0, -1}, {1, 0, 1}, {0, 1, 1}};
    // The second triangle uses index 9 and the third -1, both outside the three vertices. They are
    // dropped with one warning between them, and the first triangle stays.
    SliceCutter bad(v, std::vector<std::int32_t>{0, 1, 2, 0, 1, 9, -1, 0, 1});
    EXPECT_EQ(bad.triangles().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace game::SliceCutting
