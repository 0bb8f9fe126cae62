/*
 * Holds a camera pose that can exchange position, rotation, field of view and spring offset with
 * the manager's real rig. Creation registers with the manager and resolves the target, and the
 * first frame switches the object off unless it is the active one. Activation and deactivation go
 * through the manager, so its activeVirtualCamera and this object's on state change together. The
 * copy methods read the cached manager and do nothing without one.
 */
#include "characters/camera/BaseVirtualCamera.h"

#include "characters/BaseCharacterController.h"
#include "characters/camera/BaseCameraComponent.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "core/TavikSceneObject.h"
#include "util/TavikUtilities.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

engine::Vector3 BaseVirtualCamera::Position() const { return transform()->position(); }

engine::Quaternion BaseVirtualCamera::Rotation() const { return transform()->rotation(); }

engine::Vector3 BaseVirtualCamera::SpringPosition() {
    engine::Transform* spring = Spring();
    return spring ? spring->localPosition() : engine::Vector3::zero();
}

engine::Camera* BaseVirtualCamera::Camera() {
    // The search repeats only while the cached reference is empty, so a camera that has gone is
    // looked up again on the next call.
    if (!_camera && gameObject()) _camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    return _camera.Get();
}

engine::Transform* BaseVirtualCamera::Spring() {
    if (!_spring && gameObject() && transform()->childCount() > 0) _spring = transform()->GetChild(0);
    return _spring.Get();
}

engine::Transform* BaseVirtualCamera::Shake() {
    if (!_shake) {
        engine::Transform* spring = Spring();
        if (spring && spring->childCount() > 0) _shake = spring->GetChild(0);
    }
    return _shake.Get();
}

bool BaseVirtualCamera::isActive() const {
    BaseCameraManager* manager = _cameraManager.Get();
    return manager && manager->activeVirtualCamera.Get() == this;
}

bool BaseVirtualCamera::isSolo() {
    engine::Camera* own = Camera();
    // Depth 100 is the mark Solo sets and Unsolo clears, so no separate flag is kept.
    return own && own->depth == 100;
}

void BaseVirtualCamera::OnCreate() {
    auto* data = gameData();
    if (data && data->onLevelLoaded)
        data->onLevelLoaded->BindListener(TavikAction(this, &BaseVirtualCamera::OnLevelLoaded));
    if (engine::Camera* own = Camera()) {
        own->set_enabled(false);
        own->depth = 0;
    }
    _cameraComponents.clear();
    for (BaseCameraComponent* component : gameObject()->GetComponents<BaseCameraComponent>())
        _cameraComponents.emplace_back(component);
    BaseCameraManager* manager = nullptr;
    // Without a manager nothing below runs; Player and Winner targets are still picked up later by
    // OnLevelLoaded and OnFrame.
    if (!data || !data->TryGetManager(manager) || !manager) return;
    _cameraManager = manager;
    manager->AddVirtualCamera(this);
    // Must follow the assignment of _cameraManager, which the copies read.
    RunCopies(onAwakeCopySpring, onAwakeCopyPosition, onAwakeCopyRotation, onAwakeCopyFOV);
    if (targetType == TargetType::TavikVar) {
        if (TavikSceneObject* variable = tavikVarTarget.Get()) {
            // Later changes of the variable arrive here, and a change to null clears the target; a
            // null starting value is skipped below.
            variable->BindListener(TavikSceneObject::TypedCallback(
                this, [this](const engine::Ref<engine::GameObject>& value) { SetTarget(value.Get()); }));
            if (engine::GameObject* current = variable->value().Get()) SetTarget(current);
        }
    } else if (targetType == TargetType::Custom) {
        SetTarget(customTarget.Get());
    }
}

void BaseVirtualCamera::OnFirstFrame() {
    BaseCameraManager* manager = _cameraManager.Get();
    if (!manager) return;
    // A camera made active before its first frame stays on. The second test keeps activateOnAwake
    // from taking over from an active camera.
    if (manager->activeVirtualCamera.Get() != this) Deactivate();
    if (activateOnAwake && !manager->activeVirtualCamera) manager->SetActiveCamera(this, true, true);
}

void BaseVirtualCamera::OnLevelLoaded() {
    auto* data = gameData();
    // The empty-target test keeps a target that was already chosen, and OnFrame repeats the call
    // so a player that appears late is still found.
    if (targetType == TargetType::Player && !target && data && data->player)
        SetTarget(data->player->gameObject());
}

void BaseVirtualCamera::OnFrame() {
    OnLevelLoaded();
    auto* data = gameData();
    if (targetType == TargetType::Winner && !target && data && data->winner)
        SetTarget(data->winner->gameObject());
}

