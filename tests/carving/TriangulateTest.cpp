/*
 * Tests triangulation by ear clipping on polygons in the xy plane, where outlines are expected to
 * run clockwise. The larger cases don't just compare indices: they check that no triangle is
 * counter-clockwise and that the areas add up to the polygon's area, which rules out gaps and
 * overlaps. The two area helpers serve those checks, and the predicates that decide whether a
 * corner can be cut off are tested last.
 */
#include "carving/Triangulate.h"

#include "CarvingTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

using Indices = std::vector<std::int32_t>;

// Half the cross product of two sides, negative for clockwise corners: (0,0), (0,1), (1,0) gives
// -0.5. Widening to double before subtracting keeps float rounding out of the sums.
double SignedArea(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return 0.5 * ((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                  (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x));
}

// Shoelace formula. The modulo closes the outline from the last point to the first, and the
// absolute value makes the result the same for both windings.
double PolygonArea(const std::vector<engine::Vector3>& v) {
    double twice = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const engine::Vector3& a = v[i];
        const engine::Vector3& b = v[(i + 1) % v.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) * 0.5;
}

TEST(TriangulateTest, SquaresByWinding) {
    const std::vector<engine::Vector3> clockwise{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(Triangulate::Execute(clockwise), (Indices{0, 1, 2, 0, 2, 3}));
    // Counter-clockwise: no corner is ever a candidate, the budget runs out with nothing found.
    const std::vector<engine::Vector3> counterClockwise{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_TRUE(Triangulate::Execute(counterClockwise).empty());
}

TEST(TriangulateTest, SmallInputs) {
    // Three points come back as they are, without a winding test: this triangle is
    // counter-clockwise and the next has no area. Fewer than three give nothing.
    EXPECT_EQ(Triangulate::Execute(std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), (Indices{0, 1, 2}));
    EXPECT_EQ(Triangulate::Execute(std::vector<engine::Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}), (Indices{0, 1, 2}));
    EXPECT_TRUE(Triangulate::Execute(std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}}).empty());
    EXPECT_TRUE(Triangulate::Execute(std::vector<engine::Vector3>{}).empty());
}

TEST(TriangulateTest, ConvexClockwisePolygonsGiveTheFanOfClockwiseTriangles) {
    for (int n : {4, 5, 20, 22, 64}) {
        CarverShape shape = carving_test::Circle(0.3f, -2.0f, 1.7f, n);
        const std::vector<engine::Vector3>& v = shape.mesh.vertices;
        const Indices indices = Triangulate::Execute(v);
        // Cutting n points down takes n - 2 triangles, so 64 points give 62 triangles and 192
        // indices.
        ASSERT_EQ(indices.size(), 3u * static_cast<std::size_t>(n - 2)) << n;
        double sum = 0;
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            // Triangle number k, counted from 0, should be (0, k + 1, k + 2): at t = 6 the
            // expected corners are 0, 3 and 4.
            const auto i = static_cast<std::int32_t>(t / 3) + 1;
            EXPECT_EQ(indices[t], 0);
            EXPECT_EQ(indices[t + 1], i);
            EXPECT_EQ(indices[t + 2], i + 1);
            const double area = SignedArea(v[static_cast<std::size_t>(indices[t])],
                                           v[static_cast<std::size_t>(indices[t + 1])],
                                           v[static_cast<std::size_t>(indices[t + 2])]);
            EXPECT_LE(area, 0.0);
            sum += -area;
        }
        EXPECT_NEAR(sum, PolygonArea(v), 1e-5) << n;
    }
}

TEST(TriangulateTest, ReflexCornerIsNeverAnEar) {
    // Clockwise arrow head with its notch at index 1 (1, 1), seen while four points remain.
    const std::vector<engine::Vector3> arrow{{1, 3, 0}, {1, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    const Indices indices = Triangulate::Execute(arrow);
    ASSERT_EQ(indices.size(), 6u);
    double sum = 0;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        // The middle index is the corner being cut off. At corner 1 the outline turns the other
        // way, and the triangle (0, 1, 2) would lie outside the arrow.
        EXPECT_NE(indices[t + 1], 1) << "the reflex corner was clipped as an ear";
        const double area = SignedArea(arrow[static_cast<std::size_t>(indices[t])],
                                       arrow[static_cast<std::size_t>(indices[t + 1])],
                                       arrow[static_cast<std::size_t>(indices[t + 2])]);
        EXPECT_LE(area, 0.0);
        sum += -area;
    }
    // The arrow's area is 2, split into two triangles of area 1 along the line from 1 to 3.
    EXPECT_NEAR(sum, PolygonArea(arrow), 1e-6);
}

TEST(TriangulateTest, PointOnACandidatesEdgeDoesNotBlockIt) {
    // Index 3 lies on the edge from 2 to 0 of the first candidate (0, 1, 2).
    const std::vector<engine::Vector3> v{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {1, 1, 0}, {2, 0, 0}};
    // The point (1, 1) is halfway between (2, 2) and (0, 0). If the boundary counted as inside,
    // the first candidate would be refused and another triangle would come first.
    const Indices indices = Triangulate::Execute(v);
    ASSERT_GE(indices.size(), 3u);
    EXPECT_EQ((Indices{indices[0], indices[1], indices[2]}), (Indices{0, 1, 2}));
}

TEST(TriangulateTest, TrianglePredicates) {
    const engine::Vector3 a{0, 0, 0}, b{0, 1, 0}, c{1, 0, 0};
    EXPECT_TRUE(Triangulate::TriangleIsClockwise(a, b, c));
    EXPECT_FALSE(Triangulate::TriangleIsClockwise(a, c, b));
    // Three points on a line count as clockwise, so a corner without area passes this test.
    EXPECT_TRUE(Triangulate::TriangleIsClockwise(a, engine::Vector3{1, 1, 0}, engine::Vector3{2, 2, 0}));  // degenerate

    struct Case {
        engine::Vector3 p;
        bool inside;
    };
    const Case cases[] = {
        {{0.2f, 0.2f, 0}, true}, {{0.5f, 0.5f, 0}, false},  // on the hypotenuse
        {{0, 0, 0}, false},      {{0, 0.5f, 0}, false},     // corner, edge
        {{1, 1, 0}, false},
    };
    for (const Case& k : cases) {
        // The test is strict: a point on a side or a corner is outside. (0.5, 0.5) lies exactly on
        // the side b-c, while (0.2, 0.2) is well within.
        EXPECT_EQ(Triangulate::TriangleContainsPoint(a, b, c, k.p), k.inside) << k.p.x << "," << k.p.y;
        EXPECT_EQ(Triangulate::TriangleContainsPoint(a, c, b, k.p), k.inside) << "either winding";
    }
}

}  // namespace
}  // namespace game
