/*
 * Declares the position follower and its tuning values; smoothTime serves the whole vector, and
 * smoothTimes replaces it per axis when separateAxis is set.
 */
#pragma once

#include "characters/AxisBoolean.h"
#include "characters/camera/BaseCameraComponent.h"

#include "engine/core/Ref.h"

namespace game {

class BaseCameraClampPosition;

// Moves the virtual camera's root after its target plus an offset, per followed axis.
class BaseCameraFollowPosition : public BaseCameraComponent {
public:
    BaseCameraFollowPosition() = default;
    BaseCameraFollowPosition(const BaseCameraFollowPosition& other) = default;

    // Holds the root while the target has not advanced along its own z since the last followed
    // position.
    bool onlyForward = false;
    AxisBoolean followAxis{true, true, true};
    engine::Vector3 offset;
    bool offsetRelative = false;
    bool separateAxis = false;
    float smoothTime = 0.2f;
    engine::Vector3 smoothTimes{0.2f, 0.2f, 0.2f};

    void OnCreate() override;
    void ResetComponent() override;
    void OnFrame() override { FollowPosition(); }
    virtual void FollowPosition();
    virtual engine::Vector3 GetFollowPosition();
    virtual engine::Vector3 GetClampedPosition(engine::Vector3 position);
    virtual bool IsTargetMovingForward();

protected:
    engine::Vector3 _velocity;
    // Written by GetFollowPosition and read by IsTargetMovingForward.
    engine::Vector3 _previousPosition;
    engine::Vector3 _initialPosition;
    // Optional: while it is empty the goal is used unclamped.
    engine::Ref<BaseCameraClampPosition> _clampPosition;
};

}  // namespace game
