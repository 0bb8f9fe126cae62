/*
 * Marks the layout around the element's rectangle for rebuilding, and does nothing without a
 * RectTransform.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (RectTransform* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
