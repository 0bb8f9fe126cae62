/*
 * Turns the root smoothly toward a helper transform parented to the target. FollowRotation creates
 * the helper on the first executed frame that has a target and gives it the root's rotation of
 * that moment, so following starts from the current heading and later turns of the target carry
 * over. Until the helper exists, the rotation captured in OnCreate stands in for it.
 */
#include "characters/camera/BaseCameraFollowRotation.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

namespace game {

void BaseCameraFollowRotation::OnCreate() {
    BaseCameraComponent::OnCreate();
    _initialRotation = Root()->rotation();
}

void BaseCameraFollowRotation::ResetComponent() {
    Root()->set_rotation(_rotationTarget ? GetFollowRotation() : _initialRotation);
}

void BaseCameraFollowRotation::FollowRotation() {
    if (!CanExecute()) return;
    if (!_rotationTarget) SpawnRotationTarget();
    if (!_rotationTarget) return;
    _velocity = TavikExtensions::ZeroNaN(_velocity);
    Root()->set_rotation(
        TavikUtilities::SmoothDampQuaternion(Root()->rotation(), GetFollowRotation(), _velocity, smoothTime));
}

engine::Quaternion BaseCameraFollowRotation::GetFollowRotation() {
    engine::Transform* helper = _rotationTarget.Get();
    if (!helper) return _initialRotation;
    const engine::Vector3 e = helper->eulerAngles();
    const engine::Vector3 initial = _initialRotation.eulerAngles();
    // An axis that is not followed keeps its initial angle: helper (10, 90, 0) and initial (30, 0,
    // 0) with just y followed give (30, 90, 0).
    return engine::Quaternion::Euler(followAxis.x ? e.x : initial.x, followAxis.y ? e.y : initial.y,
                                     followAxis.z ? e.z : initial.z);
}

void BaseCameraFollowRotation::SpawnRotationTarget() {
    engine::GameObject* target = Target();
    if (!target) return;
    auto* helper = engine::GameObject::Create("Camera Rotation Target");
    helper->transform()->SetParent(target->transform(), true);
    helper->transform()->set_localPosition(engine::Vector3::zero());
    helper->transform()->set_rotation(Root()->rotation());
    _rotationTarget = helper->transform();
}

}  // namespace game
