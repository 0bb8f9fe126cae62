#include "battle/units/CharacterController.h"

#include "util/TavikExtensions.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void CharacterController::OnCreate() {
    BaseCharacterController::OnCreate();
    Reset();
}

void CharacterController::Reset() {
    BaseCharacterController::Reset();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        TavikExtensions::AddConstraints(body, engine::RigidbodyConstraints::FreezeRotationX |
                                                  engine::RigidbodyConstraints::FreezeRotationZ);
        TavikExtensions::RemoveConstraints(body, engine::RigidbodyConstraints::FreezeRotationY);
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    }
}

void CharacterController::OnDestroyed() { BaseCharacterController::OnDestroyed(); }

}  // namespace game
