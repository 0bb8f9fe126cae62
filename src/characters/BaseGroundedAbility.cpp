/*
 * Probes for ground below the collider and turns the result into the controller's state, the
 * isGrounded flag and two events. Collision callbacks can switch grounding on, the frame check can
 * switch it off, and both go through SetGrounded. OnCreate must run first, since it subscribes to
 * the contacts and measures the radius used by the sphere probe.
 */
#include "characters/BaseGroundedAbility.h"

#include "battle/units/CharacterController.h"
#include "core/GameData.h"
#include "core/TavikLayerMask.h"
#include "debug/TavikDebug.h"
#include "feedback/Feedback.h"
#include "util/TavikExtensions.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace game {

namespace {

// Without game data the mask is 0, which selects no layer, so the probes find no ground.
int WalkableMask(const GameData* data) {
    return data ? TavikLayerMask::ValueOf(data->walkableLayerMask).value : 0;
}

}  // namespace

bool BaseGroundedAbility::IsGrounded() {
    CharacterController* controller = _characterController.Get();
    return controller && controller->HasState("Grounded", "Grounded");
}

void BaseGroundedAbility::OnCreate() {
    Init();
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    controller->OnCollisionStayed.Subscribe(this, [this](const engine::Collision& c) { OnContactStay(c); });
    engine::Collider* own = controller->collider.Get();
    if (!own) {
        engine::Log::Warning("A collider is needed to use Grounded Ability", this);
        return;
    }
    const engine::Vector3 extents = own->bounds().extents;
    _colliderRadius = std::max(extents.x, extents.z);
    // Comes after the radius is measured, because the sphere probe already needs it here.
    SetGrounded(GroundCheck());
}

bool BaseGroundedAbility::CanExecute() {
    CharacterController* controller = _characterController.Get();
    return enabled() && controller && !controller->isDead && controller->rigidbody();
}

void BaseGroundedAbility::OnFrame() {
    CharacterController* controller = _characterController.Get();
    if (!CanExecute() || !controller->collider || !isGrounded) return;
    // Another ability may have replaced the state, as a jump does, while the probe still reaches
    // the ground; either sign ends the grounding.
    if (!GroundCheck() || !controller->HasState("Grounded", "Grounded")) SetGrounded(false);
}

void BaseGroundedAbility::OnContactStay(const engine::Collision& collision) {
    if (IsGrounded()) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    const engine::LayerMask mask(WalkableMask(gameData()));
    if (TavikExtensions::IsInLayerMask(other, mask) && GroundCheck()) SetGrounded(true);
}

bool BaseGroundedAbility::GroundCheck() {
    CharacterController* controller = _characterController.Get();
    engine::Collider* own = controller ? controller->collider.Get() : nullptr;
    if (!own) return false;
    const int mask = WalkableMask(gameData());
    const engine::Bounds bounds = own->bounds();
    switch (groundCheckType) {
        case GroundCheckType::Raycast:
            // The ray starts at the centre, so it needs the half height to get to the collider's
            // bottom: for a collider 2 high, 1 + 0.1 looks 0.1 below it.
            return engine::Physics::Raycast(bounds.center, engine::Vector3::down(), bounds.extents.y + rayLength, mask,
                                            engine::QueryTriggerInteraction::Ignore);
        case GroundCheckType::Sphere: {
            const float r = _colliderRadius * sphereRadiusFactor;
            engine::Transform* body = controller->transform();
            const engine::Vector3 position = body->position();
            // The sphere rests on the collider's bottom before the offset is added. With a
            // collider radius of 0.5 and the default factor, r is 0.475; the default offset then
            // lets an upright character's probe reach 0.1 below its bottom.
            const engine::Vector3 centre =
                engine::Vector3(position.x, bounds.min().y + r, position.z) + body->rotation() * sphereOffset;
            if (debug) TavikDebug::DrawSphere(centre, r, 10, engine::Color(0, 1, 0, 1), 0);
            return engine::Physics::CheckSphere(centre, r, mask, engine::QueryTriggerInteraction::Ignore);
        }
    }
    return false;
}

void BaseGroundedAbility::SetGrounded(bool grounded) {
    CharacterController* controller = _characterController.Get();
    if (controller) {
        if (grounded) {
            if (!controller->HasState("Grounded", "Grounded")) {
                controller->SetState("Grounded", "Grounded");
                // A refused or missing "Grounded" is no landing.
                if (controller->HasState("Grounded", "Grounded")) OnTouchedGround();
            }
        } else {
            engine::Rigidbody* body = rigidbody();
            const float vy = body ? body->velocity().y : 0.0f;
            // The vertical speed picks the airborne state; exactly 0, or no body, counts as
            // falling.
            controller->SetState(vy > 0 ? "Jumping" : "Falling", "Grounded");
        }
    }
    isGrounded = grounded;
    // Raised at each call, even when the value has not changed.
    OnGroundedChanged.Invoke(grounded);
}

void BaseGroundedAbility::OnTouchedGround() {
    OnGrounded.Invoke();
    CharacterController* controller = _characterController.Get();
    if (controller && controller->isPlayer()) Feedback::Execute("Land")->SetTarget(gameObject());
}

}  // namespace game
