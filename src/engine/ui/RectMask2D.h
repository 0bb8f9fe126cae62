#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;

// Clips graphics and hits below it to its rectangle shrunk by `padding` (left, bottom,
// right, top), without needing a graphic of its own.
class RectMask2D : public Behaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    Vector4 padding;

    // In the object's local space.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace engine
