#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

// List, array and grid helpers of the extension library.
namespace game::TavikExtensions {

// Visits the items in order, each one's memory asked for twice `kAhead` places before its visit
// and what `near` asks for of it `kAhead` places before: walks over hundreds of units, each part
// of them apart in memory, otherwise wait on every one in turn.
template <class T, class Near, class Visit>
void VisitPrefetching(const std::vector<T*>& items, Near&& near, Visit&& visit) {
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < std::min(2 * kAhead, items.size()); ++i) __builtin_prefetch(items[i]);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 2 * kAhead < items.size()) __builtin_prefetch(items[i + 2 * kAhead]);
        if (i + kAhead < items.size()) near(items[i + kAhead]);
        visit(i);
    }
}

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
