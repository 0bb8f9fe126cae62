/*
 * Pins down the geometry that CarverShape builds for circles and capsules, and the outline that
 * SectionOutline makes from loose points. Each build fills two parallel results, an integer
 * outline for clipping and a float mesh for drawing, and the tests compare points of both by
 * index. Start point and winding are therefore part of the contract, not just the set of points.
 * Refused settings must leave both results empty.
 */
#include "carving/CarverShape.h"

#include "carving/TouchLineOverlapCheck.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

// Counted anticlockwise from the positive x axis, from -180 to 180, so a point straight below the
// centre is at -90.
float AngleDegrees(engine::Vector3 p, engine::Vector2 about) {
    return static_cast<float>(std::atan2(p.y - about.y, p.x - about.x) * 180.0 / 3.14159265358979);
}

TEST(CarverShapeTest, DefaultCircleStartsBelowTheCentreAndRunsClockwise) {
    CarverShape shape;
    ASSERT_TRUE(shape.BuildCircle(engine::Vector2(1, 2), 1.0f, 20));
    ASSERT_EQ(shape.vertices.size(), 20u);
    // One world unit is 100000 integer units, so the lowest point (1, 2 - 0.5) becomes (100000,
    // 150000).
    EXPECT_EQ(shape.vertices[0], IntPoint(100000, 150000));
    // Twenty segments are 18 degrees apart, and clockwise from -90 the next point is at -108.
    EXPECT_NEAR(AngleDegrees(shape.mesh.vertices[1], engine::Vector2(1, 2)), -108.0f, 1e-3f);
    EXPECT_FALSE(ClipperLib::Orientation(shape.vertices));  // clockwise with y up
    // A convex outline of n points splits into n - 2 triangles, here 18, with three indices each.
    EXPECT_EQ(shape.mesh.triangles.size(), 3u * 18u);
    for (std::size_t i = 0; i < 20; ++i) {
        const engine::Vector3 n = shape.mesh.normals[i];
        EXPECT_NEAR(std::hypot(n.x, n.y), 1.0f, 1e-5f);
        // The normal points straight out from the centre, so radius times normal gives the
        // vertex's offset from it.
        EXPECT_NEAR(n.x * 0.5f, shape.mesh.vertices[i].x - 1.0f, 1e-6f);
        EXPECT_EQ(shape.mesh.vertices[i].z, 0.0f);
    }
    const CarveBounds bounds = shape.Bounds();
    EXPECT_FLOAT_EQ(bounds.lowerPoint.y, 1.5f);
    EXPECT_FLOAT_EQ(bounds.upperPoint.y, 2.5f);
    EXPECT_NEAR(bounds.lowerPoint.x, 0.5f, 1e-6f);
}

TEST(CarverShapeTest, EvenCapsuleHasTwoStraightSidesParallelToTheStroke) {
    CarverShape shape;
    ASSERT_TRUE(shape.BuildCapsule(engine::Vector2(0, 0), engine::Vector2(2, 0), 1.0f, 20));
    // Each cap has both of its end points, so the capsule has two points more than the circle with
    // the same segment count: 0 to 10 round the begin point and 11 to 21 round the end point.
    ASSERT_EQ(shape.vertices.size(), 22u);
    EXPECT_EQ(shape.vertices[0], IntPoint(0, -50000));   // right of the begin point
    EXPECT_EQ(shape.vertices[10], IntPoint(0, 50000));   // its left
    EXPECT_EQ(shape.vertices[11], IntPoint(200000, 50000));
    EXPECT_EQ(shape.vertices[21], IntPoint(200000, -50000));
    EXPECT_LT(shape.vertices[5].X, 0);   // the begin cap goes round the back
    EXPECT_GT(shape.vertices[16].X, 200000);  // the end cap round the front
    EXPECT_FALSE(ClipperLib::Orientation(shape.vertices));
    EXPECT_EQ(shape.mesh.triangles.size(), 3u * 20u);

    // A diagonal stroke: the sides keep distance r from the stroke's line.
    ASSERT_TRUE(shape.BuildCapsule(engine::Vector2(1, 1), engine::Vector2(3, 3), 1.0f, 20));
    const TouchLineOverlapCheck line(engine::Vector2(1, 1), engine::Vector2(3, 3));
    EXPECT_NEAR(line.angle, 45.0f, 1e-4f);
    // These are the four cap ends, where the straight sides meet the caps.
    for (std::size_t i : {0u, 10u, 11u, 21u})
        EXPECT_NEAR(line.GetDistance(engine::Vector2(shape.mesh.vertices[i].x, shape.mesh.vertices[i].y)), 0.5f, 1e-5f);
}

