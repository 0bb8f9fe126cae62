/*
 * Builds, blends, compares and unpacks rotations, keeping no state between calls. Directions
 * become rotations either through a half-way quaternion or through a 3x3 matrix that
 * FromRotationMatrix converts; eulerAngles goes the other way, from quaternion to matrix to
 * angles. Normalize is the common exit for blends and matrix conversions, so unusable lengths end
 * as identity there. Slerp and Lerp only clamp t before calling their unclamped versions, and
 * RotateTowards turns an angle limit into a t for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Row-major 3x3 rotation matrix to quaternion (Shepperd's method).
Quaternion FromRotationMatrix(const float m[3][3]) {
    // The trace equals 4w² - 1, so a positive trace means w is large enough to divide by.
    // Otherwise the largest diagonal entry picks x, y or z as the divisor. A half turn about X has
    // diagonal (1, -1, -1) and trace -1, so the second branch runs with s = 4, giving x = 1 and w
    // = 0.
    const float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m[2][1] - m[1][2]) / s;
        q.y = (m[0][2] - m[2][0]) / s;
        q.z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q.w = (m[2][1] - m[1][2]) / s;
        q.x = 0.25f * s;
        q.y = (m[0][1] + m[1][0]) / s;
        q.z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q.w = (m[0][2] - m[2][0]) / s;
        q.x = (m[0][1] + m[1][0]) / s;
        q.y = 0.25f * s;
        q.z = (m[1][2] + m[2][1]) / s;
    } else {
        const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q.w = (m[1][0] - m[0][1]) / s;
        q.x = (m[0][2] + m[2][0]) / s;
        q.y = (m[1][2] + m[2][1]) / s;
        q.z = 0.25f * s;
    }
    return Quaternion::Normalize(q);
}

// Quaternion with columns x, y, z as its rotation matrix.
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // The vectors are laid out as columns because m is indexed [row][column]. They must be unit
    // and mutually perpendicular for the conversion to hold.
    const float m[3][3] = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
    return FromRotationMatrix(m);
}

// Wraps degrees into [0, 360).
float Wrap360(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0) a += 360.0;
    float f = static_cast<float>(a);
    // A tiny negative angle such as -1e-9 becomes 359.999999999 as a double, then rounds to 360 as
    // a float; this keeps the upper bound exclusive.
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into +0
    return f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // Z first, then X, then Y.
    return qy * qx * qz;
}

// The angle is not wrapped: 360 gives w near -1, the same rotation as identity but unequal to it
// under operator==.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.magnitude();
    // Written as a negated comparison so that a NaN length also takes the identity path.
    if (!(mag > Vector3::kEpsilon) || !std::isfinite(mag)) return identity();
    const Vector3 n = axis / mag;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const float mag = forward.magnitude();
    if (!(mag > Vector3::kEpsilon) || !std::isfinite(mag)) return identity();
    const Vector3 z = forward / mag;
    // upwards is not normalised, so a very short one falls under the same threshold as a parallel
    // one.
    Vector3 x = Vector3::Cross(upwards, z);
    const float xMag = x.magnitude();
    if (!(xMag > Vector3::kEpsilon)) {
        // Forward parallel to up (or up zero): the shortest turn from +Z.
        return FromToRotation(Vector3::forward(), z);
    }
    x /= xMag;
    // z and x are already unit and perpendicular, so y needs no normalising.
    const Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const float fromMag = fromDirection.magnitude();
    const float toMag = toDirection.magnitude();
    if (!(fromMag > Vector3::kEpsilon) || !(toMag > Vector3::kEpsilon)) return identity();
    const Vector3 from = fromDirection / fromMag;
    const Vector3 to = toDirection / toMag;
    const float d = Vector3::Dot(from, to);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: Moller-Hughes reflection pair about the world axis least aligned
        // with from, which fixes the choice of the 180-degree axis.
        const Vector3 a(Mathf::Abs(from.x), Mathf::Abs(from.y), Mathf::Abs(from.z));
        // The smallest component of a unit vector is at most about 0.577, so pick stays well away
        // from both from and to, and the divisions by Dot(u, u) and Dot(v, v) cannot hit zero.
        // From +Z to -Z picks up, giving the matrix diag(1, -1, -1), a half turn about X.
        Vector3 pick;
        if (a.x < a.y) {
            pick = a.x < a.z ? Vector3::right() : Vector3::forward();
        } else {
            pick = a.y < a.z ? Vector3::up() : Vector3::forward();
        }
        const Vector3 u = pick - from;
        const Vector3 v = pick - to;
        const float c1 = 2.0f / Vector3::Dot(u, u);
        const float c2 = 2.0f / Vector3::Dot(v, v);
        const float c3 = c1 * c2 * Vector3::Dot(u, v);
        float m[3][3];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                m[i][j] = -c1 * u[i] * u[j] - c2 * v[i] * v[j] + c3 * v[i] * u[j];
            }
            m[i][i] += 1.0f;
        }
        return FromRotationMatrix(m);
    }
    // Half-way quaternion: (cross, 1 + dot) normalised.
    const Vector3 c = Vector3::Cross(from, to);
    // The length before normalising is sqrt(2 * (1 + d)), which shrinks to zero for opposite
    // directions; hence the separate branch above.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float dot = Dot(a, b);
    // q and -q are the same rotation, so flipping b selects the shorter arc.
    if (dot < 0.0f) {
        dot = -dot;
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    }
    if (dot > 0.9995f) {
        // Nearly the same rotation: normalised lerp is accurate and avoids dividing by sin(0).
        return Normalize(Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                                    a.w + (b.w - a.w) * t));
    }
    const float angle = std::acos(Mathf::Min(dot, 1.0f));
    const float invSin = 1.0f / std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) * invSin;
    const float wb = std::sin(t * angle) * invSin;
    return Normalize(Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Unlike SlerpUnclamped, the inputs are not normalised first, so a longer quaternion pulls the
    // blend towards itself.
    if (Dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    return Normalize(
        Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, so this test also prevents the division
    // by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 stops overshoot; there is no
    // lower cap, so negative limits extrapolate backwards.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float n = Dot(rotation, rotation);
    if (!(n > 1e-30f) || !std::isfinite(n)) return identity();
    // Dividing by the squared norm makes the product with a non-unit input identity too: (0, 0, 0,
    // 2) gives w = 0.5.
    return {-rotation.x / n, -rotation.y / n, -rotation.z / n, rotation.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Expects unit inputs, since the dot product is read as the cosine of half the angle. Capping
    // at 1 keeps rounding from pushing acos out of its domain.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (!(mag > 1e-15f) || !std::isfinite(mag)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 Quaternion::eulerAngles() const {
    // In double precision; the rotation matrix is R = Ry * Rx * Rz.
    double qx = x;
    double qy = y;
    double qz = z;
    double qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (!(n > 1e-15) || !std::isfinite(n)) return Vector3::zero();
    qx /= n;
    qy /= n;
    qz /= n;
    qw /= n;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    constexpr double kRad2Deg = 57.295779513082320876798154814105;
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    // cosX is never negative, so X stays within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as about (80, 180, 180), the same rotation.
    const double ex = std::atan2(-m12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    // Both arguments of each atan2 below scale with cosX, so near X = ±90 they would be mostly
    // rounding noise.
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else if (m12 < 0.0) {
        // X = +90: only Y - Z is determined; take Z = 0.
        ey = std::atan2(m01, m00);
    } else {
        // X = -90: only Y + Z is determined; take Z = 0.
        ey = std::atan2(-m01, m00);
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // A negative w gives an angle above 180: s = 0.7071 with w = -0.7071 yields 270.
    angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    if (s < 1e-7f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

}  // namespace engine
