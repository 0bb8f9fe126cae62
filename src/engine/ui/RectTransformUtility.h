#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom-left) and UI rectangles. A null
// camera means a screen-space overlay canvas, whose world space is the screen in pixels.
class RectTransformUtility {
public:
    // The ray through a screen point: from the camera, or straight along +Z for the overlay.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // False when the ray runs parallel to the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The anchored position that puts `rect`'s pivot on `worldPoint` (its plane's x and y).
    static Vector2 AnchoredPositionAt(const RectTransform& rect, Vector3 worldPoint);
    // The anchored position under `to`'s parent that puts a rectangle laid out like `to` over the
    // centre of `from` on the screen (overlay canvases).
    static Vector2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);
};

}  // namespace engine
