/*
 * Drives the real camera rig toward the active virtual camera in two modes that take turns through
 * _isBlending. SetActiveCamera records the rig's current pose and starts a tween, whose steps
 * reach OnBlend and whose end reaches OnBlendEnded. Outside a blend, OnLateFrame follows the
 * active camera with a very short smoothing and then turns the billboards. Both modes write the
 * same transforms and lens values, so they must not run in the same frame.
 */
#include "characters/camera/BaseCameraManager.h"

#include "characters/camera/BaseVirtualCamera.h"
#include "core/GameData.h"
#include "ui/FaceCamera.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void BaseCameraManager::VirtualCamera::Activate() {
    if (BaseVirtualCamera* target = camera.Get()) target->Activate();
}

engine::Camera* BaseCameraManager::Camera() {
    if (!_camera && gameObject()) _camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    return _camera.Get();
}

engine::Transform* BaseCameraManager::Spring() {
    // The spring is by convention the first child of the rig root, and Shake() expects its
    // transform as the first child of the spring. Reordering children in the rig changes what is
    // found.
    if (!_spring && gameObject() && transform()->childCount() > 0) _spring = transform()->GetChild(0);
    return _spring.Get();
}

engine::Transform* BaseCameraManager::Shake() {
    if (!_shake) {
        engine::Transform* spring = Spring();
        if (spring && spring->childCount() > 0) _shake = spring->GetChild(0);
    }
    return _shake.Get();
}

void BaseCameraManager::OnCreate() {
    if (auto* data = gameData()) {
        data->mainCamera = Camera();
        data->cameraManager = this;
    }
}

void BaseCameraManager::OnLateFrame() {
    BaseVirtualCamera* active = activeVirtualCamera.Get();
    // During a blend OnBlend owns the rig; smoothing here as well would pull it off the tweened
    // path.
    if (!active || _isBlending || !Spring() || !Camera()) return;
    // The velocities persist between frames, one per smoothed value, so a NaN in one of them would
    // spread into the rig's pose.
    _positionVelocity = TavikExtensions::ZeroNaN(_positionVelocity);
    _rotationVelocity = TavikExtensions::ZeroNaN(_rotationVelocity);
    _springVelocity = TavikExtensions::ZeroNaN(_springVelocity);
    _cameraVelocity = TavikExtensions::ZeroNaN(_cameraVelocity);
    const float dt = engine::Time::deltaTime();
    engine::Transform* root = transform();
    root->set_position(engine::Vector3::SmoothDamp(root->position(), active->Position(), _positionVelocity,
                                                   _smoothTime, engine::Mathf::Infinity, dt));
    root->set_rotation(TavikUtilities::SmoothDampQuaternion(root->rotation(), active->Rotation(), _rotationVelocity,
                                                            _smoothTime));
    engine::Transform* spring = Spring();
    spring->set_localPosition(engine::Vector3::SmoothDamp(spring->localPosition(), active->SpringPosition(),
                                                          _springVelocity, _smoothTime, engine::Mathf::Infinity, dt));
    engine::Camera* real = Camera();
    engine::Camera* own = active->Camera();
    if (own) {
        engine::Transform* realTransform = real->transform();
        realTransform->set_localRotation(TavikUtilities::SmoothDampQuaternion(
            realTransform->localRotation(), own->transform()->localRotation(), _cameraVelocity, _smoothTime));
        // One velocity serves both lens values, since a camera takes one branch or the other.
        if (real->orthographic)
            real->orthographicSize = engine::Mathf::SmoothDamp(real->orthographicSize, own->orthographicSize,
                                                               _fovVelocity, _smoothTime, engine::Mathf::Infinity, dt);
        else
            real->fieldOfView = engine::Mathf::SmoothDamp(real->fieldOfView, own->fieldOfView, _fovVelocity,
                                                          _smoothTime, engine::Mathf::Infinity, dt);
    }
    // Runs after the rig has moved, so billboards turn to this frame's camera pose and not the
    // previous one.
    UpdateFaceCamera();
}

