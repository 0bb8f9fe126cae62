#pragma once

#include "battle/map/TileData.h"

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// A grid of map cells indexed [x, y], x the first dimension. Base of islands and maps.
class Data2D {
public:
    Data2D() = default;
    Data2D(int width, int height);
    virtual ~Data2D() = default;
    Data2D(const Data2D&) = default;
    Data2D& operator=(const Data2D&) = default;
    Data2D(Data2D&&) noexcept = default;
    Data2D& operator=(Data2D&&) noexcept = default;

    // Stored copy of the grid, column by column: element x * height + y is the cell [x, y].
    std::vector<std::uint8_t> serializedData;
    // The reference cell: an island's tower, a map's centre (moved by crops).
    engine::Vector2Int pivot;
    // For an island: the map cell under the island's cell (0, 0).
    engine::Vector2Int position;
    // Stored (width, height).
    engine::Vector2Int serializedSize;

    // An all-water grid of that size, pivot at its centre.
    Data2D& Init(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    engine::Vector2Int size() const { return {_width, _height}; }

    // Water outside the grid.
    TileData Get(int x, int y) const;
    TileData Get(engine::Vector2Int cell) const { return Get(cell.x, cell.y); }
    // Outside the grid: ignored.
    void Set(int x, int y, TileData value);
    void Set(engine::Vector2Int cell, TileData value) { Set(cell.x, cell.y, value); }

    bool IsPositionInBounds(int x, int y, int border) const;
    bool IsPositionInBounds(engine::Vector2Int cell) const { return IsPositionInBounds(cell.x, cell.y, 0); }
    bool IsPositionInBoundsAndEmpty(int x, int y, int border) const;
    bool IsPositionInBoundsAndEmpty(engine::Vector2Int cell) const {
        return IsPositionInBoundsAndEmpty(cell.x, cell.y, 0);
    }
    // Every cell of the rectangle is water and off the outermost ring.
    bool IsAreaEmpty(int startX, int startY, int width, int height) const;
    bool IsAreaEmpty(engine::Vector2Int start, int width, int height) const {
        return IsAreaEmpty(start.x, start.y, width, height);
    }

    // Writes every cell of `other`, water included, with its cell (0, 0) on `at`.
    void CopyFrom(const Data2D& other, engine::Vector2Int at);
    // The same with the other grid's pivot on `at`.
    void CopyFromOtherPivot(const Data2D& other, engine::Vector2Int at);

    // (min, max) of the non-water cells; both start at the pivot, so the pivot is always inside.
    std::pair<engine::Vector2Int, engine::Vector2Int> GetBounds() const;
    // Keeps the rectangle from start to end, both included; it must lie inside the grid.
    Data2D& Crop(int startX, int startY, int endX, int endY);
    // Crops to GetBounds grown by `border` (and clamped to the grid); every caller passes 0.
    Data2D& CropEmpty(int border);

    // Fills serializedData and serializedSize from the grid.
    void Serialize();
    // Rebuilds the grid from serializedData and serializedSize; they must agree (the map file
    // reader checks that before calling).
    void Deserialize();

protected:
    // The rectangle CropEmpty keeps, as (start, end).
    std::pair<engine::Vector2Int, engine::Vector2Int> CropEmptyRect(int border) const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
    }

    int _width = 0;
    int _height = 0;
    std::vector<TileData> _data;  // column by column, like the stored form
};

}  // namespace game
