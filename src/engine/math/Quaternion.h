#pragma once

// Rotations in a left-handed frame: Y up, +Z forward, angles in degrees.
// A positive angle about an axis turns clockwise when looking along the axis
// (AngleAxis(90, up) * forward == right).
//
// Zero / invalid quaternions: an all-zero (or non-finite) quaternion never produces NaN here.
// Normalize() of such a quaternion gives identity, and Sanitized() returns identity for it;
// transforms store Sanitized() rotations, so a transform receiving an all-zero quaternion
// uses identity.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // 0 -> x, 1 -> y, 2 -> z, anything else -> w.
    constexpr float operator[](int index) const {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // --- construction -------------------------------------------------------------------
    // Rotation by z degrees about Z, then x about X, then y about Y (roll, pitch, then yaw).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of angle degrees about axis (need not be unit); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose +Z looks along forward and whose +Y is as close to upwards as possible.
    // Zero forward gives identity; forward parallel to upwards gives FromToRotation(+Z, forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Shortest-arc rotation taking the direction from to the direction to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    // --- interpolation ------------------------------------------------------------------
    // Spherical interpolation along the shortest arc; t clamped to 0..1. Result is unit.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shortest arc; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Rotates from towards to by at most maxDegreesDelta (negative values move away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // --- queries ------------------------------------------------------------------------
    // Inverse rotation (conjugate over squared norm); identity for a zero quaternion.
    static Quaternion Inverse(Quaternion rotation);
    // Angle in degrees between two rotations, 0..180 (sign of the quaternions ignored).
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Unit quaternion; identity when q is zero, tiny or not finite.
    static Quaternion Normalize(Quaternion q);

    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Identity for an all-zero, tiny or non-finite quaternion, otherwise the normalised value.
    Quaternion Sanitized() const { return Normalize(*this); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }
    Quaternion conjugate() const { return {-x, -y, -z, w}; }

    // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) == *this.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    // angle in degrees (0..360) and unit axis; axis is +X for a (near) identity rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }
};

// Composition: (a * b) * v == a * (b * v); b is applied first.
constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
inline Quaternion& operator*=(Quaternion& lhs, Quaternion rhs) { return lhs = lhs * rhs; }

// Rotates a point (q v q* expanded; assumes a unit quaternion, a zero one leaves the point as is).
constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// Approximate: Dot(a, b) > 1 - 1e-6. Note q and -q (same rotation) compare unequal;
// use Quaternion::Angle(a, b) to compare rotations.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
