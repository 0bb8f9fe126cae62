/*
 * Gathers the children a group lays out and gives derived groups the arithmetic to place them. The
 * horizontal calculation fills the child list, which stays in use for the rest of the layout pass;
 * derived groups store their totals per axis, and the size getters report them to the parent.
 * While enabled, the group is registered with UISystem as a layout controller. Axis 0 is
 * horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UISystem.h"

#include <functional>

namespace engine {

namespace {
// The result depends on the order of the calls, so swapping two children that differ changes the
// signature.
void Mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void MixFloat(uint64_t& h, float f) { Mix(h, std::hash<float>()(f)); }

// One enabled ignorer that says yes is enough; disabled components and those about to be destroyed
// have no say.
bool IgnoresLayout(const GameObject* go) {
    for (const auto& component : go->components()) {
        if (component->IsDestroyRequested()) continue;
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (!ignorer) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->isActiveAndEnabled()) continue;
        if (ignorer->ignoreLayout()) return true;
    }
    return false;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::set_padding(RectOffset value) { Set(_padding, value); }
void LayoutGroup::set_childAlignment(TextAnchor value) { Set(_childAlignment, value); }

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Rebuilds the list from scratch in child order. A derived group that overrides this must call it
// before using rectChildren(), or it works on the list of an earlier pass.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        RectTransform* rt = RectTransform::Of(go);
        if (!rt || !go->activeInHierarchy() || go->IsDestroyRequested() || IgnoresLayout(go)) continue;
        _rectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignment(_childAlignment);
}

// Example: 200 available, content of 100, padding 10 on both sides. The surplus is 200 - 120 = 80,
// and an alignment of 0.5 starts the content at 10 + 40 = 50. Content that is too large makes the
// surplus negative and moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const RectTransform* rt = rectTransform();
    const float availableSpace = rt ? rt->rect().size()[axis] : 0.0f;
    const float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

// Keeps the child's size and only moves it. pos runs from the group's upper-left corner,
// rightwards or downwards; since y points up, the vertical result is negated. With pos 10, size
// 40, pivot 0.5 and scale 1, y becomes -10 - 20 = -30.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor) const {
    if (!child) return;
    child->set_anchorMin(Vector2::up());
    child->set_anchorMax(Vector2::up());
    Vector2 anchored = child->anchoredPosition();
    const float size = child->sizeDelta()[axis];
    const float pivot = child->pivot()[axis];
    anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    child->set_anchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size, float scaleFactor) const {
    if (!child) return;
    child->set_anchorMin(Vector2::up());
    child->set_anchorMax(Vector2::up());
    // With both anchors on one point, sizeDelta is the child's size itself, so the anchors are set
    // before it is written.
    Vector2 sizeDelta = child->sizeDelta();
    sizeDelta[axis] = size;
    child->set_sizeDelta(sizeDelta);
    Vector2 anchored = child->anchoredPosition();
    const float pivot = child->pivot()[axis];
    anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    child->set_anchoredPosition(anchored);
}

// Hashes what can change the result without passing through Set: the group's own size, and each
// child's identity, order, active flag, size and scale. Child positions are left out, as the group
// sets them itself.
uint64_t LayoutGroup::LayoutSignature() const {
    uint64_t h = 0;
    if (const RectTransform* rt = rectTransform()) {
        MixFloat(h, rt->rect().width);
        MixFloat(h, rt->rect().height);
    }
    for (const Transform* child : transform()->children()) {
        const GameObject* go = child->gameObject();
        Mix(h, go->GetHandle().index);
        Mix(h, go->GetHandle().generation);
        Mix(h, go->activeSelf() ? 1 : 2);
        if (const RectTransform* rt = RectTransform::Of(go)) {
            MixFloat(h, rt->sizeDelta().x);
            MixFloat(h, rt->sizeDelta().y);
        }
        MixFloat(h, child->localScale().x);
        MixFloat(h, child->localScale().y);
    }
    return h;
}

void LayoutGroup::OnEnabled() {
    detail::UISystem::AddLayoutController(this);
    SetDirty();
}

void LayoutGroup::OnDisabled() {
    // Marks the parent instead of this rectangle, since a disabled group no longer counts as a
    // controller; a null parent is ignored by the rebuilder.
    detail::UISystem::RemoveLayoutController(this);
    // The parent's layout may depend on this group's sizes.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt->parentRectTransform());
}

// UISystem was given a raw pointer, which must not outlast the group.
void LayoutGroup::OnDestroyed() { detail::UISystem::RemoveLayoutController(this); }

}  // namespace engine
