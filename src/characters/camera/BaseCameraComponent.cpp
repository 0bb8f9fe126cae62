/*
 * Gives camera behaviours their shared links and reset rules. OnCreate looks up the manager,
 * virtual camera and render camera once; the accessors then read the target, spring and shake
 * through the virtual camera on each call, so a changed target is picked up at once. Enabling and
 * the main menu event both lead to ResetComponent, each behind its own flag.
 */
#include "characters/camera/BaseCameraComponent.h"

#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

engine::GameObject* BaseCameraComponent::Target() const {
    BaseVirtualCamera* camera = _virtualCamera.Get();
    return camera ? camera->target.Get() : nullptr;
}

engine::Transform* BaseCameraComponent::Spring() const {
    BaseVirtualCamera* camera = _virtualCamera.Get();
    return camera ? camera->Spring() : nullptr;
}

engine::Transform* BaseCameraComponent::Shake() const {
    BaseVirtualCamera* camera = _virtualCamera.Get();
    return camera ? camera->Shake() : nullptr;
}

void BaseCameraComponent::OnCreate() {
    auto* data = gameData();
    BaseCameraManager* manager = nullptr;
    if (data && data->TryGetManager(manager) && manager) _cameraManager = manager;
    // Looked up on this same object; if there is none, CanExecute stays false and the accessors
    // return null.
    _virtualCamera = GetComponent<BaseVirtualCamera>();
    _camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (data && data->onMainMenu) data->onMainMenu->BindListener(TavikAction(this, &BaseCameraComponent::OnMainMenu));
}

void BaseCameraComponent::OnEnabled() {
    if (resetOnEnable) ResetComponent();
}

void BaseCameraComponent::OnMainMenu() {
    // The flag is read when the event arrives, not when the listener is bound, so it can be
    // changed at run time.
    if (resetOnMainMenu) ResetComponent();
}

bool BaseCameraComponent::CanExecute() {
    if (!componentEnabled) return false;
    BaseVirtualCamera* camera = _virtualCamera.Get();
    if (!camera) return false;
    // With type None and no target, GetTargetPosition and GetTargetRotation fall back to the world
    // origin and identity.
    return camera->targetType == BaseVirtualCamera::TargetType::None || camera->target;
}

engine::Vector3 BaseCameraComponent::GetTargetPosition() {
    engine::GameObject* target = Target();
    return target ? target->transform()->position() : engine::Vector3::zero();
}

engine::Quaternion BaseCameraComponent::GetTargetRotation() {
    engine::GameObject* target = Target();
    return target ? target->transform()->rotation() : engine::Quaternion::identity();
}

BaseVirtualCamera* BaseCameraComponent::virtualCamera() const { return _virtualCamera.Get(); }

}  // namespace game
