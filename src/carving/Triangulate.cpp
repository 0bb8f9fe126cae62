/*
 * Splits a polygon into triangles by cutting off corners. Execute walks three indices a, b, c
 * around the points still in use and tests each corner with the two predicates. A cut removes the
 * middle point b; a failed test moves all three one point on.
 */
#include "carving/Triangulate.h"

namespace game {
namespace {

float Cross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }

}  // namespace

bool Triangulate::TriangleIsClockwise(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    // A negative cross product means clockwise: (0, 0), (0, 1), (1, 0) gives -1. Zero passes too,
    // so a point on a straight run can still be cut off.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0.0f;
}

bool Triangulate::TriangleContainsPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 p) {
    const float d1 = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
    const float d2 = Cross(c.x - b.x, c.y - b.y, p.x - b.x, p.y - b.y);
    const float d3 = Cross(a.x - c.x, a.y - c.y, p.x - c.x, p.y - c.y);
    // Accepting either common sign makes the test independent of the triangle's winding.
    return (d1 > 0.0f && d2 > 0.0f && d3 > 0.0f) || (d1 < 0.0f && d2 < 0.0f && d3 < 0.0f);
}

std::vector<std::int32_t> Triangulate::Execute(std::span<const engine::Vector3> vertices) {
    const auto n = static_cast<std::int64_t>(vertices.size());
    if (n == 3) return {0, 1, 2};
    if (n < 3) return {};

    std::vector<std::int32_t> result;
    std::vector<bool> removed(static_cast<std::size_t>(n), false);
    const auto isRemoved = [&](std::int64_t i) { return removed[static_cast<std::size_t>(i)]; };
    const auto at = [&](std::int64_t i) { return vertices[static_cast<std::size_t>(i)]; };
    const auto next = [&](std::int64_t i) {
        for (std::int64_t k = 1; k <= n; ++k) {
            const std::int64_t j = (i + k) % n;
            if (!isRemoved(j)) return j;
        }
        return i;
    };

    std::int64_t remaining = n;
    // Cuts and failed tests both use up the budget, so the loop ends even when no corner
    // qualifies.
    std::int64_t budget = 3 * n;
    std::int64_t a = 0;
    std::int64_t b = 1;
    std::int64_t c = 2;
    do {
        bool ear = TriangleIsClockwise(at(a), at(b), at(c));
        for (std::int64_t k = 0; ear && k < n; ++k) {
            if (k == a || k == b || k == c || isRemoved(k)) continue;
            if (TriangleContainsPoint(at(a), at(b), at(c), at(k))) ear = false;
        }
        if (ear) {
            result.push_back(static_cast<std::int32_t>(a));
            result.push_back(static_cast<std::int32_t>(b));
            result.push_back(static_cast<std::int32_t>(c));
            if (remaining == 3) return result;
            removed[static_cast<std::size_t>(b)] = true;
            --remaining;
            // Keeping a in place makes a convex outline a fan: a square gives 0, 1, 2 and then 0,
            // 2, 3.
            b = c;
            c = next(c);
        } else {
            a = b;
            b = c;
            c = next(c);
        }
    } while (budget-- > 0);
    return result;
}

}  // namespace game
