#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace engine {

// Printers so that failures show values.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Vector2Int& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3Int& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const HtmlColorString& s, std::ostream* os) { *os << '"' << s.c_str() << '"'; }

namespace test {

inline ::testing::AssertionResult Near(const char* ea, const char* eb, const char*, Vector3 a, Vector3 b, float tol) {
    if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << ::testing::PrintToString(a) << " vs " << eb << " = "
                                         << ::testing::PrintToString(b) << " (tolerance " << tol << ")";
}
inline ::testing::AssertionResult Near2(const char* ea, const char* eb, const char*, Vector2 a, Vector2 b, float tol) {
    if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << ::testing::PrintToString(a) << " vs " << eb << " = "
                                         << ::testing::PrintToString(b) << " (tolerance " << tol << ")";
}
// Same rotation (q and -q are the same rotation). The angle is computed from the chord between the
// (sign-aligned) unit quaternions, which stays accurate for tiny angles.
inline double RotationDifferenceDegrees(Quaternion a, Quaternion b) {
    const Quaternion na = a.normalized();
    Quaternion nb = b.normalized();
    if (Quaternion::Dot(na, nb) < 0.0f) nb = Quaternion(-nb.x, -nb.y, -nb.z, -nb.w);
    const double dx = double(na.x) - nb.x, dy = double(na.y) - nb.y, dz = double(na.z) - nb.z,
                 dw = double(na.w) - nb.w;
    const double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    return 4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 57.29577951308232;
}
inline ::testing::AssertionResult SameRotation(const char* ea, const char* eb, const char*, Quaternion a, Quaternion b,
                                               float toleranceDegrees) {
    const double angle = RotationDifferenceDegrees(a, b);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << ::testing::PrintToString(a) << " vs " << eb << " = "
                                         << ::testing::PrintToString(b) << " differ by " << angle << " degrees";
}
inline ::testing::AssertionResult NearColor(const char* ea, const char* eb, const char*, Color a, Color b, float tol) {
    if (std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
        std::abs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << ::testing::PrintToString(a) << " vs " << eb << " = "
                                         << ::testing::PrintToString(b);
}

}  // namespace test
}  // namespace engine

#define EXPECT_VEC3_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::engine::test::Near, a, b, tol)
#define EXPECT_VEC2_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::engine::test::Near2, a, b, tol)
#define EXPECT_SAME_ROTATION(a, b, tol) EXPECT_PRED_FORMAT3(::engine::test::SameRotation, a, b, tol)
#define EXPECT_COLOR_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::engine::test::NearColor, a, b, tol)
