/*
 * Steers a rigid body's heading through its angular velocity and edits its constraint bits. The
 * steering works out a signed angle in degrees, limits it to what one physics step may cover, and
 * converts the result to radians per second. The list versions of the constraint functions apply
 * the single-flag ones in turn. A null body is left alone by the setters.
 */
#include "util/extensions/RigidbodyExtensions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game::TavikExtensions {

void SetAngularVelocity(engine::Rigidbody* body, engine::Vector3 direction, float rotationSpeed) {
    if (!body) return;
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // The physics engine caps spin at this value, so it is set to the requested speed first: 0.5
    // turns per second is 180 degrees, or about 3.14 radians, per second. The new cap stays on the
    // body afterwards.
    body->set_maxAngularVelocity(rotationSpeed * 360.0f * kDegToRad);
    const engine::Vector3 f = body->transform()->forward();
    float a = 0;
    const float lengths = f.magnitude() * direction.magnitude();
    // A near-zero direction has no angle; a stays 0 and the body's spin is set to zero.
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        const float cosine = std::clamp(engine::Vector3::Dot(f, direction) / lengths, -1.0f, 1.0f);
        a = std::acos(cosine) / kDegToRad;
    }
    // acos gives 0..180 with no side; the vertical part of the cross product supplies the sign.
    if (engine::Vector3::Dot(engine::Vector3::up(), engine::Vector3::Cross(f, direction)) < 0) a = -a;
    const float step = engine::Time::fixedDeltaTime();
    const float s = rotationSpeed * 360.0f * step;
    // At 0.5 turns per second and a 0.02 s step, s is 3.6 degrees. An angle of -90 turns by -3.6,
    // giving -180 degrees per second; an angle of 2 turns by just 2, so the step does not
    // overshoot.
    const float turn = std::clamp(s, 0.0f, std::fabs(a)) * (a >= 0 ? 1.0f : -1.0f);
    body->set_angularVelocity(engine::Vector3::up() * (turn / step * kDegToRad));
}

void AddConstraints(engine::Rigidbody* body, engine::RigidbodyConstraints constraints) {
    if (body) body->set_constraints(body->constraints() | constraints);
}

void AddConstraints(engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints) {
    for (auto c : constraints) AddConstraints(body, c);
}

void RemoveConstraints(engine::Rigidbody* body, engine::RigidbodyConstraints constraints) {
    if (body) body->set_constraints(body->constraints() & ~constraints);
}

void RemoveConstraints(engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints) {
    for (auto c : constraints) RemoveConstraints(body, c);
}

bool HasContraints(const engine::Rigidbody* body, engine::RigidbodyConstraints constraints) {
    return body && engine::HasFlag(body->constraints(), constraints);
}

bool HasContraints(const engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints) {
    // An empty list gives true even for a null body, as no flag is tested.
    return std::all_of(constraints.begin(), constraints.end(),
                       [body](engine::RigidbodyConstraints c) { return HasContraints(body, c); });
}

}  // namespace game::TavikExtensions
