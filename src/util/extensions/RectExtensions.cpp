/*
 * Edits a UI rectangle's edges through its corner offsets, reading back the other axis so that
 * only one edge moves; a null rectangle is ignored.
 */
#include "util/extensions/RectExtensions.h"

#include "engine/ui/RectTransform.h"

namespace game::TavikExtensions {

void SetLeft(engine::RectTransform* rect, float left) {
    if (rect) rect->set_offsetMin({left, rect->offsetMin().y});
}

void SetRight(engine::RectTransform* rect, float right) {
    // Insets count inward, so the upper-right corner needs the minus: right = 10 stores -10.
    if (rect) rect->set_offsetMax({-right, rect->offsetMax().y});
}

void SetTop(engine::RectTransform* rect, float top) {
    if (rect) rect->set_offsetMax({rect->offsetMax().x, -top});
}

void SetBottom(engine::RectTransform* rect, float bottom) {
    if (rect) rect->set_offsetMin({rect->offsetMin().x, bottom});
}

void SetStretch(engine::RectTransform* rect) {
    if (!rect) return;
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    // Offsets are measured from the anchors, so with these at the parent's corners, zeros make
    // both rectangles coincide.
    SetLeft(rect, 0);
    SetRight(rect, 0);
    SetTop(rect, 0);
    SetBottom(rect, 0);
}

}  // namespace game::TavikExtensions