void BaseCameraManager::UpdateFaceCamera() {
    engine::Camera* real = Camera();
    if (!real) return;
    const engine::Vector3 p = real->transform()->position();
    const engine::Vector3 cameraForward = real->transform()->forward();
    // The loop walks its own copy, so a change to the shared list during the loop does not disturb
    // it.
    const auto billboards = FaceCamera::FaceCameraComponents;
    for (const auto& ref : billboards) {
        FaceCamera* billboard = ref.Get();
        engine::Transform* t = billboard ? billboard->cachedTransform() : nullptr;
        if (!t) continue;
        const engine::Vector3 b = t->position();
        // Keeps the viewing point on the lower-z side of the billboard, so the direction cannot
        // flip or shrink to zero. For a billboard at z 0, a camera at z -10 gives -10, while a
        // camera at z 5 gives -1.
        const float z = p.z < b.z ? p.z : b.z - 1;
        if (billboard->alignForward) {
            t->set_forward(billboard->inverse ? -cameraForward : cameraForward);
        } else {
            // The x part is left at 0, so the billboard tilts up or down toward the camera but
            // does not turn sideways.
            const engine::Vector3 along = billboard->inverse ? engine::Vector3(0, b.y - p.y, b.z - z)
                                                             : engine::Vector3(0, p.y - b.y, z - b.z);
            t->set_rotation(engine::Quaternion::LookRotation(along));
        }
    }
}

BaseVirtualCamera* BaseCameraManager::GetVirtualCamera(const std::string& cameraName) {
    // An exact entry whose reference is empty does not end the search; the suffixed name is still
    // tried. "Boss" can thus find "Boss Virtual Camera".
    if (auto it = virtualCamerasTable.find(cameraName); it != virtualCamerasTable.end() && it->second)
        return it->second.Get();
    if (auto it = virtualCamerasTable.find(cameraName + " Virtual Camera"); it != virtualCamerasTable.end())
        return it->second.Get();
    return nullptr;
}

void BaseCameraManager::AddVirtualCamera(BaseVirtualCamera* camera) {
    if (!camera) return;
    virtualCameras.push_back(VirtualCamera{engine::Ref<BaseVirtualCamera>(camera)});
    // A later camera with the same name takes over the table entry, while the list keeps both.
    // RemoveVirtualCamera works out the key again, so the name must not change in between.
    virtualCamerasTable[camera->gameObject() ? camera->gameObject()->name : camera->name] = camera;
}

void BaseCameraManager::RemoveVirtualCamera(BaseVirtualCamera* camera) {
    if (!camera) return;
    auto it = std::find_if(virtualCameras.begin(), virtualCameras.end(),
                           [camera](const VirtualCamera& entry) { return entry.camera.Get() == camera; });
    if (it != virtualCameras.end()) virtualCameras.erase(it);
    virtualCamerasTable.erase(camera->gameObject() ? camera->gameObject()->name : camera->name);
}

void BaseCameraManager::SetActiveCamera(const std::string& cameraName, bool instant, bool ignoreDirectorMode) {
    // An unknown name leaves the current camera active, whereas a null pointer passed to the other
    // overload removes it.
    if (BaseVirtualCamera* camera = GetVirtualCamera(cameraName)) SetActiveCamera(camera, instant, ignoreDirectorMode);
}

