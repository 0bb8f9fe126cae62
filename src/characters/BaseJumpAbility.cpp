/*
 * Gives a grounded character an upward velocity through its rigidbody, on a call to Jump or, if so
 * set, when a touch begins. The state must change from Grounded to Jumping first; a refusal ends
 * the call before the body is touched. The gravity ability found by OnCreate feeds into the
 * strength of the throw.
 */
#include "characters/BaseJumpAbility.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseGravityAbility.h"
#include "feedback/Feedback.h"
#include "util/TavikUtilities.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void BaseJumpAbility::OnCreate() {
    Init();
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    engine::GameObject* character = controller->gameObject();
    _gravityAbility = character->GetComponent<BaseGravityAbility>();
    if (!_gravityAbility) _gravityAbility = character->GetComponentInChildren<BaseGravityAbility>(false);
    if (jumpOnTouchDown) _touchToken = controller->Inputs.OnTouchBegan.Subscribe(this, [this] { Jump(); });
}

void BaseJumpAbility::OnDestroyed() {
    // The token stays 0 when OnCreate did not subscribe.
    if (CharacterController* controller = _characterController.Get())
        if (_touchToken) controller->Inputs.OnTouchBegan.Unsubscribe(_touchToken);
}

void BaseJumpAbility::Jump() {
    CharacterController* controller = _characterController.Get();
    if (!CanExecute() || !controller->HasState("Grounded", "Grounded")) return;
    controller->SetState("Jumping", "Grounded");
    // A jump refused by a blocking rule throws nothing.
    if (!controller->HasState("Jumping", "Grounded")) return;
    engine::Rigidbody* body = rigidbody();
    if (!body) return;
    // Old vertical speed would add to the throw: falling at 3, a throw of 8 would leave only 5.
    if (resetVelocity) {
        engine::Vector3 v = body->velocity();
        v.y = 0;
        body->set_velocity(v);
    }
    BaseGravityAbility* gravity = _gravityAbility.Get();
    // A missing or disabled gravity ability counts as 0.
    const float g = gravity && gravity->enabled() ? gravity->gravity : 0.0f;
    const float v = TavikUtilities::GetJumpForce(jumpHeight, g, 1, true);
    body->AddForce(engine::Vector3(0, v, 0), engine::ForceMode::VelocityChange);
    if (controller->isPlayer()) Feedback::Execute("Jump")->SetTarget(gameObject());
    OnJump.Invoke();
}

}  // namespace game
