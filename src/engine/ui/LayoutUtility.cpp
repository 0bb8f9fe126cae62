/*
 * Answers each size query by scanning the components of the rectangle's object and picking one
 * number. The min, preferred and flexible getters share that scan and differ only in the property
 * they pass in; axis 0 reads widths, any other value heights.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <climits>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A null rect or one without an object yields 0, whatever `defaultValue` is.
    if (!rect || !rect->gameObject()) return 0;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const auto& component : rect->gameObject()->components()) {
        if (component->IsDestroyRequested()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float p = property(*element);
        // Tested before `maxPriority` is raised, so an element without an opinion cannot shadow a
        // lower one: priority 5 answering -1 leaves priority 1's 30 in place.
        if (p < 0) continue;
        // A higher priority replaces the value even when its own is smaller.
        if (priority > maxPriority) {
            value = p;
            maxPriority = priority;
        } else if (p > value) {
            value = p;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // A min of 50 with a preferred size of 30 gives 50.
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

}  // namespace engine
