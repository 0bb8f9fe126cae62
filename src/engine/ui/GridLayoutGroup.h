/*
 * Holds the settings of a grid and routes the layout passes. Both set passes go to
 * SetCellsAlongAxis, with 0 for horizontal and 1 for vertical, and the setters hand the member and
 * its new value to the base class's Set.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of `cellSize`, filled along `startAxis` from `startCorner`; `constraint`
// fixes the number of columns or rows, else as many fit the group's width or height.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numbers carry meaning: the remainder by 2 selects the right side and the quotient the
    // lower one, so renumbering would change where filling starts.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Corner startCorner() const { return _startCorner; }
    void set_startCorner(Corner value) { Set(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void set_startAxis(Axis value) { Set(_startAxis, value); }
    Vector2 cellSize() const { return _cellSize; }
    void set_cellSize(Vector2 value) { Set(_cellSize, value); }
    Vector2 spacing() const { return _spacing; }
    void set_spacing(Vector2 value) { Set(_spacing, value); }
    Constraint constraint() const { return _constraint; }
    void set_constraint(Constraint value) { Set(_constraint, value); }
    // At least 1.
    int constraintCount() const { return _constraintCount; }
    // Raised to 1 because the fixed column and row cases divide by this count.
    void set_constraintCount(int value) { Set(_constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    // Positions the children on both axes from the group's size at that moment, so it belongs
    // after the horizontal pass.
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
