#pragma once

#include "characters/camera/BaseCameraComponent.h"

#include "engine/math/Vector2.h"

namespace game {

// Narrows the own camera's field of view with a fixed amount and the target's distance.
class BaseCameraZoom : public BaseCameraComponent {
public:
    BaseCameraZoom() = default;
    BaseCameraZoom(const BaseCameraZoom& other) = default;

    float zoomValue = 0;
    float zoomDistanceValue = 0;
    engine::Vector2 fovLimits{20, 100};
    float smoothTime = 0.2f;

    void OnCreate() override;
    void ResetComponent() override;
    void OnFrame() override { SetZoom(); }
    virtual void SetZoom();

protected:
    float _initialZoom = 0;
    float _velocity = 0;
};

}  // namespace game
