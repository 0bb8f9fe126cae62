/*
 * Works out where a canvas stands in its hierarchy and fits the outermost one to the screen or to
 * its camera's view. The root is found afresh by walking the parents on each query, so reparenting
 * needs no bookkeeping here. Scale, camera and sorting queries on a nested canvas all rest on such
 * a walk. Enabling registers the canvas with UISystem and then fits it, and a changed scale factor
 * fits it again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UISystem.h"

#include <cmath>

namespace engine {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    if (!gameObject()) return root;
    // The walk does not stop at the first hit: the last enabled canvas met, which is the
    // outermost, wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting || isRootCanvas()) return this;
    if (!gameObject()) return this;
    // Here the first match wins, so the nearest overriding canvas beats the root.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled() && (c->overrideSorting || c->isRootCanvas())) return c;
    return this;
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? _scaleFactor : root->scaleFactor();
}

void Canvas::set_scaleFactor(float value) {
    // Written as a negation so that NaN is refused too; UpdateRootRect divides by this value.
    if (!(value > 0) || !std::isfinite(value)) return;
    if (_scaleFactor == value) return;
    _scaleFactor = value;
    UpdateRootRect();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->worldCamera) return root->worldCamera.Get();
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Rect Canvas::pixelRect() const {
    const Camera* camera = eventCamera();
    if (camera && rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera) return camera->pixelRect();
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    if (!gameObject() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        const float factor = scaler->ComputeScaleFactor(
            Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), Screen::dpi());
        // An active scaler replaces a factor set by hand; an unusable result keeps the previous
        // one.
        if (factor > 0 && std::isfinite(factor)) _scaleFactor = factor;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const Rect screen = camera ? camera->pixelRect()
                               : Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // On a 1920 by 1080 overlay with factor 2 the rectangle is 960 by 540, and the local scale of
    // 2 set below brings it back to full size.
    const Vector2 size = screen.size() / _scaleFactor;
    if (rt->anchorMin() != Vector2::zero()) rt->set_anchorMin(Vector2::zero());
    if (rt->anchorMax() != Vector2::zero()) rt->set_anchorMax(Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->set_pivot({0.5f, 0.5f});
    Transform* t = transform();
    if (!camera) {
        t->set_rotation(Quaternion::identity());
        t->set_localScale({_scaleFactor, _scaleFactor, _scaleFactor});
        t->set_position({screen.center().x, screen.center().y, 0});
    } else {
        const Transform* ct = camera->transform();
        // Visible height at the plane: an orthographicSize of 5 gives 10 units, which over 1080
        // pixels is about 0.00926 units per pixel.
        const float viewHeight = camera->orthographic
                                     ? 2.0f * camera->orthographicSize
                                     : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        const float unitsPerPixel = screen.height > 0 ? viewHeight / screen.height : 1.0f;
        const float s = unitsPerPixel * _scaleFactor;
        t->set_rotation(ct->rotation());
        t->set_localScale({s, s, s});
        t->set_position(ct->position() + ct->forward() * planeDistance);
    }
    // An unchanged size skips the setter, so the update is requested explicitly after the move and
    // rescale above.
    if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
    else rt->ForceUpdateRectTransforms();
}

void Canvas::ForceUpdateCanvases() { detail::UISystem::UpdateCanvasesAndLayouts(); }

std::vector<Canvas*> Canvas::allCanvases() { return detail::UISystem::Canvases(); }

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnabled() {
    detail::UISystem::AddCanvas(this);
    UpdateRootRect();
}

void Canvas::OnDisabled() { detail::UISystem::RemoveCanvas(this); }
void Canvas::OnDestroyed() { detail::UISystem::RemoveCanvas(this); }

}  // namespace engine