void BaseCameraManager::SetActiveCamera(BaseVirtualCamera* camera, bool instant, bool ignoreDirectorMode) {
    if (directorMode && !ignoreDirectorMode) return;
    if (!camera) {
        RemoveActiveCamera();
        return;
    }
    // Checked before anything changes, so a refused switch leaves the previous camera active. It
    // also lets the code below use Spring() and Camera() without null checks.
    if (!HasCompleteRig()) return;
    engine::Ref<BaseVirtualCamera> next(camera);
    // Read before Deactivate runs, because that call may run code that ends the new camera's life;
    // `next` is tested again afterwards for the same reason.
    const bool instantBlend = camera->instantBlend;
    if (BaseVirtualCamera* previous = activeVirtualCamera.Get()) previous->Deactivate();
    if (!next) return;
    activeVirtualCamera = next;
    next->Activate();
    // Activate may itself switch cameras or lose this one. The nested switch has then done its own
    // setup, and going on would overwrite its blend.
    if (!next || activeVirtualCamera != next) return;
    engine::Transform* root = transform();
    engine::Camera* real = Camera();
    // Taken from the real rig and not from the previous virtual camera, so a switch in the middle
    // of a blend continues from the pose on screen.
    _initialData.position = root->position();
    _initialData.rotation = root->rotation();
    _initialData.springLocalPosition = Spring()->localPosition();
    _initialData.cameraLocalRotation = real->transform()->localRotation();
    _initialData.fieldOfView = real->fieldOfView;
    _initialData.orthographicSize = real->orthographicSize;
    if (instant || instantBlend) {
        // No notice: listeners (the field-of-view effect) keep the camera and the reference they
        // last received; only a blended change hands them another.
        OnBlendEnded();
        return;
    }
    _isBlending = true;
    // A blend still running would go on writing the rig alongside the new one.
    engine::Tweens::Kill(engine::TweenId(BlendTweenId));
    // The callbacks hold a reference that they test at each call, so a tween that outlives the
    // manager does nothing.
    engine::Ref<BaseCameraManager> self(this);
    engine::Tweens::Virtual<float>(0.0f, 1.0f, next->blendDuration,
                                   [self](float value) {
                                       if (BaseCameraManager* manager = self.Get()) manager->OnBlend(value);
                                   })
        .SetId(BlendTweenId)
        .SetEase(next->blendEase)
        .OnComplete([self] {
            if (BaseCameraManager* manager = self.Get()) manager->OnBlendEnded();
        })
        .SetSpeedBased(next->IsSpeedBased)
        .SetUpdate(engine::TweenUpdateType::Late, true);
    // Raised last, when the new blend is fully set up, so a listener that switches again replaces
    // a complete state.
    OnCameraChange.Invoke(next.Get());
}

// With no active camera OnLateFrame returns early, so the rig stays where it is.
void BaseCameraManager::RemoveActiveCamera() {
    engine::Tweens::Kill(engine::TweenId(BlendTweenId));
    activeVirtualCamera.Reset();
    _isBlending = false;
}

void BaseCameraManager::OnBlend(float blendValue) {
    BaseVirtualCamera* active = activeVirtualCamera.Get();
    if (!active || !Spring() || !Camera()) return;
    // An ease that overshoots is held at the end pose instead of running past it.
    const float t = engine::Mathf::Clamp01(blendValue);
    engine::Transform* root = transform();
    // The start is fixed but the end is read anew at each step, so a moving virtual camera is
    // still met at t = 1. From x 0 toward x 10, t = 0.5 gives 5; if the camera has moved on to x
    // 20, the same t gives 10.
    root->set_position(engine::Vector3::LerpUnclamped(_initialData.position, active->Position(), t));
    root->set_rotation(engine::Quaternion::Slerp(_initialData.rotation, active->Rotation(), t));
    Spring()->set_localPosition(
        engine::Vector3::LerpUnclamped(_initialData.springLocalPosition, active->SpringPosition(), t));
    engine::Camera* real = Camera();
    if (engine::Camera* own = active->Camera()) {
        real->transform()->set_localRotation(
            engine::Quaternion::Slerp(_initialData.cameraLocalRotation, own->transform()->localRotation(), t));
        if (real->orthographic)
            real->orthographicSize = engine::Mathf::LerpUnclamped(_initialData.orthographicSize, own->orthographicSize, t);
        else
            real->fieldOfView = engine::Mathf::LerpUnclamped(_initialData.fieldOfView, own->fieldOfView, t);
    }
    active->OnBlend();
}

void BaseCameraManager::OnBlendEnded() {
    // Cleared before the camera is told, so code run from its OnBlendEnded already sees the blend
    // as finished.
    _isBlending = false;
    if (BaseVirtualCamera* active = activeVirtualCamera.Get()) active->OnBlendEnded();
}

void BaseCameraManager::OnBeginListElementGUI(int /*index*/) {}

void BaseCameraManager::OnEndListElementGUI(int /*index*/) {}

bool BaseCameraManager::HasCompleteRig() {
    if (Spring() && Camera()) return true;
    engine::Log::Error("The camera rig " + (gameObject() ? gameObject()->name : std::string()) +
                           " needs a spring child and a camera",
                       this);
    return false;
}

}  // namespace game
