/*
 * Builds, inverts, multiplies and takes apart 4x4 matrices. Rotate and LookAt are special cases of
 * TRS, while rotation and lossyScale split a matrix back into parts. Those two share one
 * convention, that a mirrored basis carries its minus sign on x, and must change together. inverse
 * and determinant both work from the same adjugate, computed in double.
 */
#include "engine/math/Matrix4x4.h"

#include <array>

namespace engine {

namespace {

using Elements = std::array<double, 16>;  // column-major

// Widens to double so that the long sums of products in Adjugate, where terms can nearly cancel,
// lose less precision.
Elements ToArray(const Matrix4x4& m) {
    Elements e{};
    for (int i = 0; i < 16; ++i) e[static_cast<std::size_t>(i)] = m[i];
    return e;
}

// Cofactor matrix transposed (the adjugate), column-major in and out.
Elements Adjugate(const Elements& m) {
    // Each entry is a signed 3x3 determinant of what remains after removing one row and one
    // column. Because of the transpose, inv[4] (row 0, column 1) leaves out row 1 and column 0 of
    // m. Nothing is divided, so singular input is fine here.
    Elements inv{};
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    return inv;
}

// Multiplies the first row of adj by the first column of m. adj * m is the determinant times
// identity, so this one entry is enough; adj must come from the same m.
double DeterminantFrom(const Elements& m, const Elements& adj) {
    return m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
}

// Callers use only the sign: negative means the basis is mirrored, as with scale (-1, 1, 1).
float Determinant3x3(const Matrix4x4& m) {
    return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
           m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

Vector3 Column3(const Matrix4x4& m, int index) {
    const Vector4 c = m.GetColumn(index);
    return {c.x, c.y, c.z};
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The formulas below give a pure rotation only for a unit quaternion.
    const Quaternion q = rotation.Sanitized();
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;

    Matrix4x4 m;
    // Each column is a rotated axis times its own scale factor, so scale acts before rotation, and
    // position last. For 90 degrees about Y, yy and wy are 1: the third column becomes (scale.z,
    // 0, 0), turning forward to right.
    m.m00 = (1.0f - (yy + zz)) * scale.x;
    m.m10 = (xy + wz) * scale.x;
    m.m20 = (xz - wy) * scale.x;
    m.m30 = 0.0f;
    m.m01 = (xy - wz) * scale.y;
    m.m11 = (1.0f - (xx + zz)) * scale.y;
    m.m21 = (yz + wx) * scale.y;
    m.m31 = 0.0f;
    m.m02 = (xz + wy) * scale.z;
    m.m12 = (yz - wx) * scale.z;
    m.m22 = (1.0f - (xx + yy)) * scale.z;
    m.m32 = 0.0f;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

// fov is the full vertical angle in degrees. The view looks along -Z, and m32 makes w equal to -z.
// With zNear 1 and zFar 3, m22 is -2 and m23 is -3: z -1 gives -1 / 1 = -1, and z -3 gives 3 / 3 =
// 1. aspect and zFar - zNear must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float radians = fov * Mathf::Deg2Rad * 0.5f;
    const float cotangent = std::cos(radians) / std::sin(radians);
    const float deltaZ = zNear - zFar;
    // Starts from zero because m33 has to be 0 here; Ortho starts from identity to keep its 1.
    Matrix4x4 m = zero();
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    m.m32 = -1.0f;
    return m;
}

// Maps each range to -1..1, with z negated so that -zNear goes to -1 and -zFar to 1. For left 0
// and right 10, m00 is 0.2 and m03 is -1, so x 10 gives 1. Each range must have a non-zero size.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    const float dx = right - left;
    const float dy = top - bottom;
    const float dz = zFar - zNear;
    m.m00 = 2.0f / dx;
    m.m03 = -(right + left) / dx;
    m.m11 = 2.0f / dy;
    m.m13 = -(top + bottom) / dy;
    m.m22 = -2.0f / dz;
    m.m23 = -(zFar + zNear) / dz;
    return m;
}

// Places an object at from, facing to. It maps local to world space, so a view transform needs its
// inverse.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// Divides by w, which projection matrices need. When the bottom row is (0, 0, 0, 1), w is 1 and
// the result equals MultiplyPoint3x4. There is no finite result for w 0.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector3 res = MultiplyPoint3x4(point);
    const float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    const float inv = 1.0f / w;
    return res * inv;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Elements m = ToArray(*this);
    const Elements adj = Adjugate(m);
    const double det = DeterminantFrom(m, adj);
    // A zero matrix is the signal for "no inverse"; NaN or infinite elements end here too. The
    // test is exact, so a nearly singular matrix is still inverted, with very large elements.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double invDet = 1.0 / det;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result[i] = static_cast<float>(adj[static_cast<std::size_t>(i)] * invDet);
    return result;
}

float Matrix4x4::determinant() const {
    const Elements m = ToArray(*this);
    return static_cast<float>(DeterminantFrom(m, Adjugate(m)));
}

// Exact, unlike operator==: a matrix a rounding error away from identity can compare equal to it
// and still return false here.
bool Matrix4x4::isIdentity() const {
    const Matrix4x4 id;
    for (int i = 0; i < 16; ++i) {
        if ((*this)[i] != id[i]) return false;
    }
    return true;
}

// A mirror on any axis is reported as one on x. TRS with scale (1, -1, 1) and no rotation comes
// back as 180 degrees about Z with lossyScale (-1, 1, 1), which multiplies out to the same matrix.
Quaternion Matrix4x4::rotation() const {
    Vector3 x = Column3(*this, 0);
    const Vector3 y = Column3(*this, 1);
    const Vector3 z = Column3(*this, 2);
    if (Determinant3x3(*this) < 0.0f) x = -x;
    // LookRotation re-orthonormalises the basis from its forward (z) and up (y) axes.
    if (z.sqrMagnitude() > 0.0f && y.sqrMagnitude() > 0.0f) return Quaternion::LookRotation(z, y);
    // Y was flattened to zero length, so up is rebuilt from the other two axes; z cross x points
    // along y.
    if (z.sqrMagnitude() > 0.0f && x.sqrMagnitude() > 0.0f) return Quaternion::LookRotation(z, Vector3::Cross(z, x));
    return Quaternion::identity();
}

// Column lengths lose the sign, so the determinant supplies it.
Vector3 Matrix4x4::lossyScale() const {
    Vector3 s(Column3(*this, 0).magnitude(), Column3(*this, 1).magnitude(), Column3(*this, 2).magnitude());
    if (Determinant3x3(*this) < 0.0f) s.x = -s.x;
    return s;
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    const Vector3 x = Column3(*this, 0);
    const Vector3 y = Column3(*this, 1);
    const Vector3 z = Column3(*this, 2);
    const float lx = x.magnitude();
    const float ly = y.magnitude();
    const float lz = z.magnitude();
    // Written as !(l > 0) so that NaN lengths are rejected along with zero scale.
    if (!(lx > 0.0f) || !(ly > 0.0f) || !(lz > 0.0f)) return false;
    constexpr float kTolerance = 1e-4f;
    // Dividing by both lengths would give the cosine of the angle between the axes, so the
    // tolerance doesn't depend on scale. It allows about 0.006 degrees away from perpendicular.
    return Mathf::Abs(Vector3::Dot(x, y)) <= kTolerance * lx * ly &&
           Mathf::Abs(Vector3::Dot(x, z)) <= kTolerance * lx * lz &&
           Mathf::Abs(Vector3::Dot(y, z)) <= kTolerance * ly * lz;
}

// With column vectors the product applies rhs first, then lhs. Writing to a separate res lets a
// caller assign the result back to an operand.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 res;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            res(row, col) = lhs(row, 0) * rhs(0, col) + lhs(row, 1) * rhs(1, col) + lhs(row, 2) * rhs(2, col) +
                            lhs(row, 3) * rhs(3, col);
        }
    }
    return res;
}

// Inherits the approximate Vector4 comparison for each column, so equality isn't transitive and
// shouldn't back a hash key.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2) &&
           a.GetColumn(3) == b.GetColumn(3);
}

}  // namespace engine
