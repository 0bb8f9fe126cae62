#pragma once

#include "characters/camera/BaseCameraComponent.h"

#include "engine/core/Ref.h"

namespace game {

class BaseCameraPinchZoom;

// Moves the root against the finger along world X and Z once the drag passes a threshold, and
// lets a released pan glide to a stop. Needs no target; frozen while pinching.
class BaseCameraPanMovement : public BaseCameraComponent {
public:
    BaseCameraPanMovement() = default;
    BaseCameraPanMovement(const BaseCameraPanMovement& other) = default;

    float touchSensitivity = 0.3f;
    float mouseSensitivityFactor = 0.5f;
    // Screen pixels.
    float touchThreshold = 30;
    float touchDeceleration = 0.8f;
    float distanceFactor = 1;

    void OnCreate() override;
    bool CanExecute() override;
    void OnFrame() override { Pan(); }
    virtual void Pan();
    // An override point: the position unchanged.
    virtual engine::Vector3 Clamp(engine::Vector3 position) { return position; }
    virtual bool IsThresholdPassed();

protected:
    engine::Vector3 _velocity;
    float _cameraInitialDistance = 0;
    engine::Ref<BaseCameraPinchZoom> _cameraPinchZoom;
};

}  // namespace game
