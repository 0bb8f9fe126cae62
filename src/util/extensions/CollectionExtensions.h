#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

// List, array and grid helpers of the extension library.
namespace game::TavikExtensions {

// The element type's default when empty.
template <class T>
T FirstItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}
template <class T, size_t N>
T FirstItem(const std::array<T, N>& array) {
    if constexpr (N == 0) return T{};
    else return array.front();
}
template <class T>
T LastItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}
template <class T, size_t N>
T LastItem(const std::array<T, N>& array) {
    if constexpr (N == 0) return T{};
    else return array.back();
}

template <class T>
bool IsIndexOutOfRange(const std::vector<T>& list, int index) {
    return index < 0 || static_cast<size_t>(index) >= list.size();
}
template <class T, size_t N>
bool IsIndexOutOfRange(const std::array<T, N>& /*array*/, int index) {
    return index < 0 || static_cast<size_t>(index) >= N;
}

// Removes, keeping the order of the rest, every entry that is missing: an empty or destroyed
// `engine::Ref`, or a null pointer.
template <class T>
void RemoveNulls(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !static_cast<bool>(item); });
}

// A two-dimensional array: grid[first][second], every row of the same length.
template <class T>
using Grid = std::vector<std::vector<T>>;

// A new grid turned by a quarter (first index as y growing upwards, second as x).
template <class T>
Grid<T> Rotate(const Grid<T>& grid, bool clockwise) {
    const size_t rows = grid.size();
    const size_t columns = rows == 0 ? 0 : grid.front().size();
    Grid<T> result(columns, std::vector<T>(rows));
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns && c < grid[r].size(); ++c) {
            if (clockwise) result[columns - 1 - c][r] = grid[r][c];
            else result[c][rows - 1 - r] = grid[r][c];
        }
    }
    return result;
}
template <class T>
Grid<T> RotateClockwise(const Grid<T>& grid) {
    return Rotate(grid, true);
}
template <class T>
Grid<T> RotateAntiClockwise(const Grid<T>& grid) {
    return Rotate(grid, false);
}

}  // namespace game::TavikExtensions
