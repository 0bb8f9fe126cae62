/*
 * Turns screen drags into a velocity on the ground plane and moves the root by it. While a drag is
 * past the threshold, Pan rebuilds the velocity from the touch delta; otherwise the last velocity
 * shrinks by touchDeceleration at each call and gives the glide. The distance ratio relies on the
 * spring's z recorded in OnCreate.
 */
#include "characters/camera/BaseCameraPanMovement.h"

#include "characters/camera/BaseCameraPinchZoom.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikVector2.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void BaseCameraPanMovement::OnCreate() {
    BaseCameraComponent::OnCreate();
    engine::Transform* spring = Spring();
    _cameraInitialDistance = spring ? spring->localPosition().z : 0.0f;
    _cameraPinchZoom = GetComponent<BaseCameraPinchZoom>();
}

bool BaseCameraPanMovement::CanExecute() {
    BaseCameraPinchZoom* pinch = _cameraPinchZoom.Get();
    return componentEnabled && !(pinch && pinch->IsPinching());
}

void BaseCameraPanMovement::Pan() {
    if (!CanExecute()) return;
    game::GameData* data = gameData();
    if (data && TavikBool::ValueOf(data->touchDown) && IsThresholdPassed()) {
        const engine::Vector2 d = TavikVector2::ValueOf(data->touchDeltaPositionScreen);
        _velocity = engine::Vector3(d.x, 0, d.y) * touchSensitivity * 0.1f;
        if (engine::Application::isEditor()) _velocity = _velocity * mouseSensitivityFactor;
        engine::Transform* spring = Spring();
        // A spring at distance 0 at creation gives no ratio: the distance is then not counted.
        const float ratio = spring && _cameraInitialDistance != 0 ? spring->localPosition().z / _cameraInitialDistance : 1.0f;
        // Panning speeds up as the camera backs away. With an initial z of -20 and a current z of
        // -40 the ratio is 2, so a 10 pixel drag gives 10 * 0.3 * 0.1 * 2 = 0.6, and 0.48 after
        // the deceleration below.
        _velocity = _velocity * (ratio * distanceFactor);
    }
    _velocity = _velocity * touchDeceleration;
    Root()->set_position(Clamp(Root()->position() - _velocity));
}

bool BaseCameraPanMovement::IsThresholdPassed() {
    game::GameData* data = gameData();
    if (!data) return false;
    // Measured from where the touch began, not along its path, so a finger that returns within the
    // threshold stops steering; exactly 30 pixels does not pass.
    return engine::Vector2::Distance(TavikVector2::ValueOf(data->touchInitialPositionScreen),
                                     TavikVector2::ValueOf(data->touchPositionScreen)) > touchThreshold;
}

}  // namespace game
