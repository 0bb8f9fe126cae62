/*
 * Each physics step Rotation takes a wanted heading, the record's direction or the controller's
 * velocity, and has it turned into spin at rotationSpeed; OnCreate first lifts the body's lock on
 * Y rotation.
 */
#include "characters/BaseRotationAbility.h"

#include "battle/units/CharacterController.h"
#include "util/TavikExtensions.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void BaseRotationAbility::OnCreate() {
    Init();
    TavikExtensions::RemoveConstraints(rigidbody(), engine::RigidbodyConstraints::FreezeRotationY);
}

void BaseRotationAbility::Rotation() {
    if (!CanExecute()) return;
    const engine::Vector3 wanted =
        rotationType == RotationType::Direction ? Inputs()->direction() : _characterController->velocity;
    TavikExtensions::SetAngularVelocity(rigidbody(), wanted, rotationSpeed);
}

void BaseRotationAbility::OnDisabled() {
    // Without this the body would keep the spin set by the last step.
    if (engine::Rigidbody* body = rigidbody()) body->set_angularVelocity(engine::Vector3::zero());
}

}  // namespace game
