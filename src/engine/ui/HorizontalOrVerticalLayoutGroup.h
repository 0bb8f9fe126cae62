#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets
// the children's sizes from their min, preferred and flexible sizes (space beyond the
// preferred total is shared by flexibility; with childForceExpand every child counts as at
// least 1 flexible); without it their own sizes are kept. childScale counts the children's
// local scale.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing() const { return _spacing; }
    void set_spacing(float value) { Set(_spacing, value); }
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void set_childForceExpandWidth(bool value) { Set(_forceExpand[0], value); }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void set_childForceExpandHeight(bool value) { Set(_forceExpand[1], value); }
    bool childControlWidth() const { return _control[0]; }
    void set_childControlWidth(bool value) { Set(_control[0], value); }
    bool childControlHeight() const { return _control[1]; }
    void set_childControlHeight(bool value) { Set(_control[1], value); }
    bool childScaleWidth() const { return _scale[0]; }
    void set_childScaleWidth(bool value) { Set(_scale[0], value); }
    bool childScaleHeight() const { return _scale[1]; }
    void set_childScaleHeight(bool value) { Set(_scale[1], value); }
    bool reverseArrangement() const { return _reverse; }
    void set_reverseArrangement(bool value) { Set(_reverse, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float _spacing = 0;
    bool _forceExpand[2] = {true, true};
    bool _control[2] = {true, true};
    bool _scale[2] = {false, false};
    bool _reverse = false;
};

}  // namespace engine
