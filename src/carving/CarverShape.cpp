/*
 * Builds the shapes that carvers cut with. Circles and capsules are sampled as points with outward
 * normals, then Finish derives both the integer outline for clipping and the triangulated mesh for
 * drawing from those same points. Bad parameters empty both and return false. SectionOutline works
 * apart from this: it puts loose points in order around their average and returns an outline only.
 */
#include "carving/CarverShape.h"

#include "carving/TouchLineOverlapCheck.h"
#include "carving/Triangulate.h"
#include "carving/VectorEx.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace game {
namespace {

constexpr float kDeg2Rad = 0.017453292f;

float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

// Emptying the shape keeps an earlier, valid outline from being carved after a failed rebuild.
bool Refuse(CarverShape& shape, const char* message) {
    engine::Log::Error(message);
    shape.vertices = CarvablePolygon{};
    shape.mesh.Clear();
    return false;
}

// A point on the circle of radius r about center at angle degrees, with its outward normal.
void OnCircle(engine::Vector2 center, float r, float degrees, engine::Vector3& point, engine::Vector3& normal) {
    const float theta = degrees * kDeg2Rad;
    const float px = center.x + Cos(theta) * r;
    const float py = center.y + Sin(theta) * r;
    point = engine::Vector3{px, py, 0.0f};
    // Dividing by r gives unit length. It needs r above zero, which both builders check before
    // they call this.
    normal = engine::Vector3{(px - center.x) / r, (py - center.y) / r, 0.0f};
}

}  // namespace

CarveBounds CarverShape::Bounds() const {
    const engine::Bounds box = mesh.Bounds();
    return CarveBounds{engine::Vector2(box.min().x, box.min().y), engine::Vector2(box.max().x, box.max().y)};
}

bool CarverShape::BuildCircle(engine::Vector2 center, float diameter, int segmentCount) {
    if (segmentCount < 3) return Refuse(*this, "Carver: segmentCount must be at least 3; nothing is carved.");
    // Written as a negation so that NaN is refused too; diameter <= 0 would let it through.
    if (!(diameter > 0.0f)) return Refuse(*this, "Carver: diameter must be positive; nothing is carved.");
    const float r = diameter * 0.5f;
    const auto n = static_cast<std::size_t>(segmentCount);
    std::vector<engine::Vector3> points(n);
    std::vector<engine::Vector3> normals(n);
    // The negative step runs clockwise, starting at the bottom. Four segments of diameter 2 about
    // the origin give (0, -1), (-1, 0), (0, 1), (1, 0).
    const float step = -360.0f / static_cast<float>(segmentCount);
    for (std::size_t i = 0; i < n; ++i)
        OnCircle(center, r, step * static_cast<float>(i) - 90.0f, points[i], normals[i]);
    Finish(points, normals);
    return true;
}

bool CarverShape::BuildCapsule(engine::Vector2 begin, engine::Vector2 end, float diameter, int segmentCount) {
    if (segmentCount < 3) return Refuse(*this, "Carver: segmentCount must be at least 3; nothing is carved.");
    if (!(diameter > 0.0f)) return Refuse(*this, "Carver: diameter must be positive; nothing is carved.");
    const int n = segmentCount;
    const int h = n / 2;
    const float r = diameter * 0.5f;
    const float phi = TouchLineOverlapCheck(begin, end).angle;
    const float step = -360.0f / static_cast<float>(n);
    // Step h is sampled on both ends, which closes the two straight sides and costs two extra
    // points. With n = 8, steps 0 to 4 fill slots 0 to 4 around begin, and steps 4 to 8 fill slots
    // 5 to 9 around end.
    std::vector<engine::Vector3> points(static_cast<std::size_t>(n) + 2);
    std::vector<engine::Vector3> normals(points.size());
    for (int j = 0; j <= h; ++j) {
        const auto at = static_cast<std::size_t>(j);
        OnCircle(begin, r, phi + 270.0f + step * static_cast<float>(j), points[at], normals[at]);
    }
    for (int k = h; k <= n; ++k) {
        const auto at = static_cast<std::size_t>(k) + 1;
        OnCircle(end, r, phi + 270.0f + step * static_cast<float>(k), points[at], normals[at]);
    }
    Finish(points, normals);
    return true;
}

void CarverShape::Finish(std::span<const engine::Vector3> points, std::span<const engine::Vector3> normals) {
    CarvablePolygon outline;
    outline.reserve(points.size());
    for (const engine::Vector3& p : points) outline.push_back(VectorEx::ToVector2i(p));
    vertices = std::move(outline);
    mesh.vertices.assign(points.begin(), points.end());
    mesh.normals.assign(normals.begin(), normals.end());
    // Triangulated from the same points in the same order, so the indices fit mesh.vertices.
    mesh.triangles = Triangulate::Execute(points);
}

CarvablePolygon SectionOutline(std::span<const engine::Vector3> worldPoints) {
    // An empty input would divide by zero in the average below.
    if (worldPoints.empty()) return {};
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (const engine::Vector3& p : worldPoints) {
        sumX += p.x;
        sumY += p.y;
    }
    const float count = static_cast<float>(worldPoints.size());
    const float cx = sumX / count;
    const float cy = sumY / count;

    // With x passed before y, the angle is measured from +y and grows clockwise. Corners of a
    // square about its centre get -135 degrees at bottom left, -45 at top left, 45 at top right
    // and 135 at bottom right, so ascending keys walk it clockwise. Angle alone decides the order,
    // which suits points on a convex contour.
    std::vector<float> keys(worldPoints.size());
    for (std::size_t i = 0; i < worldPoints.size(); ++i)
        keys[i] = static_cast<float>(std::atan2(static_cast<double>(worldPoints[i].x - cx),
                                                static_cast<double>(worldPoints[i].y - cy)));
    std::vector<std::size_t> order(worldPoints.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Points with equal angles keep their input order, so the same input gives the same outline.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    CarvablePolygon outline;
    outline.reserve(order.size());
    for (std::size_t i : order) outline.push_back(VectorEx::ToVector2i(worldPoints[i]));
    return outline;
}

}  // namespace game
