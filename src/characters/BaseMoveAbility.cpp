/*
 * Turns an input direction into the force that brings the body to a wanted velocity. Move runs the
 * chain at each physics step: direction locks, speed, velocity locks, then the force with its
 * optional limits. GetSpeed leaves its result in movement, which GetAcceleration reads to tell
 * moving from stopping, so the force must not be computed before the speed.
 */
#include "characters/BaseMoveAbility.h"

#include "battle/units/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

bool BaseMoveAbility::CanExecute() { return enabled() && _characterController && rigidbody(); }

void BaseMoveAbility::OnPhysicsStep() {
    if (BaseInputsData* record = Inputs()) Move(record->direction());
}

void BaseMoveAbility::Move(engine::Vector3 direction) {
    if (!CanExecute()) return;
    engine::Vector3 d = direction;
    // Zero still goes through the chain, so a dead character is braked instead of coasting.
    if (!IsGamePlaying() || _characterController->isDead) d = engine::Vector3::zero();
    d = GetLockedDirections(d);
    const engine::Vector3 m = GetSpeed(d);
    // Locked before the force reads the velocity: a cut after the force is queued would brake the
    // locked part twice and throw the body back at full speed.
    LockVelocity();
    const engine::Vector3 force = GetForce(m);
    rigidbody()->AddForce(force, engine::ForceMode::Acceleration);
}

engine::Vector3 BaseMoveAbility::GetLockedDirections(engine::Vector3 d) {
    // Each lock cuts one sign only: with the front locked, z = 1 becomes 0 while z = -1 passes.
    if (lockFrontMovement) d.z = std::min(d.z, 0.0f);
    if (lockBackMovement) d.z = std::max(d.z, 0.0f);
    if (lockRightMovement) d.x = std::min(d.x, 0.0f);
    if (lockLeftMovement) d.x = std::max(d.x, 0.0f);
    return d;
}

void BaseMoveAbility::LockVelocity() {
    engine::Rigidbody* body = rigidbody();
    engine::Transform* own = transform();
    if (!body || !own) return;
    // The locks are tested in the axes of this transform, so the world velocity is turned into
    // them and back.
    engine::Vector3 v = own->InverseTransformDirection(body->velocity());
    if (lockFrontMovement && v.z > 0) v.z = 0;
    if (lockBackMovement && v.z < 0) v.z = 0;
    if (lockRightMovement && v.x > 0) v.x = 0;
    if (lockLeftMovement && v.x < 0) v.x = 0;
    body->set_velocity(own->TransformDirection(v));
}

engine::Vector3 BaseMoveAbility::GetSpeed(engine::Vector3 d) {
    if (inputType == InputType::Absolute) {
        const float length = d.magnitude();
        // The small limit avoids dividing by a length near zero; other input keeps its direction
        // and loses its strength.
        d = length > 0.00001f ? d / length : engine::Vector3::zero();
    }
    const float baseSpeed = _characterController ? _characterController->speed : 0.0f;
    if (inputAxis == InputAxis::Separated) {
        const engine::Vector3 perAxis =
            speedType == SpeedType::Override ? speeds : speedFactors * baseSpeed;
        d = engine::Vector3::Scale(d, perAxis);
    } else {
        d = d * (speedType == SpeedType::Override ? speed : baseSpeed * speedFactor);
    }
    movement = d;
    return d;
}

engine::Vector3 BaseMoveAbility::GetForce(engine::Vector3 m) {
    if (inputSpace == InputSpace::Local && transform()) m = transform()->TransformDirection(m);
    const engine::Vector3 target = m + movementOffset;
    const engine::Vector3 v = rigidbody() ? rigidbody()->velocity() : engine::Vector3::zero();
    // The acceleration that closes the whole gap in one step: from 3 to 5 with a step of 0.02 it
    // is 100.
    engine::Vector3 f = (target - v) / engine::Time::fixedDeltaTime();
    f = GetAcceleration(f);
    if (ignoreYAxis) f.y = 0;
    return f;
}

engine::Vector3 BaseMoveAbility::GetAcceleration(engine::Vector3 f) {
    if (inputAxis == InputAxis::Unique) {
        if (!useAcceleration && !useDeceleration) return f;
        const bool moving = movement.sqrMagnitude() >= 9.99999944e-11f;
        if ((moving && !useAcceleration) || (!moving && !useDeceleration)) return f;
        // The limit spreads the change over several steps: 100 cut to 10 adds 0.2 per step of
        // 0.02.
        return engine::Vector3::ClampMagnitude(f, moving ? acceleration : deceleration);
    }
    if (inputAxis != InputAxis::Separated) return f;
    if (!useAccelerations && !useDecelerations) return f;
    const bool local = inputSpace == InputSpace::Local && transform();
    // The per-axis limits and movement are in input axes, so a world force must be turned into
    // them first.
    if (local) f = transform()->InverseTransformDirection(f);
    for (int axis = 0; axis < 3; ++axis) {
        // The limit applies to the size and the sign is put back: -100 with a limit of 10 gives
        // -10.
        if (useAccelerations && movement[axis] != 0)
            f[axis] = SignOf(f[axis]) * std::min(accelerations[axis], std::fabs(f[axis]));
        if (useDecelerations && movement[axis] == 0)
            f[axis] = SignOf(f[axis]) * std::min(decelerations[axis], std::fabs(f[axis]));
    }
    if (local) f = transform()->TransformDirection(f);
    return f;
}

}  // namespace game
