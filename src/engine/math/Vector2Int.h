/*
 * Provides an int pair for exact grid-style arithmetic, plus a std::hash specialisation that lets
 * it key unordered containers. Conversion to Vector2 has to be written out, and the way back goes
 * through RoundToInt, FloorToInt or CeilToInt, so the rounding is chosen at the call. Lengths are
 * summed in int and turn into float only for the square root.
 */
#pragma once

#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Lossless; explicit so that mixed int/float expressions are never ambiguous.
    explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // 0 -> x, anything else -> y.
    constexpr int operator[](int index) const { return index == 0 ? x : y; }
    // Writable access to the component, with no range check on index.
    constexpr int& operator[](int index) { return index == 0 ? x : y; }

    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    // The squares and their sum must fit in int: (30000, 30000) gives 1800000000, still below the
    // 32-bit limit of 2147483647.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Bound by the same int range as sqrMagnitude(); (3, 4) gives 25, then 5.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    constexpr void Scale(Vector2Int s) {
        x *= s.x;
        y *= s.y;
    }
    // Clamps each component into [min, max].
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Rounds down, not towards zero: (-0.5, 1.5) becomes (-1, 1), where a plain cast would give
    // (0, 1).
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Rounds up: (-0.5, 1.5) becomes (0, 2).
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
constexpr Vector2Int& operator*=(Vector2Int& a, int d) { return a = a * d; }
// d must not be zero. (-7, 7) divided by 2 becomes (-3, 3).
constexpr Vector2Int& operator/=(Vector2Int& a, int d) { return a = a / d; }
// Exact, unlike the Vector2 comparison. The hash below depends on this, as equal keys must have
// equal hashes.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace engine

// Stands outside namespace engine because a specialisation of a std template must be declared in a
// scope that encloses std.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        // Going through unsigned int first stops sign extension: -1 becomes 0xFFFFFFFF even where
        // size_t has 64 bits.
        const auto ux = static_cast<std::size_t>(static_cast<unsigned int>(v.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned int>(v.y));
        std::size_t h = ux * 0x9E3779B97F4A7C15ull;
        // x and y enter by different steps, so (1, 2) and (2, 1) are not tied to the same value as
        // they would be with a plain sum or XOR. Overflow just wraps, since the arithmetic is
        // unsigned.
        h ^= uy + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h;
    }
};
