#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/internal/LayoutWatch.h"

#include <vector>

namespace engine {

class RectTransform;

// Base of the groups that lay out their children: the active children that do not ignore
// layout, inside the group's rectangle less `padding`, placed by `childAlignment` when they
// do not fill it. Children are anchored to the group's upper-left corner. Changing a setting
// marks the layout for the next layout stage.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public detail::LayoutWatch {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding() const { return _padding; }
    void set_padding(RectOffset value);
    TextAnchor childAlignment() const { return _childAlignment; }
    void set_childAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    // Marks the group's layout for rebuilding.
    void SetDirty();

    uint64_t LayoutSignature() const override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const { SetChildAlongAxisWithScale(child, axis, pos, 1); }
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
        SetChildAlongAxisWithScale(child, axis, pos, size, 1);
    }
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size, float scaleFactor) const;
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;  // valid during a layout pass only
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace engine