TEST(CarverShapeTest, OddCapsuleEndsItsBeginCapShortOfTheLeftSide) {
    CarverShape shape;
    ASSERT_TRUE(shape.BuildCapsule(engine::Vector2(0, 0), engine::Vector2(2, 0), 1.0f, 21));
    ASSERT_EQ(shape.vertices.size(), 23u);
    // The caps advance in whole steps of 360 / 21 degrees. Ten steps from 270 end at 98.57, and an
    // eleventh would pass 90, so the sides are not quite parallel to the stroke.
    const float expected = 270.0f - 360.0f / 21.0f * 10.0f;  // 98.57°, not 90°
    EXPECT_NEAR(AngleDegrees(shape.mesh.vertices[10], engine::Vector2(0, 0)), expected, 1e-3f);
    EXPECT_NEAR(AngleDegrees(shape.mesh.vertices[11], engine::Vector2(2, 0)), expected, 1e-3f);
}

TEST(CarverShapeTest, ZeroLengthStrokeIsLaidOutAlongX) {
    CarverShape shape;
    ASSERT_TRUE(shape.BuildCapsule(engine::Vector2(1, 1), engine::Vector2(1, 1), 1.0f, 20));
    ASSERT_EQ(shape.vertices.size(), 22u);
    EXPECT_TRUE(InClipperRange(shape.vertices));
    // With the direction taken as +x, the right side is below, so the first point is (1, 1 - 0.5).
    EXPECT_EQ(shape.vertices[0], IntPoint(100000, 50000));
    for (const engine::Vector3& n : shape.mesh.normals) EXPECT_FALSE(std::isnan(n.x));
}

TEST(CarverShapeTest, DegenerateSettingsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float diameter;
        int segments;
    };
    // Three segments are the least that enclose an area. NaN has its own case because every
    // ordered comparison with it is false, so a plain "diameter <= 0" test would let it through.
    for (const Case& c : {Case{1, 2}, Case{1, 0}, Case{1, -5}, Case{0, 20}, Case{-1, 20}, Case{nan, 20}}) {
        for (bool capsule : {false, true}) {
            CarverShape shape;
            // The shape starts out filled, so the empty results below prove that a refused build
            // clears what an earlier one left.
            shape.BuildCircle(engine::Vector2(0, 0), 1.0f, 20);
            engine::LogCapture log;
            const bool built = capsule
                                   ? shape.BuildCapsule(engine::Vector2(0, 0), engine::Vector2(1, 0), c.diameter, c.segments)
                                   : shape.BuildCircle(engine::Vector2(0, 0), c.diameter, c.segments);
            EXPECT_FALSE(built) << c.diameter << " " << c.segments;
            EXPECT_TRUE(shape.vertices.empty());
            EXPECT_TRUE(shape.mesh.vertices.empty());
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        }
    }
}

TEST(CarverShapeTest, SectionOutlineRunsClockwiseFromJustLeftOfBelow) {
    // The points come unordered and share a z that the outline drops.
    const std::vector<engine::Vector3> points{{1, 1, 7}, {-1, -1, 7}, {0, -1, 7}, {1, -1, 7}, {-1, 1, 7}};
    const CarvablePolygon outline = SectionOutline(points);
    // The mean is (0, -0.2): (0, -1) lies straight below it and comes last.
    const CarvablePolygon expected{IntPoint(-100000, -100000), IntPoint(-100000, 100000), IntPoint(100000, 100000),
                                   IntPoint(100000, -100000), IntPoint(0, -100000)};
    EXPECT_EQ(outline, expected);
    EXPECT_TRUE(SectionOutline(std::vector<engine::Vector3>{}).empty());
    EXPECT_EQ(SectionOutline(std::vector<engine::Vector3>{{2, 3, 0}}), (CarvablePolygon{IntPoint(200000, 300000)}));
}

}  // namespace
}  // namespace game
