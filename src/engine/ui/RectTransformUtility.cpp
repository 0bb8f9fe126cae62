/*
 * Carries points between the screen, the world and UI rectangles. Hit tests run as a chain: a
 * screen point becomes a ray, the ray meets the rectangle's plane, and that world point is taken
 * into local space and compared with rect(). The anchored-position helpers go from a world point
 * into the parent's space.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // The overlay's world x and y are pixels, so the ray keeps them and starts in front of the
    // canvas plane at z 0.
    return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Zeroed first so that the output is defined on failure too.
    worldPoint = Vector3::zero();
    if (!rect.gameObject()) return false;
    const Transform* t = rect.transform();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Plane plane(t->rotation() * Vector3::back(), t->position());
    const float denominator = Vector3::Dot(ray.direction(), plane.normal);
    if (Mathf::Abs(denominator) < 1e-6f) return false;
    // For an overlay rectangle at z 0 facing back, the origin is 100 in front and the denominator
    // is -1, so the ray travels 100.
    const float enter = -plane.GetDistanceToPoint(ray.origin) / denominator;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Both sides are in local space with the pivot at the origin, so the Transform's rotation and
    // scale are already accounted for.
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Vector2 RectTransformUtility::AnchoredPositionAt(const RectTransform& rect, Vector3 worldPoint) {
    if (!rect.gameObject()) return rect.anchoredPosition();
    const Transform* parent = rect.transform()->parent();
    // Without a parent, local space is world space.
    const Vector3 local = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Reverses the sum RectTransform makes when it writes the local position, so setting the
    // result puts the pivot on the point.
    return Vector2(local.x, local.y) - rect.AnchorReferencePoint();
}

Vector2 RectTransformUtility::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    if (!from.gameObject()) return to.anchoredPosition();
    const Vector3 centre = from.transform()->TransformPoint(Vector3(from.rect().center().x, from.rect().center().y, 0));
    // `to`'s pivot goes where its rectangle centre lands over `from`'s centre.
    const Vector2 toCentre = to.rect().center();
    Vector2 anchored = AnchoredPositionAt(to, centre);
    if (to.gameObject()) {
        const Vector3 scale = to.transform()->localScale();
        // AnchoredPositionAt places the pivot, so the pivot is moved back by the centre's offset
        // in parent units. With pivot 0, width 100 and scale 2 the centre lies 50 from the pivot,
        // which moves 100 to the left.
        anchored -= Vector2(toCentre.x * scale.x, toCentre.y * scale.y);
    }
    return anchored;
}

}  // namespace engine
