/*
 * Finds what lies under the pointer, either among the graphics of a canvas or among the colliders
 * a camera sees. A raycaster is registered with UISystem while enabled, and its Raycast appends
 * hits to a list that may already hold those of others. Graphics are ordered by drawing depth,
 * topmost first, and colliders by distance, nearest first. `index` records a hit's place in the
 * combined list.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/internal/UISystem.h"

#include <algorithm>

namespace engine {

// Both references are looked up on every call, so a stored result stops being valid once either
// one gives null.
bool RaycastResult::isValid() const { return module.Get() != nullptr && gameObject.Get() != nullptr; }

void BaseRaycaster::OnEnabled() { detail::UISystem::AddRaycaster(this); }
void BaseRaycaster::OnDisabled() { detail::UISystem::RemoveRaycaster(this); }
// UISystem is handed a raw pointer, so it is withdrawn at destruction as well as on disable.
void BaseRaycaster::OnDestroyed() { detail::UISystem::RemoveRaycaster(this); }

// --- GraphicRaycaster

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    // The root canvas decides the render mode, also for nested canvases. Other modes return the
    // lowest int, which ranks them below any overlay canvas.
    if (c && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (c && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
        return detail::UISystem::RootCanvasRenderOrder(c->rootCanvas());
    return INT_MIN;
}

namespace {

// Graphics of `canvas` in drawing order, with each one's depth in the drawing of the canvas
// that sorts them (nested canvases without their own sorting draw in their parent's order).
void CollectGraphics(Transform* t, const Canvas* canvas, const Canvas* sorting, int& depth,
                     std::vector<std::pair<Graphic*, int>>& out) {
    // Visits parents before children and children in order, so a higher depth means drawn later.
    // An inactive object ends the walk for its whole subtree.
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // A nested canvas with its own sorting is left out with everything below it. The `sorting`
    // canvas is exempt, since the walk starts there and it may override sorting itself.
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c->enabled() && c->overrideSorting && c != sorting) return;  // sorts by itself
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        // Graphics of other canvases use up a depth too. With graphics A, N, B, where N belongs to
        // a nested canvas, this canvas gets 0 and 2 and the nested one gets 1, so hits from both
        // raycasters can be compared.
        const int d = depth++;
        if (g->canvas() == canvas) out.emplace_back(g, d);
    }
    for (Transform* child : t->children()) CollectGraphics(child, canvas, sorting, depth, out);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    // Outside overlay mode the pointer can only be projected through a camera.
    if (own->rootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay && !camera) return;
    const Canvas* sorting = own->sortingCanvas();
    int depth = 0;
    std::vector<std::pair<Graphic*, int>> graphics;
    // Starts at the sorting canvas and not at `own`, so that depths count from the start of the
    // shared drawing order.
    CollectGraphics(const_cast<Canvas*>(sorting)->transform(), own, sorting, depth, graphics);

    std::vector<RaycastResult> hits;
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, eventData.position);
    for (auto [graphic, d] : graphics) {
        if (!graphic->raycastTarget) continue;
        if (!graphic->Raycast(eventData.position, camera)) continue;
        const Transform* gt = graphic->transform();
        const Vector3 normal = gt->rotation() * Vector3::forward();
        if (ignoreReversedGraphics) {
            const Vector3 toCamera = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
            // A graphic turned half around its vertical axis has a dot product of -1 and is
            // skipped, as is one seen exactly edge-on at 0. Without a camera the view direction is
            // plain forward.
            if (Vector3::Dot(toCamera, normal) <= 0) continue;
        }
        float distance = 0;
        if (camera) {
            // Intersects the ray with the graphic's plane: a ray from the origin along +z meets a
            // plane at z = 5 at distance 5. A ray almost parallel to the plane would divide by
            // nearly zero, and a negative distance lies behind the ray's origin. Without a camera
            // the distance stays 0.
            const float denominator = Vector3::Dot(normal, ray.direction());
            if (Mathf::Abs(denominator) < 1e-6f) continue;
            distance = Vector3::Dot(normal, gt->position() - ray.origin) / denominator;
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.gameObject = graphic->gameObject();
        r.module = this;
        r.graphic = graphic;
        r.distance = distance;
        r.depth = d;
        r.sortingOrder = sorting->sortingOrder;
        r.screenPosition = eventData.position;
        r.worldPosition = ray.GetPoint(distance);
        // A graphic's forward axis points away from the viewer, so it is negated to face back.
        r.worldNormal = -normal;
        r.color = graphic->color();
        r.inheritedAlpha = graphic->inheritedAlpha();
        hits.push_back(r);
    }
    // The graphic drawn last is on top and has to come first.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (RaycastResult& r : hits) {
        // Numbering continues after hits already in the list: with 3 present, the first one here
        // gets 3.
        r.index = static_cast<float>(results.size());
        results.push_back(r);
    }
}

// --- PhysicsRaycaster

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

int PhysicsRaycaster::finalEventMask() const {
    const Camera* camera = eventCamera();
    // A layer must be both drawn by the camera and wanted by the raycaster: 0b0110 & 0b0011 leaves
    // 0b0010. Without a camera no layer is left.
    return camera ? (camera->cullingMask & eventMask) : 0;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    // A camera may cover only part of the screen; pointers outside that part hit nothing.
    if (!camera->pixelRect().Contains(eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    const float distance = camera->farClipPlane - camera->nearClipPlane;
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, distance, finalEventMask());
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Cutting after the sort keeps the nearest hits: 7, 2 and 5 with a limit of 2 leave 2 and 5. A
    // limit of 0 or less means no limit.
    if (maxRayIntersections > 0 && static_cast<int>(hits.size()) > maxRayIntersections) hits.resize(static_cast<size_t>(maxRayIntersections));
    for (const RaycastHit& hit : hits) {
        Collider* collider = hit.collider();
        if (!collider) continue;
        RaycastResult r;
        r.gameObject = collider->gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
        r.index = static_cast<float>(results.size());
        results.push_back(r);
    }
}

}  // namespace engine
