/*
 * Finds which rectangle a layout change has to be rebuilt from, and runs the passes over its
 * subtree. Marking only queues a root with UISystem; RunLayoutPasses later measures from the
 * children up and applies sizes from the parents down, first for widths and then for heights.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UISystem.h"

namespace engine {

namespace {

// Components that are not Behaviours cannot be disabled and so count as enabled.
template <class T>
std::vector<T*> Enabled(const GameObject* go) {
    std::vector<T*> out;
    for (const auto& component : go->components()) {
        if (component->IsDestroyRequested()) continue;
        auto* typed = dynamic_cast<T*>(component.get());
        if (!typed) continue;
        if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(typed);
    }
    return out;
}

bool HasEnabled(const GameObject* go, bool groupsOnly) {
    return groupsOnly ? !Enabled<ILayoutGroup>(go).empty() : !Enabled<ILayoutController>(go).empty();
}

template <class Action>
void Calculate(RectTransform* rect, Action action) {
    if (!rect) return;
    GameObject* go = rect->gameObject();
    auto elements = Enabled<ILayoutElement>(go);
    // A subtree without layout elements or groups here has nothing to report upwards.
    if (elements.empty() && Enabled<ILayoutGroup>(go).empty()) return;
    // Loops over a copy of the child list, so an action that changes the hierarchy does not
    // invalidate the iteration.
    for (Transform* child : std::vector<Transform*>(rect->transform()->children()))
        Calculate(RectTransform::Of(child), action);
    for (ILayoutElement* e : Enabled<ILayoutElement>(go)) action(*e);
}

template <class Action>
void Control(RectTransform* rect, Action action) {
    if (!rect) return;
    GameObject* go = rect->gameObject();
    auto controllers = Enabled<ILayoutController>(go);
    if (controllers.empty()) return;
    // A self controller may resize this rectangle, so it runs before the groups that place
    // children inside it.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (Transform* child : std::vector<Transform*>(rect->transform()->children()))
        Control(RectTransform::Of(child), action);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    // The passes resize rectangles themselves, and marks raised by that would queue the layout
    // again from within its own rebuild.
    if (detail::UISystem::IsRebuildingLayout()) return;
    RectTransform* root = rect;
    // Climbs while the parent has an enabled group, since a new size can shift the outer groups
    // too. In Panel/Row/Label with groups on Panel and Row, a change to Label marks Panel. The
    // first parent without a group ends the climb, even if another group lies above it.
    for (Transform* parent = rect->transform()->parent(); parent; parent = parent->parent()) {
        RectTransform* parentRect = RectTransform::Of(parent);
        if (!parentRect || !HasEnabled(parent->gameObject(), true)) break;
        root = parentRect;
    }
    if (root == rect && !HasEnabled(root->gameObject(), false)) {
        // A plain element (a text, an image) reports to its parent's controller.
        RectTransform* parentRect = rect->parentRectTransform();
        // The climb looked for groups only; a parent with just a self controller can still depend
        // on this element.
        if (!parentRect || !HasEnabled(parentRect->gameObject(), false)) return;
        root = parentRect;
    }
    detail::UISystem::MarkLayoutRoot(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { detail::UISystem::RebuildLayoutNow(rect); }

namespace detail {

// Runs the four passes; called by the UI system with its rebuild flag raised.
void RunLayoutPasses(RectTransform* root) {
    // Widths are applied before heights are measured, because a height, such as that of wrapped
    // text, can depend on the final width.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace detail

}  // namespace engine
