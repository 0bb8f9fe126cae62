#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <string>

namespace game::varrow {

// A rotation that is all zero (or not finite) stands for no rotation, never for NaN.
inline engine::Quaternion SafeRotation(engine::Quaternion q) {
    const float norm = std::sqrt(engine::Quaternion::Dot(q, q));
    if (!(norm > 1e-6f) || !std::isfinite(norm)) return engine::Quaternion::identity();
    return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

// Zero for vectors of length 1e-5 or less.
inline engine::Vector3 SafeNormalize(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::zero();
}

// Segment count of spheres and circles: a multiple of 4, at least 4, rounded half to even.
inline int SegmentsOf4(int n) {
    const double quarter = static_cast<double>(n < 4 ? 4 : n) / 4.0;
    return 4 * static_cast<int>(std::nearbyint(quarter));
}

// Two decimals, without a leading zero below 1 (".50", "3.14").
std::string FormatDistance(float value);

}  // namespace game::varrow
