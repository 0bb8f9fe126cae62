#pragma once

#include "characters/camera/BaseCameraComponent.h"

namespace game {

// Turns the root about world up through its own position, ramping its speed up after a reset.
class BaseCameraRotateAround : public BaseCameraComponent {
public:
    static constexpr const char* RampTweenId = "CameraRotateAround";

    BaseCameraRotateAround() = default;
    BaseCameraRotateAround(const BaseCameraRotateAround& other) = default;

    float speed = 1;
    bool isIndependantUpdate = false;

    void OnCreate() override;
    void ResetComponent() override;
    void OnFrame() override { RotateAround(); }
    virtual void RotateAround();

protected:
    engine::Quaternion _initialRotation = engine::Quaternion::identity();
    float _speed = 0;
};

}  // namespace game
