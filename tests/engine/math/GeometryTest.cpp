#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(RayTest, DirectionIsNormalised) {
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction(), Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2.0f), Vector3(1, 0, 2));
    Ray r;
    r.SetDirection(Vector3(0, -3, 0));
    EXPECT_EQ(r.direction(), Vector3::down());
    const Ray2D r2(Vector2(1, 1), Vector2(0, 4));
    EXPECT_EQ(r2.GetPoint(1.0f), Vector2(1, 2));
}

TEST(BoundsTest, Basics) {
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));  // center, size
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(1, 1, 1));
    EXPECT_EQ(b.center, Vector3::zero());
    EXPECT_EQ(b.extents, Vector3::one());
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(3, 6, 1));
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(4, 7, 2));
    EXPECT_EQ(b.min(), Vector3(-2, -2, -2));
    EXPECT_EQ(Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2)), Bounds(Vector3::one(), Vector3(2, 2, 2)));
}

TEST(BoundsTest, ContainsIntersectsClosestPoint) {
    const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3::zero()));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces included
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -7)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 0, 0)), 9.0f);
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

TEST(BoundsTest, IntersectRay) {
    const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    float distance = 0;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, -5), Vector3::forward()), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0, 0, -5), Vector3::back()), distance));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0, 3, -5), Vector3::forward()), distance));
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, -5, -5), Vector3::one()), distance));
    EXPECT_NEAR(distance, 4.0f * std::sqrt(3.0f), 1e-4f);
    // From inside: the entry point is behind the origin.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero(), Vector3::up()), distance));
    EXPECT_FLOAT_EQ(distance, -1.0f);
}

TEST(RectTest, Basics) {
    Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_EQ(r.position(), Vector2(1, 2));
    EXPECT_EQ(r.size(), Vector2(3, 4));
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_EQ(r.min(), Vector2(1, 2));
    EXPECT_EQ(r.max(), Vector2(4, 6));
    r.SetXMin(0);  // keeps xMax
    EXPECT_EQ(r.width, 4.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    r.SetYMax(10);
    EXPECT_EQ(r.height, 8.0f);
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r.min(), Vector2(-2, -4));
    r.SetPosition(Vector2(1, 1));
    EXPECT_EQ(r.size(), Vector2(4, 8));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(RectTest, ContainsAndOverlaps) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(5, 9.99f)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));  // max edge excluded
    EXPECT_FALSE(r.Contains(Vector2(-0.1f, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching only
    const Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 5), true));
    EXPECT_TRUE(inverted.Overlaps(Rect(5, 5, 1, 1), true));
}

TEST(RectTest, NormalizedConversion) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.5f)), Vector2(60, 45));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20));  // clamped
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(60, 45)), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(0, 1000)), Vector2(0, 1));
}

TEST(PlaneTest, Basics) {
    Plane p(Vector3(0, 5, 0), Vector3(0, 2, 0));  // normal (normalised), point
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_FLOAT_EQ(p.distance, -2.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(3, 5, 1)), 3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(3, 0, 1)), -2.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(p.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(p.SameSide(Vector3(0, 3, 0), Vector3(9, 4, 9)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3(1, 7, 1)), Vector3(1, 2, 1));
    p.Flip();
    EXPECT_EQ(p.normal, Vector3::down());
    EXPECT_FLOAT_EQ(p.distance, 2.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(0, 5, 0)), -3.0f);
}

TEST(PlaneTest, ThreePointsWinding) {
    // Clockwise seen from above (+Y) gives an upward normal (left-handed).
    const Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
    const Plane q(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1));
    EXPECT_EQ(q.normal, Vector3::down());
}

TEST(PlaneTest, Raycast) {
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::down()), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(1, -1, 0)), enter));
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up()), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);  // behind
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right()), enter));
    EXPECT_EQ(enter, 0.0f);  // parallel
}

}  // namespace
}  // namespace engine
