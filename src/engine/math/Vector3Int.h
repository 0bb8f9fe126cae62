/*
 * Does exact integer arithmetic on x, y, z triples held as a plain value. Taking a length or
 * converting to Vector3 leaves the integer domain, and the rounding functions come back into it.
 * The free binary operators build new values, and the compound ones assign that result back. The
 * std::hash specialization at the end is consistent with the exact ==, so the type can key
 * unordered containers.
 */
#pragma once

#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int(int x_, int y_) : x(x_), y(y_), z(0) {}
    explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
    // Lossless; explicit so that mixed int/float expressions are never ambiguous.
    explicit constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z, so converting to Vector2Int and back gives z = 0.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // 0 -> x, 1 -> y, anything else -> z.
    constexpr int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }
    // Returns a reference into this vector, so v[1] = 5 writes y. No index is rejected: v[7] = 5
    // and v[-1] = 5 both write z.
    constexpr int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }

    constexpr void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Summed in int, so the total must fit: with 32-bit int a lone component of 46340 gives
    // 2147395600, while 46341 would already overflow.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // The sum is formed in int before the cast, so the range limit of sqrMagnitude applies here
    // too.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    constexpr void Scale(Vector3Int s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    // Clamps each component into [min, max].
    constexpr void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    // The difference is spelled out because the free operator- is declared only after the struct.
    // (4, 6, 0) and (1, 2, 0) differ by (3, 4, 0), giving 5.
    static float Distance(Vector3Int a, Vector3Int b) { return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each component is rounded on its own, and ties follow whatever rule Mathf::RoundToInt uses.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
// Component by component, neither a dot nor a cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
// Integer division, truncating towards zero.
constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
constexpr Vector3Int& operator*=(Vector3Int& a, int d) { return a = a * d; }
// As with /, d must not be 0, and the remainder is lost: 7 becomes 3 after /= 2, and *= 2 then
// gives 6.
constexpr Vector3Int& operator/=(Vector3Int& a, int d) { return a = a / d; }
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        // Going through unsigned int keeps a negative component from being sign-extended: with
        // 32-bit int, -1 enters as 4294967295.
        std::size_t h = static_cast<std::size_t>(static_cast<unsigned int>(v.x)) * 0x9E3779B97F4A7C15ull;
        // The shifts read h as it was before this step, which makes the result depend on component
        // order, so (1, 2, 3) and (3, 2, 1) are mixed differently.
        h ^= static_cast<std::size_t>(static_cast<unsigned int>(v.y)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= static_cast<std::size_t>(static_cast<unsigned int>(v.z)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h;
    }
};
