/*
 * Stateless helpers for jump strength, nearest points on lines, rotation smoothing and probability
 * thresholds. SmoothDampQuaternion depends on its caller to keep the velocity between calls.
 */
#include "util/TavikUtilities.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game::TavikUtilities {

// The root is the launch speed that reaches jumpHeight under g. Height 2, gravity -10 and weight 1
// without physics gravity give sqrt(40) - 0.3 + 0.65, about 6.67. A negative height would make the
// root NaN.
float GetJumpForce(float jumpHeight, float gravity, float weight, bool addPhysicsGravity) {
    float g = std::fabs(gravity);
    if (addPhysicsGravity) g += std::fabs(engine::Physics::gravity().y);
    return std::sqrt(2.0f * jumpHeight * g) * weight - 0.03f * g + 0.65f;
}

engine::Vector3 GetNearestPointOnLine(engine::Vector3 start, engine::Vector3 end, engine::Vector3 position) {
    const engine::Vector3 d = end - start;
    const float length = d.magnitude();
    // When the ends nearly coincide, the zero direction makes the projection 0 and the result is
    // start, with no division by a tiny length.
    const engine::Vector3 u = length > 0.00001f ? d / length : engine::Vector3::zero();
    const float t = std::clamp(engine::Vector3::Dot(position - start, u), 0.0f, length);
    return start + u * t;
}

// The direction need not be normalised, and the unclamped projection may land behind start.
engine::Vector3 GetNearestPointOnInfiniteLine(engine::Vector3 start, engine::Vector3 direction, engine::Vector3 point) {
    const float length = direction.magnitude();
    const engine::Vector3 u = length > 0.00001f ? direction / length : engine::Vector3::zero();
    return start + u * engine::Vector3::Dot(point - start, u);
}

engine::Quaternion SmoothDampQuaternion(engine::Quaternion current, engine::Quaternion target,
                                        engine::Vector3& currentVelocity, float smoothTime) {
    // The velocity feeds back into the next call, so a NaN left in it would spoil every later
    // result.
    for (int k = 0; k < 3; ++k)
        if (std::isnan(currentVelocity[k])) currentVelocity[k] = 0;
    const auto inTurn = [](float angle) { return angle - std::floor(angle / 360.0f) * 360.0f; };
    const engine::Vector3 e = current.eulerAngles();
    const engine::Vector3 f = target.eulerAngles();
    engine::Vector3 result;
    for (int k = 0; k < 3; ++k) {
        float d = std::clamp(inTurn(f[k] - e[k]), 0.0f, 360.0f);
        // Takes the shorter way round: from 350 to 10 the wrapped difference is 20, so the angle
        // heads for 370, while from 10 to 350 the difference 340 becomes -20.
        if (d > 180.0f) d -= 360.0f;
        result[k] = engine::Mathf::SmoothDamp(inTurn(e[k]), inTurn(e[k]) + d, currentVelocity[k], smoothTime,
                                              engine::Mathf::Infinity, engine::Time::deltaTime());
    }
    return engine::Quaternion::Euler(result);
}

bool IsAllZero(engine::Quaternion rotation) {
    return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 0;
}

int detail::ProbabilityThreshold(float fraction) {
    const float scaled = fraction * 100.0f;
    // Out-of-range values (infinity included) give the smallest int, as the platform's cast does.
    if (!(scaled > static_cast<float>(INT_MIN) && scaled < static_cast<float>(INT_MAX))) return INT_MIN;
    // The cast drops the fraction, so 0.255 gives 25. NaN fails both comparisons above and never
    // reaches this line.
    return static_cast<int>(scaled);
}

}  // namespace game::TavikUtilities
