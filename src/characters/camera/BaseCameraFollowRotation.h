#pragma once

#include "characters/AxisBoolean.h"
#include "characters/camera/BaseCameraComponent.h"

#include "engine/core/Ref.h"

namespace game {

// Turns the root with a helper object placed under the target, which keeps the camera's heading
// relative to the target and turns with it.
class BaseCameraFollowRotation : public BaseCameraComponent {
public:
    BaseCameraFollowRotation() = default;
    BaseCameraFollowRotation(const BaseCameraFollowRotation& other) = default;

    AxisBoolean followAxis{true, true, true};
    float smoothTime = 0.2f;

    void OnCreate() override;
    void ResetComponent() override;
    void OnFrame() override { FollowRotation(); }
    virtual void FollowRotation();
    // Without a rotation target, the initial rotation.
    virtual engine::Quaternion GetFollowRotation();
    virtual void SpawnRotationTarget();

protected:
    engine::Ref<engine::Transform> _rotationTarget;
    engine::Quaternion _initialRotation = engine::Quaternion::identity();
    engine::Vector3 _velocity;
};

}  // namespace game
