#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class BaseCameraManager;
class BaseVirtualCamera;
class FOVData;

// Drives the camera taken from the camera rig's active virtual camera. The reference value is
// taken with the camera (at first use and at each camera change), never at a play.
class FOVManager {
public:
    static void Execute(FOVData* data);
    static void OnCameraChange(BaseVirtualCamera* virtualCamera);
    static void SetValue(float value);

    static engine::Camera* camera() { return _camera.Get(); }
    static float initialFOV() { return _initialFOV; }
    static void ResetForTests();

private:
    // Binds to the scene's camera manager (again after a scene change) and takes its camera.
    static BaseCameraManager* Initialize();

    static inline engine::Ref<engine::Camera> _camera;
    static inline engine::Ref<BaseCameraManager> _boundManager;
    static inline float _initialFOV = 60;
    static inline bool _hasInitialized = false;
};

}  // namespace game
