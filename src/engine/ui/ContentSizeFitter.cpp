/*
 * Resizes its own rectangle along each constrained axis when the layout pass calls it. Setters and
 * enabling mark the layout for rebuild; while enabled it is also registered with the UI system,
 * and LayoutSignature sums up the state its size depends on as one number.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UISystem.h"

#include <functional>

namespace engine {

void ContentSizeFitter::set_horizontalFit(FitMode value) {
    if (_fit[0] == value) return;
    _fit[0] = value;
    SetDirty();
}

void ContentSizeFitter::set_verticalFit(FitMode value) {
    if (_fit[1] == value) return;
    _fit[1] = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = GetComponent<RectTransform>();
    // An unconstrained axis keeps the size it has.
    if (!rt || _fit[axis] == FitMode::Unconstrained) return;
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

uint64_t ContentSizeFitter::LayoutSignature() const {
    // Packs both modes into one number from 0 to 8: PreferredSize across and MinSize down give 2 *
    // 3 + 1 = 7.
    uint64_t h = static_cast<uint64_t>(_fit[0]) * 3 + static_cast<uint64_t>(_fit[1]);
    for (const Transform* child : transform()->children()) {
        const GameObject* go = child->gameObject();
        // Multiplying before each xor makes the order of the children count, so swapping siblings
        // changes the signature as well.
        h = h * 1099511628211ull ^ go->GetHandle().index;
        h = h * 1099511628211ull ^ (go->activeSelf() ? 1u : 2u);
        if (const RectTransform* rt = RectTransform::Of(go)) {
            h = h * 1099511628211ull ^ std::hash<float>()(rt->sizeDelta().x);
            h = h * 1099511628211ull ^ std::hash<float>()(rt->sizeDelta().y);
        }
    }
    return h;
}

void ContentSizeFitter::OnEnabled() {
    detail::UISystem::AddLayoutController(this);
    SetDirty();
}

void ContentSizeFitter::OnDisabled() { detail::UISystem::RemoveLayoutController(this); }
// Repeats the removal, so the UI system is told to drop the pointer on this path too.
void ContentSizeFitter::OnDestroyed() { detail::UISystem::RemoveLayoutController(this); }

}  // namespace engine
