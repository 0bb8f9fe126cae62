#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// Clips the graphics and hits below it to the rectangle of its object. `showMaskGraphic`
// tells whether the object's own graphic is drawn.
class Mask : public Behaviour {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace engine
