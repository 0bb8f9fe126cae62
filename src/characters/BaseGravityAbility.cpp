#include "characters/BaseGravityAbility.h"

#include "battle/units/CharacterController.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void BaseGravityAbility::Gravity() {
    if (!CanExecute()) return;
    engine::Rigidbody* body = rigidbody();
    // A climbing character has its body's gravity off, and so no extra gravity either.
    if (!body->useGravity()) return;
    if (stopWhenGrounded && _characterController->HasState("Grounded", "Grounded")) return;
    body->AddForce(engine::Vector3::down() * gravity, engine::ForceMode::Acceleration);
}

}  // namespace game
