/*
 * Keeps a rectangle of tile kinds in one flat vector and offers tolerant cell access, stamping,
 * cropping and conversion to bytes. Get and Set accept coordinates off the grid, so stamping a
 * grid that hangs over the edge simply clips it. Cropping finds the rectangle around the pivot and
 * the non-water cells, rebuilds the vector and shifts the pivot with it. The grid and the
 * serialized bytes are separate copies that agree only after Serialize or Deserialize.
 */
#include "battle/map/Data2D.h"

#include <algorithm>
#include <cassert>

namespace game {

using engine::Vector2Int;

Data2D::Data2D(int width, int height) {
    Init(width, height);
}

// Negative sides count as 0, which gives an empty grid. Old cells are discarded, and an earlier
// pivot is overwritten: a side of 63 puts it at 31.
Data2D& Data2D::Init(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _data.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), TileData::Water);
    pivot = {_width / 2, _height / 2};
    return *this;
}

TileData Data2D::Get(int x, int y) const {
    if (!IsPositionInBounds(x, y, 0)) return TileData::Water;
    return _data[Index(x, y)];
}

void Data2D::Set(int x, int y, TileData value) {
    if (!IsPositionInBounds(x, y, 0)) return;
    _data[Index(x, y)] = value;
}

bool Data2D::IsPositionInBounds(int x, int y, int border) const {
    return x >= border && x < _width - border && y >= border && y < _height - border;
}

bool Data2D::IsPositionInBoundsAndEmpty(int x, int y, int border) const {
    // The bounds test must come first, because Index does no checking of its own.
    return IsPositionInBounds(x, y, border) && _data[Index(x, y)] == TileData::Water;
}

bool Data2D::IsAreaEmpty(int startX, int startY, int width, int height) const {
    // Counted by offset and left at the first cell off the map, so no sum runs past the grid's side.
    for (int dx = 0; dx < width; ++dx)
        for (int dy = 0; dy < height; ++dy)
            if (!IsPositionInBoundsAndEmpty(startX + dx, startY + dy, 1)) return false;
    // Also the answer for a zero or negative width or height, where no cell is looked at.
    return true;
}

void Data2D::CopyFrom(const Data2D& other, Vector2Int at) {
    for (int x = 0; x < other._width; ++x)
        for (int y = 0; y < other._height; ++y) Set(at.x + x, at.y + y, other._data[other.Index(x, y)]);
}

void Data2D::CopyFromOtherPivot(const Data2D& other, Vector2Int at) {
    CopyFrom(other, at - other.pivot);
}

std::pair<Vector2Int, Vector2Int> Data2D::GetBounds() const {
    // On an all-water grid the result is the single pivot cell, so a crop never ends up with
    // nothing to keep.
    Vector2Int min = pivot;
    Vector2Int max = pivot;
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            if (_data[Index(x, y)] != TileData::Water) {
                min = Vector2Int::Min(min, {x, y});
                max = Vector2Int::Max(max, {x, y});
            }
    return {min, max};
}

Data2D& Data2D::Crop(int startX, int startY, int endX, int endY) {
    assert(IsPositionInBounds(startX, startY, 0) && IsPositionInBounds(endX, endY, 0) && startX <= endX &&
           startY <= endY && "Data2D::Crop: the rectangle must lie inside the grid");
    // Both ends are kept, so columns 2 to 5 make a grid 4 wide.
    Data2D cropped(endX - startX + 1, endY - startY + 1);
    for (int x = 0; x < cropped._width; ++x)
        for (int y = 0; y < cropped._height; ++y) cropped._data[cropped.Index(x, y)] = Get(startX + x, startY + y);
    // Changed only after the copy, since Get still needs the old sides to find the old cells.
    _width = cropped._width;
    _height = cropped._height;
    _data = std::move(cropped._data);
    // Keeps the pivot on the same tile: (4, 4) cropped from (1, 2) becomes (3, 2).
    pivot = pivot - Vector2Int(startX, startY);
    return *this;
}

std::pair<Vector2Int, Vector2Int> Data2D::CropEmptyRect(int border) const {
    auto [min, max] = GetBounds();
    const Vector2Int grow(border, border);
    return {Vector2Int::Max(min - grow, {0, 0}), Vector2Int::Min(max + grow, {_width - 1, _height - 1})};
}

Data2D& Data2D::CropEmpty(int border) {
    auto [start, end] = CropEmptyRect(border);
    return Crop(start.x, start.y, end.x, end.y);
}

void Data2D::Serialize() {
    serializedSize = size();
    serializedData.resize(_data.size());
    std::transform(_data.begin(), _data.end(), serializedData.begin(),
                   [](TileData tile) { return static_cast<std::uint8_t>(tile); });
}

void Data2D::Deserialize() {
    const int w = std::max(serializedSize.x, 0);
    const int h = std::max(serializedSize.y, 0);
    // Init moves the pivot to the centre, but a stored pivot may lie elsewhere.
    const Vector2Int keepPivot = pivot;
    Init(w, h);
    pivot = keepPivot;
    const size_t count = std::min(_data.size(), serializedData.size());
    for (size_t i = 0; i < count; ++i) _data[i] = static_cast<TileData>(serializedData[i]);
}

}  // namespace game