void BaseVirtualCamera::Activate() {
    BaseCameraManager* manager = _cameraManager.Get();
    if (!manager) return;
    // SetActiveCamera may end up destroying this object, so the reference is tested before any
    // member is touched again.
    engine::Ref<BaseVirtualCamera> self(this);
    // Skipped when already active, so a call back from the manager for the active camera does not
    // loop.
    if (manager->activeVirtualCamera.Get() != this) manager->SetActiveCamera(this, false, false);
    if (!self) return;
    gameObject()->SetActive(true);
    engine::Camera* own = Camera();
    engine::Camera* real = manager->Camera();
    if (own && real) {
        own->backgroundColor = real->backgroundColor;
        own->clearFlags = real->clearFlags;
    }
    RunCopies(copySpring, copyPosition, copyRotation, copyFOV);
}

void BaseVirtualCamera::Deactivate() {
    // Only the active camera is taken off the manager, so switching off another one leaves the
    // active one in place.
    if (BaseCameraManager* manager = _cameraManager.Get())
        if (manager->activeVirtualCamera.Get() == this) manager->RemoveActiveCamera();
    gameObject()->SetActive(false);
}

void BaseVirtualCamera::Solo() {
    engine::Camera* own = Camera();
    if (!own) return;
    own->depth = 100;
    // Outside play mode only the depth changes.
    if (engine::Application::isPlaying()) own->set_enabled(true);
}

void BaseVirtualCamera::Unsolo() {
    engine::Camera* own = Camera();
    if (!own) return;
    own->depth = 0;
    if (engine::Application::isPlaying()) own->set_enabled(false);
}

void BaseVirtualCamera::SetTarget(engine::GameObject* newTarget) { target = newTarget; }

void BaseVirtualCamera::CopyMainCamera() {
    if (!FindManagerForTools()) return;
    CopyPosition();
    CopyRotation();
    CopyFOV();
    CopySpring();
}

void BaseVirtualCamera::CopyPosition() {
    if (BaseCameraManager* manager = _cameraManager.Get()) transform()->set_position(manager->transform()->position());
}

void BaseVirtualCamera::CopyRotation() {
    if (BaseCameraManager* manager = _cameraManager.Get()) transform()->set_rotation(manager->transform()->rotation());
}

void BaseVirtualCamera::CopyFOV() {
    BaseCameraManager* manager = _cameraManager.Get();
    engine::Camera* own = Camera();
    engine::Camera* real = manager ? manager->Camera() : nullptr;
    if (own && real) own->fieldOfView = real->fieldOfView;
}

void BaseVirtualCamera::CopySpring() {
    BaseCameraManager* manager = _cameraManager.Get();
    engine::Transform* own = Spring();
    engine::Transform* real = manager ? manager->Spring() : nullptr;
    // The offset is local to the rig root, so it can be copied before or after position and
    // rotation.
    if (own && real) own->set_localPosition(real->localPosition());
}

void BaseVirtualCamera::PasteMainCamera() {
    if (!FindManagerForTools()) return;
    BaseCameraManager* manager = _cameraManager.Get();
    // Writes the other way, onto the real rig, with the root in world space and the spring in
    // local space.
    manager->transform()->set_position(transform()->position());
    manager->transform()->set_rotation(transform()->rotation());
    engine::Camera* own = Camera();
    engine::Camera* real = manager->Camera();
    if (own && real) real->fieldOfView = own->fieldOfView;
    engine::Transform* ownSpring = Spring();
    engine::Transform* realSpring = manager->Spring();
    if (ownSpring && realSpring) realSpring->set_localPosition(ownSpring->localPosition());
}

void BaseVirtualCamera::OnDestroyed() {
    if (BaseCameraManager* manager = _cameraManager.Get()) manager->RemoveVirtualCamera(this);
}

void BaseVirtualCamera::RunCopies(bool spring, bool position, bool rotation, bool fov) {
    if (spring) CopySpring();
    if (position) CopyPosition();
    if (rotation) CopyRotation();
    if (fov) CopyFOV();
}

bool BaseVirtualCamera::FindManagerForTools() {
    // OnCreate may not have run when a tool calls this, so the manager is searched for among
    // loaded objects and then kept.
    if (!_cameraManager) _cameraManager = TavikUtilities::FindLoadedObjectOfType<BaseCameraManager>(true);
    return static_cast<bool>(_cameraManager);
}

BaseCameraManager* BaseVirtualCamera::cameraManager() const { return _cameraManager.Get(); }

}  // namespace game
