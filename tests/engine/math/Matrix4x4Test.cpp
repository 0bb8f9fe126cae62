#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), tol) << "row " << r << " column " << c;
}

TEST(Matrix4x4Test, LayoutIsColumnMajorForColumnVectors) {
    Matrix4x4 m = Matrix4x4::zero();
    m.m12 = 5.0f;  // row 1, column 2
    EXPECT_EQ(m(1, 2), 5.0f);
    EXPECT_EQ(m[1 + 2 * 4], 5.0f);
    EXPECT_EQ(m.GetColumn(2).y, 5.0f);
    EXPECT_EQ(m.GetRow(1).z, 5.0f);
    m.SetColumn(3, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m03, 1.0f);
    EXPECT_EQ(m.m33, 4.0f);
    m.SetRow(0, Vector4(9, 8, 7, 6));
    EXPECT_EQ(m.m01, 8.0f);
    EXPECT_EQ(m.GetPosition(), Vector3(6, 2, 3));
    m(3, 0) = 11.0f;
    EXPECT_EQ(m.m30, 11.0f);
    static_assert(Matrix4x4::identity().m22 == 1.0f && Matrix4x4::identity().m21 == 0.0f);
    EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4Test, TRSMatchesQuaternionAndScale) {
    const Vector3 pos(1, 2, 3);
    const Quaternion rot = Quaternion::Euler(30, 45, 60);
    const Vector3 scale(2, 3, 4);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 points[] = {Vector3::zero(), Vector3::right(), Vector3(1, -2, 0.5f), Vector3(-4, 5, 6)};
    for (const Vector3& p : points) {
        const Vector3 expected = pos + rot * Vector3::Scale(scale, p);
        EXPECT_VEC3_NEAR(m.MultiplyPoint3x4(p), expected, kTol);
        EXPECT_VEC3_NEAR(m.MultiplyPoint(p), expected, kTol);
        EXPECT_VEC3_NEAR(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), kTol);
    }
    EXPECT_EQ(m.GetPosition(), pos);
    EXPECT_SAME_ROTATION(m.rotation(), rot, 1e-2f);
    EXPECT_VEC3_NEAR(m.lossyScale(), scale, kTol);
    EXPECT_TRUE(m.ValidTRS());

    // Composition of the elementary matrices.
    ExpectMatrixNear(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), kTol);
    // A 90 degree yaw maps +Z to +X.
    EXPECT_VEC3_NEAR(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)).MultiplyVector(Vector3::forward()), Vector3::right(),
                     kTol);
    // Zero quaternion: identity rotation.
    ExpectMatrixNear(Matrix4x4::TRS(Vector3::zero(), Quaternion(0, 0, 0, 0), Vector3::one()), Matrix4x4::identity(), 0);
}

TEST(Matrix4x4Test, NegativeScaleDecomposition) {
    const Quaternion rot = Quaternion::Euler(10, 20, 30);
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 1, 1), rot, Vector3(-2, 1, 1));
    const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
    ExpectMatrixNear(rebuilt, m, kTol);
}

TEST(Matrix4x4Test, InverseAndDeterminant) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(5, -3, 2), Quaternion::Euler(15, 75, -40), Vector3(1, 2, 0.5f));
    ExpectMatrixNear(m * m.inverse(), Matrix4x4::identity(), kTol);
    ExpectMatrixNear(m.inverse() * m, Matrix4x4::identity(), kTol);
    EXPECT_NEAR(m.determinant(), 1.0f, kTol);
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f, kTol);
    const Vector3 p(1, 2, 3);
    EXPECT_VEC3_NEAR(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, kTol);

    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    ExpectMatrixNear(proj * proj.inverse(), Matrix4x4::identity(), 1e-3f);

    // Singular matrices invert to zero.
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().determinant(), 0.0f);
}

TEST(Matrix4x4Test, Transpose) {
    Matrix4x4 m;
    m.m01 = 2;
    m.m23 = 7;
    const Matrix4x4 t = m.transpose();
    EXPECT_EQ(t.m10, 2.0f);
    EXPECT_EQ(t.m32, 7.0f);
    EXPECT_EQ(t.m01, 0.0f);
    EXPECT_EQ(t.transpose(), m);
}

TEST(Matrix4x4Test, PerspectiveIsOpenGLStyle) {
    // Perspective(60, 16/9, 0.3, 1000), worked by hand.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
    EXPECT_NEAR(p.m00, 0.974279f, 1e-5f);
    EXPECT_NEAR(p.m11, 1.732051f, 1e-5f);
    EXPECT_NEAR(p.m22, -1.0006f, 1e-5f);
    EXPECT_NEAR(p.m23, -0.60018f, 1e-5f);
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
    // The near plane (view space looks down -Z) maps to clip z = -1, the far plane to +1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000.0f)).z, 1.0f, 1e-3f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    EXPECT_NEAR(o.m00, 0.5f, 1e-6f);
    EXPECT_NEAR(o.m11, 1.0f, 1e-6f);
    EXPECT_NEAR(o.m22, -2.0f / 9.9f, 1e-6f);
    EXPECT_NEAR(o.m23, -10.1f / 9.9f, 1e-5f);
    EXPECT_VEC3_NEAR(o.MultiplyPoint(Vector3(2, 1, -10)), Vector3(1, 1, 1), 1e-5f);
    EXPECT_VEC3_NEAR(o.MultiplyPoint(Vector3(-2, -1, -0.1f)), Vector3(-1, -1, -1), 1e-5f);
}

TEST(Matrix4x4Test, LookAtIsObjectToWorld) {
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3::zero(), Vector3::up());
    EXPECT_VEC3_NEAR(m.MultiplyVector(Vector3::forward()), Vector3::forward(), kTol);
    EXPECT_VEC3_NEAR(m.GetPosition(), Vector3(0, 0, -10), kTol);
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(5, 0, 0), Vector3::up());
    EXPECT_VEC3_NEAR(side.MultiplyVector(Vector3::forward()), Vector3::right(), kTol);
    EXPECT_VEC3_NEAR(side.MultiplyVector(Vector3::up()), Vector3::up(), kTol);
}

TEST(Matrix4x4Test, MultiplyVector4AndEquality) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_EQ(t * Vector4(0, 0, 0, 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t * Vector4(1, 1, 1, 0), Vector4(1, 1, 1, 0));
    Matrix4x4 a = t;
    a *= Matrix4x4::identity();
    EXPECT_EQ(a, t);
    EXPECT_NE(a, Matrix4x4::identity());
}

}  // namespace
}  // namespace engine
