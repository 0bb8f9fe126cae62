/*
 * Gives an ability access to its character through one stored reference to the controller above
 * it. Init looks up the controller and state once, on creation or on the first state enter or
 * exit, whichever comes first. The accessors ask the controller on every call, so a swapped
 * renderer or animator is picked up at once, and they return null when the controller is gone.
 */
#include "characters/BaseAbility.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

engine::Renderer* BaseAbility::Renderer() const {
    auto* controller = _characterController.Get();
    return controller ? controller->Renderer() : nullptr;
}

engine::Rigidbody* BaseAbility::rigidbody() const {
    auto* controller = _characterController.Get();
    return controller ? controller->rigidbody() : nullptr;
}

engine::Animator* BaseAbility::animator() const {
    auto* controller = _characterController.Get();
    return controller ? controller->animator() : nullptr;
}

engine::Transform* BaseAbility::character() const {
    auto* controller = _characterController.Get();
    return controller ? controller->characters() : nullptr;
}

engine::Collider* BaseAbility::collider() const {
    auto* controller = _characterController.Get();
    return controller ? controller->collider.Get() : nullptr;
}

BaseInputsData* BaseAbility::Inputs() const {
    auto* controller = _characterController.Get();
    return controller ? &controller->Inputs : nullptr;
}

// Reached through the game data instead of the controller, so it does not depend on a character
// being found.
BaseCameraManager* BaseAbility::camera() const {
    auto* data = gameData();
    return data ? data->cameraManager.Get() : nullptr;
}

engine::Vector3 BaseAbility::velocity() const {
    auto* body = rigidbody();
    return body ? body->velocity() : engine::Vector3::zero();
}

engine::Transform* BaseAbility::transform() const {
    auto* controller = _characterController.Get();
    return controller ? controller->transform() : nullptr;
}

void BaseAbility::Reset() {
    TavikBehavior::Reset();
    if (!GetComponent<CharacterController>()) engine::Log::Warning("No CharacterController found", this);
    _characterController = GetComponentInParent<CharacterController>(true);
}

void BaseAbility::OnValidate() {
    // Fills only a missing reference here; Init searches again at run time and replaces whatever
    // was stored.
    if (!_characterController) _characterController = GetComponentInParent<CharacterController>(true);
}

void BaseAbility::OnCreate() { Init(); }

void BaseAbility::Init() {
    // The flag is set before the search and regardless of its outcome, so a failed search is not
    // repeated and an ability moved under another character keeps its first controller.
    if (_init) return;
    _init = true;
    _characterController = GetComponentInParent<CharacterController>(true);
    _characterState = GetComponentInParent<BaseCharacterState>(true);
}

bool BaseAbility::CanExecute() {
    auto* controller = _characterController.Get();
    // The controller is tested before its fields are read; a dead character or one without a body
    // cannot act.
    return enabled() && IsGamePlaying() && controller && !controller->isDead && controller->rigidbody();
}

// Does nothing after the first Init, so it matters only when a state change arrives before
// OnCreate. An override should keep this call if it uses the controller.
void BaseAbility::OnStateEnter() { Init(); }

void BaseAbility::OnStateExit() { Init(); }

// Switches only the component's enabled flag, which CanExecute reads.
void BaseAbility::SetActive(bool active) { set_enabled(active); }

bool BaseAbility::IsGamePlaying() const {
    auto* data = gameData();
    // Missing game data counts as not playing.
    return data && data->IsPlaying();
}

CharacterController* BaseAbility::characterController() const { return _characterController.Get(); }

BaseCharacterState* BaseAbility::characterState() const { return _characterState.Get(); }

}  // namespace game
