/*
 * Implements a four-float value type whose arithmetic treats all four components alike. Shorter
 * vectors convert in with the absent components set to 0 and convert out by dropping the extras.
 * Lengths, normalizing and the approximate == all go through sqrMagnitude, so a NaN component
 * spreads into each of them.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <type_traits>

namespace engine {

// A declaration is enough for the is_same_v constraints below; Vector3 must be complete only where
// a conversion is instantiated.
struct Vector3;

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // Length threshold for normalized(), separate from the squared threshold used by ==.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // From Vector3 / Vector2 with the missing components 0.
    // The Vector3 forms are templates so that colours and other Vector4 users need not include
    // Vector3.h; they are instantiated only where a Vector3 is at hand.
    template <class V>
        requires std::is_same_v<V, Vector3>
    explicit constexpr Vector4(V v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    template <class V>
        requires std::is_same_v<V, Vector3>
    explicit constexpr operator V() const {
        // w is discarded without dividing by it, so this is not a perspective divide.
        return V{x, y, z};
    }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0 -> x, 1 -> y, 2 -> z, anything else -> w.
    constexpr float operator[](int index) const {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    // Returns a reference for writing; an index outside 0 to 3 reaches w instead of failing.
    constexpr float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero when the length is <= 1e-5.
    Vector4 normalized() const {
        const float mag = magnitude();
        // (3, 0, 4, 0) has length 5 and becomes (0.6, 0, 0.8, 0). A NaN length fails this
        // comparison, so the result is then zero as well.
        if (mag > kEpsilon) return {x / mag, y / mag, z / mag, w / mag};
        return zero();
    }
    // A vector too short to normalize is overwritten with zero, not left as it was.
    void Normalize() { *this = normalized(); }
    constexpr void Scale(Vector4 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The subtraction is written out because the free operator- is not declared until after the
    // struct.
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // t may lie outside 0 to 1 and then extrapolates: from 2 to 6 with t = 1.5 gives 2 + 4 * 1.5 =
    // 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Clamping t first keeps the result between a and b, so t = 1.5 ends at b.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 a, Vector4 b);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Works per component, so the result can mix both inputs: (1, 5, 0, 0) and (3, 2, 0, 0) give
    // (1, 2, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
// d is not checked: with IEEE floats, dividing by 0 yields infinities, or NaN for components that
// are 0.
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximate: equal when the squared distance is below 1e-10.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Inherits the tolerance of ==: a difference of 1e-6 in x squares to 1e-12, below 1e-10, so the
// vectors do not count as different. Such equality is not transitive, which makes it unsuitable
// for hashing or ordering.
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace engine
