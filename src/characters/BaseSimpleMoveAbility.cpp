/*
 * Turns the record's direction into one acceleration per physics step. Move zeroes, normalises,
 * scales and rotates the direction in that order, then pushes by the gap between wanted and
 * current velocity.
 */
#include "characters/BaseSimpleMoveAbility.h"

#include "battle/units/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool BaseSimpleMoveAbility::CanExecute() { return enabled() && _characterController && rigidbody(); }

void BaseSimpleMoveAbility::OnPhysicsStep() {
    if (BaseInputsData* record = Inputs()) Move(record->direction());
}

void BaseSimpleMoveAbility::Move(engine::Vector3 direction) {
    if (!CanExecute()) return;
    CharacterController* controller = _characterController.Get();
    engine::Vector3 d = direction;
    if (!IsGamePlaying() || controller->isDead) d = engine::Vector3::zero();
    if (inputType == InputType::Absolute) {
        const float length = d.magnitude();
        // Absolute keeps only the heading: (0.3, 0, 0) and (1, 0, 0) give the same speed. The
        // length test avoids dividing by zero.
        d = length > 0.00001f ? d / length : engine::Vector3::zero();
    }
    d = d * GetSpeed();
    if (inputSpace == InputSpace::Local) d = controller->transform()->TransformDirection(d);
    engine::Rigidbody* body = rigidbody();
    const engine::Vector3 v = body->velocity();
    const float t = engine::Time::fixedDeltaTime();
    // With 5 wanted, 3 current and a 0.02 s step this is 100, which adds the missing 2 within that
    // step.
    engine::Vector3 force = (d - v) / t;
    // Vertical speed is left to gravity and other forces.
    if (ignoreYAxis) force.y = 0;
    body->AddForce(force, engine::ForceMode::Acceleration);
}

float BaseSimpleMoveAbility::GetSpeed() {
    if (speedType == SpeedType::Override) return speed;
    CharacterController* controller = _characterController.Get();
    return controller ? controller->speed * speedFactor : 0.0f;
}

}  // namespace game
