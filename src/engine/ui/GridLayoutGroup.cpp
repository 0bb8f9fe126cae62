/*
 * Reports the size a grid needs and arranges the children in its cells. The two input passes turn
 * the child count into columns or rows and hand the resulting sizes to SetLayoutInputForAxis.
 * SetCellsAlongAxis then does the arranging: with axis 0 it fixes anchors and sizes, and with axis
 * 1 it works out the cell counts from the group's rect and sets both coordinates of each child.
 * The group's width must be settled before the vertical passes, since they read it when the grid
 * is flexible.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {
int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows need 3 columns. Taking off 0.001 keeps a quotient
        // that lands a hair above a whole number from adding an empty column.
        minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f);
    } else {
        minColumns = 1;
        // Aims for a roughly square grid: 10 children give a root of 3.16 and so 4 preferred
        // columns, while the minimum stays at 1.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float h = static_cast<float>(padding().horizontal());
    // Each column is counted with a spacing and the surplus one is taken off: 3 columns of 100
    // with spacing 10 and no padding give 330 - 10 = 320.
    SetLayoutInputForAxis(h + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          h + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        // One spacing is added to the width because the last column has none after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact
        // fit from rounding down, and the lower bound of 1 keeps the division below valid in a
        // narrow group.
        const int cellCountX = Mathf::Max(
            1, FloorToInt((width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    const float minSpace = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions are set with the vertical pass.
        for (RectTransform* child : children) {
            // Both anchors go to the same point so that sizeDelta is the child's size itself and
            // does not stretch with the group.
            child->set_anchorMin(Vector2::up());
            child->set_anchorMax(Vector2::up());
            child->set_sizeDelta(_cellSize);
        }
        return;
    }
    const RectTransform* own = rectTransform();
    if (!own) return;
    const float width = own->rect().width;
    const float height = own->rect().height;
    int cellCountX = 1, cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        // Whole-number division rounded up: 7 children in 3 columns give 2 rows plus 1 for the
        // remainder.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less can't be divided by, so the count is left unbounded here and
        // cut to the number of children below.
        cellCountX = _cellSize.x + _spacing.x <= 0
                         ? INT_MAX
                         : Mathf::Max(1, FloorToInt((width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) /
                                                    (_cellSize.x + _spacing.x)));
        cellCountY = _cellSize.y + _spacing.y <= 0
                         ? INT_MAX
                         : Mathf::Max(1, FloorToInt((height - static_cast<float>(padding().vertical()) + _spacing.y + 0.001f) /
                                                    (_cellSize.y + _spacing.y)));
    }
    // Splits the corner's number into two flags, 1 meaning right for cornerX and lower for
    // cornerY: LowerLeft = 2 gives 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Narrows the counts to cells in use, so that alignment moves the filled block and not
        // empty columns: 2 children in 3 fixed columns give actualX = 2. The inner Max keeps the
        // clamp range valid when there are no children.
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::Max(1, count));
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::Max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::Max(1, count));
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::Max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    const Vector2 required(static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (_startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used block: with actualX = 3, child 0 goes to column 2 and
        // child 1 to column 1.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

}  // namespace engine
