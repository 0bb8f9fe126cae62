/*
 * Turns a field-of-view entry into one animated float on the active camera. Execute first makes
 * sure the camera manager's change notice is bound, then starts the entry's record with
 * _initialFOV as its reference. That reference is read when a camera is taken up, not at each
 * effect, so overlapping effects share one baseline.
 */
#include "feedback/effects/FOVManager.h"

#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/BaseGameData.h"
#include "feedback/effects/FOVData.h"

namespace game {

namespace {
float ValueOf(const engine::Camera& camera) { return camera.orthographic ? camera.orthographicSize : camera.fieldOfView; }
}  // namespace

void FOVData::Execute() { FOVManager::Execute(this); }

BaseCameraManager* FOVManager::Initialize() {
    BaseGameData* data = BaseGameData::Instance();
    BaseCameraManager* manager = data ? data->cameraManager.Get() : nullptr;
    if (!manager) return nullptr;
    if (_boundManager.Get() != manager) {
        // The notice is bound to its manager and goes with it; a new manager is bound anew.
        _boundManager = manager;
        manager->OnCameraChange.Subscribe(manager, [](BaseVirtualCamera* camera) { OnCameraChange(camera); });
        OnCameraChange(manager->activeVirtualCamera.Get());
    }
    _hasInitialized = true;
    return manager;
}

void FOVManager::OnCameraChange(BaseVirtualCamera* virtualCamera) {
    // A null virtual camera clears the held camera but keeps the former _initialFOV.
    _camera = virtualCamera ? virtualCamera->Camera() : nullptr;
    if (engine::Camera* camera = _camera.Get()) _initialFOV = ValueOf(*camera);
}

void FOVManager::Execute(FOVData* data) {
    BaseCameraManager* manager = Initialize();
    if (!manager) return;
    // A destroyed camera is taken again from the active virtual camera.
    if (!_camera) OnCameraChange(manager->activeVirtualCamera.Get());
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // With a reference of 60 and a relativeFOV of 10 the aim is 70, and it is still 70 for a
    // second effect started midway.
    const float target = data->isRelative ? _initialFOV + data->relativeFOV : data->FOV;
    auto current = []() -> float {
        // Looks the camera up at each call, since it may have been switched or destroyed after the
        // animation began.
        engine::Camera* held = _camera.Get();
        return held ? ValueOf(*held) : _initialFOV;
    };
    data->settings().Execute<float>(_initialFOV, current, target, &FOVManager::SetValue, "FOV", camera);
}

void FOVManager::SetValue(float value) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    if (camera->orthographic)
        camera->orthographicSize = value;
    else
        camera->fieldOfView = value;
}

void FOVManager::ResetForTests() {
    _camera.Reset();
    _boundManager.Reset();
    _initialFOV = 60;
    _hasInitialized = false;
}

}  // namespace game
