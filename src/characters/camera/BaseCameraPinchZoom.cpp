/*
 * Zooms by writing the spring's local z, with the wheel and the pinch both going through set_Zoom
 * and its limits. BaseCameraPanMovement reads the pinching flag kept here to hold still during a
 * pinch.
 */
#include "characters/camera/BaseCameraPinchZoom.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

float BaseCameraPinchZoom::Zoom() const {
    engine::Transform* spring = Spring();
    return spring ? spring->localPosition().z : 0.0f;
}

void BaseCameraPinchZoom::set_Zoom(float value) {
    engine::Transform* spring = Spring();
    if (!spring) return;
    engine::Vector3 p = spring->localPosition();
    // The farthest value, y, is the smaller number and so serves as the lower bound: with (-20,
    // -60), a value of -10 becomes -20.
    p.z = engine::Mathf::Clamp(value, zoomRange.y, zoomRange.x);
    spring->set_localPosition(p);
}

void BaseCameraPinchZoom::OnFrame() {
    Wheel();
    Pinch();
}

void BaseCameraPinchZoom::Wheel() {
    if (!engine::Application::isEditor() || !CanExecute()) return;
    set_Zoom(Zoom() + engine::Input::mouseScrollDelta().y * wheelSensitivity);
}

void BaseCameraPinchZoom::Pinch() {
    if (!CanExecute()) {
        _isPinching = false;
        return;
    }
    if (engine::Input::touchCount() >= 2) {
        _isPinching = true;
        const float d = engine::Vector2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
        // -1 marks that no pinch is under way. The first frame takes its own distance as the
        // previous one, so the zoom does not jump; spreading from 200 to 260 pixels then adds 6.
        if (_previousPinch == -1) _previousPinch = d;
        set_Zoom(Zoom() + (d - _previousPinch) * touchSensitivity);
        _previousPinch = d;
    } else {
        _isPinching = false;
        _previousPinch = -1;
    }
}

}  // namespace game
