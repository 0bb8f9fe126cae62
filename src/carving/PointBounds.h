#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <span>

namespace game {

// The box enclosing a point set; no points give the zero box at the origin, as an empty
// mesh's bounds.
inline engine::Bounds PointBounds(std::span<const engine::Vector3> points) {
    if (points.empty()) return engine::Bounds{};
    engine::Vector3 lo = points.front();
    engine::Vector3 hi = points.front();
    for (const engine::Vector3& p : points) {
        lo = engine::Vector3::Min(lo, p);
        hi = engine::Vector3::Max(hi, p);
    }
    return engine::Bounds::FromMinMax(lo, hi);
}

// Exact equality; the engine's operator== compares within a tolerance.
inline bool Identical(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace game
