/*
 * Aims the camera itself, not the root, at the target plus an offset, smoothing the turn over
 * frames through _velocity; a reset lines it up with its parent again.
 */
#include "characters/camera/BaseCameraLookAt.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/render/Camera.h"

namespace game {

void BaseCameraLookAt::ResetComponent() {
    if (engine::Camera* own = _camera.Get()) own->transform()->set_localRotation(engine::Quaternion::identity());
}

void BaseCameraLookAt::LookAt() {
    engine::Camera* own = _camera.Get();
    if (!CanExecute() || !own) return;
    _velocity = TavikExtensions::ZeroNaN(_velocity);
    engine::Transform* t = own->transform();
    t->set_rotation(TavikUtilities::SmoothDampQuaternion(t->rotation(), GetLookAtRotation(), _velocity, smoothTime));
}

engine::Quaternion BaseCameraLookAt::GetLookAtRotation() {
    engine::Camera* own = _camera.Get();
    if (!own) return engine::Quaternion::identity();
    const engine::Vector3 o = offsetRelative ? GetTargetRotation() * offset : offset;
    // With the target at (0, 1, 10), offset (0, 1, 0) and the camera at (0, 2, 0), the direction
    // is (0, 0, 10).
    return engine::Quaternion::LookRotation(GetTargetPosition() + o - own->transform()->position());
}

}  // namespace game
