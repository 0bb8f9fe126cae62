/*
 * Measures a row or column and places its children, one axis per call. CalcAlongAxis adds up the
 * children's sizes and stores the totals through SetLayoutInputForAxis; SetChildrenAlongAxis reads
 * totals back to share out the space, so an axis must be measured before it is placed. Both take
 * child sizes from GetChildSizes, which keeps the two steps in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    if (!_control[axis]) {
        // An uncontrolled child reports its own size as both min and preferred, so interpolating
        // between them later leaves it unchanged.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell may grow while they keep their size and are
    // aligned inside it.
    if (_forceExpand[axis]) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True across the stacking direction, that is for the width of a column or the height of a
    // row. There the largest child decides the total; along the stacking direction the sizes add
    // up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (_scale[axis]) {
            const float s = child->transform()->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, so the last one comes off: children of 50 and 30
    // with spacing 10 and no padding give 100 - 10 = 90. An empty group added none.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Children may report a preferred size below their min, so the total is raised to keep the
    // range used for interpolation in order.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    const float size = own->rect().size()[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Reversing changes which child is taken next, while positions still advance from the left or
    // top.
    auto at = [&](int i) { return children[static_cast<size_t>(_reverse ? count - 1 - i : i)]; };

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = at(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            const float scaleFactor = _scale[axis] ? child->transform()->localScale()[axis] : 1.0f;
            // Without flexibility a child stops at its preferred size, with it the child fills the
            // inner size: for an inner size of 200, min 50 and preferred 120, the result is 120 or
            // 200.
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (_control[axis]) {
                SetChildAlongAxisWithScale(child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // Aligns the unchanged child in its cell: a width of 60 in a cell of 100 with
                // alignment 0.5 moves it by 20.
                const float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total either shifts the whole run by the alignment, when nothing
    // is flexible, or is divided by flexibility: 90 spare over flexible sizes 1 and 2 gives 30 per
    // unit, so 30 and 60.
    if (surplusSpace > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Places the group between its min and preferred totals: 200 between 100 and 300 gives 0.5, so
    // each child gets half of its own range. Equal totals are skipped to avoid dividing by zero.
    // Below the min total the factor stays 0 and the children run past the end.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = at(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float scaleFactor = _scale[axis] ? child->transform()->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (_control[axis]) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the scaled size, as that is the room the child takes up: 100 at scale 0.5
        // with spacing 10 moves on by 60.
        pos += childSize * scaleFactor + _spacing;
    }
}

}  // namespace engine
