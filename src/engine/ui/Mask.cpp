/*
 * Decides whether a pointer hit survives a mask, by testing the screen point against the mask's
 * rectangle, plain or padded.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A disabled mask clips nothing, so the point passes.
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = GetComponent<RectTransform>();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

Rect RectMask2D::canvasRect() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    const Rect r = rt->rect();
    // A rectangle from (0, 0) to (100, 50) with padding (10, 5, 20, 5) becomes (10, 5) to (80,
    // 45).
    return Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return true;
    Vector2 local;
    // No point on the rectangle's plane means no hit.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    return canvasRect().Contains(local);
}

}  // namespace engine
