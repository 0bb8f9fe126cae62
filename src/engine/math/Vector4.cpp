/*
 * Holds the two Vector4 operations that need guards against dividing by zero.
 */
#include "engine/math/Vector4.h"

namespace engine {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Returning target itself avoids overshoot and a division by zero. A negative delta skips the
    // second test and moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    const float sqr = Dot(b, b);
    // A b this short has no usable direction to project onto.
    if (sqr < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqr);
}

}  // namespace engine
