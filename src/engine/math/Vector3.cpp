/*
 * Implements the longer Vector3 operations: stepping, damping, angles, projection, direction
 * blending and building perpendicular axes. RotateTowards and SlerpUnclamped share one scheme:
 * split the vectors into length and direction, turn the direction with RotateAboutAxis, then apply
 * a length worked out separately. Nearly parallel or opposite inputs have no reliable cross
 * product, so they branch off to a linear path or to an axis from OrthoNormalVector. SmoothDamp
 * and OrthoNormalize also write through their reference parameters.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Rotates the vector v about the unit axis by angle radians (Rodrigues).
Vector3 RotateAboutAxis(Vector3 v, Vector3 axis, float angle) {
    // axis must be unit length, or the last two terms scale wrongly. Turning (1, 0, 0) about (0,
    // 0, 1) by a quarter turn leaves only the cross term, (0, 1, 0).
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Moves lhs towards rhs without passing it, for a non-negative clampedDelta: 5 towards 2 by 1
// gives 4, by 10 gives 2.
float ClampedMove(float lhs, float rhs, float clampedDelta) {
    const float delta = rhs - lhs;
    if (delta > 0.0f) return lhs + Mathf::Min(delta, clampedDelta);
    return lhs - Mathf::Min(-delta, clampedDelta);
}

}  // namespace

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Equal points must return here, since dist would be zero below.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    const Vector3 cross = Cross(from, to);
    // Only the side of axis matters, not its length. From right to up the cross product is
    // forward, so axis forward gives +90 and back gives -90.
    const float sign = Mathf::Sign(Dot(axis, cross));
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have other lengths: (3, 4, 0) onto (2, 0, 0) is
    // 6 / 4 = 1.5 times the normal, (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // A zero normal defines no plane, so nothing is removed. Project returns zero in that case, so
    // the two results still add up to vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps omega finite when smoothTime is 0; it then tops out at about 20000.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x), the spring's decay over this step: x = 1 gives 0.3683
    // against 0.3679.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    // Limits speed by capping the remaining distance. target is then shifted to match, which is
    // why originalTo was saved for the overshoot test.
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    target = current - change;

    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vector3 output = target + (change + temp) * e;

    // Never overshoot the original target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = zero();
    }
    return output;
}

Vector3 Vector3::OrthoNormalVector(Vector3 n) {
    constexpr float kOneOverSqrt2 = 0.70710678118654752f;
    // Picks the plane in which n has a large part, so the square root stays well away from zero:
    // for unit n the sum of squares is at least about 0.5 in both branches.
    if (Mathf::Abs(n.z) > kOneOverSqrt2) {
        // In the y-z plane.
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    // In the x-y plane.
    const float a = n.x * n.x + n.y * n.y;
    // Not reached by a unit n; it keeps a zero vector from causing a division by zero.
    if (a <= 0.0f) return right();
    const float k = 1.0f / std::sqrt(a);
    return {-n.y * k, n.x * k, 0.0f};
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    if (currentMag > kEpsilon && targetMag > kEpsilon) {
        const Vector3 currentNorm = current / currentMag;
        const Vector3 targetNorm = target / targetMag;
        const float dot = Dot(currentNorm, targetNorm);
        // The cross product of nearly parallel directions is too short to give a dependable axis,
        // and a straight step is practically the same here.
        if (dot > 1.0f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
        Vector3 axis;
        float angle = maxRadiansDelta;
        if (dot < -1.0f + kEpsilon) {
            // Opposite directions share no single turning plane, so a perpendicular axis is
            // picked.
            axis = OrthoNormalVector(currentNorm);
        } else {
            axis = Cross(currentNorm, targetNorm).normalized();
            // acos(dot) is the angle left to cover, so the turn stops at target's direction.
            angle = Mathf::Min(maxRadiansDelta, std::acos(dot));
        }
        const Vector3 rotated = RotateAboutAxis(currentNorm, axis, angle);
        return rotated * ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    // A near-zero vector has no direction to turn, and its length would be a divisor below.
    if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);

    const float lerpedMagnitude = Mathf::LerpUnclamped(aMag, bMag, t);
    const float dot = Dot(a, b) / (aMag * bMag);
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);

    const Vector3 aNorm = a / aMag;
    if (dot < -1.0f + kEpsilon) {
        const Vector3 axis = OrthoNormalVector(aNorm);
        // Opposite vectors are half a turn apart, so t = 0.5 points along a perpendicular.
        return RotateAboutAxis(aNorm, axis, Mathf::PI * t) * lerpedMagnitude;
    }
    const Vector3 axis = Cross(a, b).normalized();
    // Halfway from (1, 0, 0) to (0, 3, 0) turns 45 degrees at length 2, about (1.41, 1.41, 0).
    const float angle = std::acos(dot) * t;
    return RotateAboutAxis(aNorm, axis, angle) * lerpedMagnitude;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float mag = normal.magnitude();
    // normal must be unit before the next step, which subtracts tangent's part along it. A too
    // short normal is replaced by +X.
    if (mag > kEpsilon)
        normal /= mag;
    else
        normal = right();

    tangent -= normal * Dot(normal, tangent);
    mag = tangent.magnitude();
    // Nothing is left when tangent was zero or parallel to normal, so a perpendicular is made up.
    if (mag < kEpsilon)
        tangent = OrthoNormalVector(normal);
    else
        tangent /= mag;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    // Has to run first: removing both components from binormal in one step relies on normal and
    // tangent being unit and perpendicular. binormal keeps the side it came in on, and the cross
    // product decides only when too little of it remains.
    OrthoNormalize(normal, tangent);
    binormal -= normal * Dot(normal, binormal) + tangent * Dot(tangent, binormal);
    const float mag = binormal.magnitude();
    if (mag < kEpsilon)
        binormal = Cross(normal, tangent).normalized();
    else
        binormal /= mag;
}

}  // namespace engine
