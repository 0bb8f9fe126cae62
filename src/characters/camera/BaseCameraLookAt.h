#pragma once

#include "characters/camera/BaseCameraComponent.h"

namespace game {

// Turns the virtual camera's own camera toward its target plus an offset.
class BaseCameraLookAt : public BaseCameraComponent {
public:
    BaseCameraLookAt() = default;
    BaseCameraLookAt(const BaseCameraLookAt& other) = default;

    float smoothTime = 0.2f;
    engine::Vector3 offset;
    bool offsetRelative = false;

    void ResetComponent() override;
    void OnFrame() override { LookAt(); }
    virtual void LookAt();
    virtual engine::Quaternion GetLookAtRotation();

protected:
    engine::Vector3 _velocity;
};

}  // namespace game
