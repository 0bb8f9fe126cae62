/*
 * Records the camera's field of view at creation, then on each frame eases it towards a goal
 * worked out from the target's distance.
 */
#include "characters/camera/BaseCameraZoom.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace game {

void BaseCameraZoom::OnCreate() {
    BaseCameraComponent::OnCreate();
    if (engine::Camera* own = _camera.Get()) _initialZoom = own->fieldOfView;
}

void BaseCameraZoom::ResetComponent() {
    if (engine::Camera* own = _camera.Get()) own->fieldOfView = _initialZoom;
}

void BaseCameraZoom::SetZoom() {
    engine::Camera* own = _camera.Get();
    if (!CanExecute() || !own) return;
    const float distance = engine::Vector3::Distance(GetTargetPosition(), own->transform()->position());
    // With _initialZoom 60, zoomValue 10, zoomDistanceValue 2 and distance 5, the goal is 60 - 10
    // - 10 = 40.
    const float goal = _initialZoom - zoomValue - distance * zoomDistanceValue;
    // A NaN velocity would otherwise feed into each later step.
    if (std::isnan(_velocity)) _velocity = 0;
    const float fov = engine::Mathf::SmoothDamp(own->fieldOfView, goal, _velocity, smoothTime, engine::Mathf::Infinity,
                                                engine::Time::deltaTime());
    own->fieldOfView = engine::Mathf::Clamp(fov, fovLimits.x, fovLimits.y);
}

}  // namespace game
