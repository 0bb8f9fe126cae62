/*
 * Gives UI graphics their material, canvas, tint and hit test. Canvas lookup and Raycast both
 * climb the transform parents, starting at the graphic's own object, so components on ancestors
 * decide where it belongs and whether it can be hit. Enabling or disabling a graphic marks its
 * rectangle for a layout rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/internal/UIResources.h"

namespace engine {

std::shared_ptr<Material> Graphic::material() const { return _material ? _material : defaultGraphicMaterial(); }

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() { return detail::UIResources::DefaultMaterial(); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Finds the nearest enabled canvas, skipping disabled ones on the way up; none when detached from
// an object or when no ancestor has one.
Canvas* Graphic::canvas() const {
    for (const Transform* t = gameObject() ? transform() : nullptr; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

float Graphic::inheritedAlpha() const { return CanvasGroup::InheritedAlpha(gameObject()); }

void Graphic::CrossFadeColor(Color targetColor, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the current tint keeps the channels not asked for: tint (1, 1, 1, 0.5) with
    // target (1, 0, 0, 1) and only useRGB gives (1, 0, 0, 0.5).
    Color next = _rendererColor;
    if (useRGB) {
        next.r = targetColor.r;
        next.g = targetColor.g;
        next.b = targetColor.b;
    }
    if (useAlpha) next.a = targetColor.a;
    _rendererColor = next;
}

// Stored apart from the alpha in `_rendererColor`, so neither fade overwrites the other.
void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { _rendererAlpha = alpha; }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    const Rect r = rt->rect();
    // Positive padding grows the hit area and negative shrinks it: x from 0 to 100 with padding x
    // 10 and z 5 accepts -10 to 105. The order is left, bottom, right, top in local space.
    const Rect padded = Rect::MinMaxRect(r.xMin() - raycastPadding.x, r.yMin() - raycastPadding.y,
                                         r.xMax() + raycastPadding.z, r.yMax() + raycastPadding.w);
    if (!padded.Contains(local)) return false;

    // Set once a group ignores its parents. It silences only the groups further up; masks there
    // still clip the hit.
    bool groupsDone = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject()->components()) {
            Component* c = component.get();
            if (c->IsDestroyRequested()) continue;
            if (auto* mask = dynamic_cast<Mask*>(c)) {
                if (!mask->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            } else if (auto* clip = dynamic_cast<RectMask2D*>(c)) {
                if (!clip->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (!group->enabled() || groupsDone) continue;
                // Tested before `ignoreParentGroups`, so a group that ignores its parents can
                // still block hits itself.
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsDone = true;
            } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                // A canvas sorting by itself is its own root for hits.
                if (canvas->enabled() && canvas->overrideSorting) stop = true;
            }
        }
        // Leaves only after all components of this object were checked, so a mask beside the
        // canvas counts whatever their order, while those on its ancestors do not.
        if (stop) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnEnabled() { SetLayoutDirty(); }
void Graphic::OnDisabled() { SetLayoutDirty(); }

}  // namespace engine
