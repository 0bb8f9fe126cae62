/*
 * Smooths the root toward the target position plus an offset on each executed frame.
 * GetFollowPosition builds the goal, the optional clamp component limits it, and SmoothDamp
 * approaches it with a velocity kept between frames. GetFollowPosition also records the target
 * position that IsTargetMovingForward compares against, so the forward check has to run before it.
 */
#include "characters/camera/BaseCameraFollowPosition.h"

#include "characters/camera/BaseCameraClampPosition.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "util/TavikExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

void BaseCameraFollowPosition::OnCreate() {
    BaseCameraComponent::OnCreate();
    _clampPosition = GetComponent<BaseCameraClampPosition>();
    _initialPosition = Root()->position();
}

void BaseCameraFollowPosition::ResetComponent() {
    Root()->set_position(Target() ? GetFollowPosition() : _initialPosition);
}

void BaseCameraFollowPosition::FollowPosition() {
    if (!CanExecute() || (onlyForward && !IsTargetMovingForward())) return;
    const engine::Vector3 goal = GetClampedPosition(GetFollowPosition());
    _velocity = TavikExtensions::ZeroNaN(_velocity);
    engine::Transform* root = Root();
    engine::Vector3 p = root->position();
    if (separateAxis) {
        // smoothTimes are given along the target's own axes and turned into world axes here; the
        // absolute values keep the times from going negative. With a quarter turn about up, (0.1,
        // 0.2, 0.5) becomes (0.5, 0.2, 0.1).
        const engine::Vector3 turned = GetTargetRotation() * smoothTimes;
        const engine::Vector3 s(std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z));
        const float dt = engine::Time::deltaTime();
        for (int axis = 0; axis < 3; ++axis)
            p[axis] = engine::Mathf::SmoothDamp(p[axis], goal[axis], _velocity[axis], s[axis], engine::Mathf::Infinity, dt);
        root->set_position(p);
    } else {
        root->set_position(engine::Vector3::SmoothDamp(p, goal, _velocity, smoothTime, engine::Mathf::Infinity,
                                                       engine::Time::unscaledDeltaTime()));
    }
}

engine::Vector3 BaseCameraFollowPosition::GetFollowPosition() {
    const engine::Vector3 o = offsetRelative ? GetTargetRotation() * offset : offset;
    const engine::Vector3 t = GetTargetPosition();
    const engine::Vector3 current = Root()->position();
    // A frame refused by FollowPosition does not get here, so with onlyForward the target has to
    // get ahead of the last followed point before the root moves again.
    _previousPosition = t;
    return engine::Vector3(followAxis.x ? o.x + t.x : current.x, followAxis.y ? o.y + t.y : current.y,
                           followAxis.z ? o.z + t.z : current.z);
}

engine::Vector3 BaseCameraFollowPosition::GetClampedPosition(engine::Vector3 position) {
    BaseCameraClampPosition* clamp = _clampPosition.Get();
    return clamp ? clamp->GetClampedPosition(position) : position;
}

bool BaseCameraFollowPosition::IsTargetMovingForward() {
    engine::GameObject* target = Target();
    if (!target) return true;
    const engine::Vector3 d = target->transform()->InverseTransformVector(GetTargetPosition() - _previousPosition);
    // A target standing still counts as not moving forward, and the length check keeps the
    // division away from zero.
    const float length = d.magnitude();
    return length > 0.00001f && d.z / length > 0;
}

}  // namespace game
