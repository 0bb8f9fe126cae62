#pragma once

// 4x4 matrix for column vectors (M * v), stored column-major; field mRC is row R, column C.
// A default-constructed Matrix4x4 is the identity.

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Column-major order: column 0 (m00, m10, m20, m30), column 1, ...
    float m00 = 1, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 1, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 1, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 1;

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() { return {Vector4(), Vector4(), Vector4(), Vector4()}; }

    // Element access. index is column-major (row + column * 4).
    // Out-of-range indices are a programming error (they are clamped into range).
    constexpr float operator()(int row, int column) const { return At(*this, row + column * 4); }
    constexpr float& operator()(int row, int column) { return At(*this, row + column * 4); }
    constexpr float operator[](int index) const { return At(*this, index); }
    constexpr float& operator[](int index) { return At(*this, index); }

    constexpr Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    constexpr Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    constexpr void SetColumn(int index, Vector4 column) {
        (*this)(0, index) = column.x;
        (*this)(1, index) = column.y;
        (*this)(2, index) = column.z;
        (*this)(3, index) = column.w;
    }
    constexpr void SetRow(int index, Vector4 row) {
        (*this)(index, 0) = row.x;
        (*this)(index, 1) = row.y;
        (*this)(index, 2) = row.z;
        (*this)(index, 3) = row.w;
    }

    // --- construction -------------------------------------------------------------------
    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 m;
        m.m03 = v.x;
        m.m13 = v.y;
        m.m23 = v.z;
        return m;
    }
    static Matrix4x4 Rotate(Quaternion q);
    static constexpr Matrix4x4 Scale(Vector3 v) {
        Matrix4x4 m;
        m.m00 = v.x;
        m.m11 = v.y;
        m.m22 = v.z;
        return m;
    }
    // OpenGL-style projection (the camera looks down -Z in view space, clip z in -1..1).
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of something at from looking at to (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }

    // --- transforming -------------------------------------------------------------------
    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the bottom row).
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // Direction transform (no translation).
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    // --- queries ------------------------------------------------------------------------
    // General inverse; the zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    float determinant() const;
    bool isIdentity() const;
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Rotation part, with scale removed (for a negative determinant the X axis is taken as mirrored).
    Quaternion rotation() const;
    // Column lengths, x negated for a negative determinant; TRS(GetPosition(), rotation(), lossyScale())
    // reproduces an unskewed TRS matrix.
    Vector3 lossyScale() const;
    // True when the upper 3x3 is a rotation times a (non-zero) scale, with no skew.
    bool ValidTRS() const;

    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }

private:
    static constexpr float& At(Matrix4x4& m, int index) {
        switch (index) {
            case 0: return m.m00;
            case 1: return m.m10;
            case 2: return m.m20;
            case 3: return m.m30;
            case 4: return m.m01;
            case 5: return m.m11;
            case 6: return m.m21;
            case 7: return m.m31;
            case 8: return m.m02;
            case 9: return m.m12;
            case 10: return m.m22;
            case 11: return m.m32;
            case 12: return m.m03;
            case 13: return m.m13;
            case 14: return m.m23;
            default: return m.m33;
        }
    }
    static constexpr const float& At(const Matrix4x4& m, int index) {
        switch (index) {
            case 0: return m.m00;
            case 1: return m.m10;
            case 2: return m.m20;
            case 3: return m.m30;
            case 4: return m.m01;
            case 5: return m.m11;
            case 6: return m.m21;
            case 7: return m.m31;
            case 8: return m.m02;
            case 9: return m.m12;
            case 10: return m.m22;
            case 11: return m.m32;
            case 12: return m.m03;
            case 13: return m.m13;
            case 14: return m.m23;
            default: return m.m33;
        }
    }
};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}
inline Matrix4x4& operator*=(Matrix4x4& lhs, const Matrix4x4& rhs) { return lhs = lhs * rhs; }
// Approximate: each column compared as Vector4 (squared distance below 1e-10).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
