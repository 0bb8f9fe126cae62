// The toolkit's shapes, each broken into lines when it is submitted.
#include "debug/Varrow.h"
#include "debug/VarrowMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace game {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace varrow {

// Formats to two decimals first and drops the zero afterwards, so the test sees the rounded text.
// 0.5 becomes "0.50" and then ".50", and -0.25 becomes "-.25". 0.999 rounds to "1.00" and is left
// alone.
std::string FormatDistance(float value) {
    // The largest finite float prints 39 digits before the point. With a sign, the point, two
    // decimals and the terminator that is 44 characters, so 48 hold any float.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // Searching backwards from position 0 can match only at the start, so the "0." inside "10.00"
    // is not touched.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

}  // namespace varrow

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vector3 kUp = Vector3::up();

// Collects one shape's lines before they join the waiting list together.
struct LineSet {
    std::vector<BatchedLine> lines;
    // Read each time a line is added, so a caller can change it between calls and only the later
    // lines take the new colour.
    Color color;
    float lifeTime = 0;

    // For endpoints that are already final: the pivot is zero and the rotation is identity.
    void Plain(Vector3 a, Vector3 b) { lines.emplace_back(a, b, Vector3::zero(), Quaternion::identity(), color, lifeTime); }
    // Stores the endpoints unrotated, together with the pivot and rotation that belong to them.
    // The rotation passes through SafeRotation here, so callers may hand in an unnormalised or
    // all-zero quaternion.
    void Turned(Vector3 a, Vector3 b, Vector3 pivot, Quaternion rotation) {
        lines.emplace_back(a, b, pivot, varrow::SafeRotation(rotation), color, lifeTime);
    }
};

// Builds the box axis-aligned around c and leaves the turning to the rotation stored with each
// line. Eight corners times three axis bits give 24 pairs, and skipping those whose bit is already
// set leaves each of the 12 edges once.
void AddBox(LineSet& set, Vector3 c, Quaternion rotation, Vector3 size) {
    const Vector3 h = size * 0.5f;
    // The bits of i choose the side on each axis: 1 for x, 2 for y, 4 for z. Corner 5 (binary 101)
    // is therefore +x, -y, +z.
    auto corner = [&](int i) {
        return Vector3(c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z));
    };
    // Each edge joins two corners that differ in one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) set.Turned(corner(i), corner(i | bit), c, rotation);
}

// Draws n longitudes and the ring pieces between them, with theta going round the up axis and phi
// measured from the top pole. The cost grows with the square of the segment count: 2 * n * n
// lines, so 128 for n = 8.
void AddSphere(LineSet& set, Vector3 c, Quaternion rotation, float r, int segments) {
    // Rounds to a multiple of 4, with halves going to the even quarter: 10 gives 2.5 quarters and
    // so 8 segments, while 14 gives 3.5 and so 16.
    const int n = varrow::SegmentsOf4(segments);
    const float s = 2 * kPi / static_cast<float>(n);
    auto point = [&](float theta, float phi) {
        return c + Vector3(std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)) * r;
    };
    for (int i = 0; i < n; ++i) {
        const float t1 = static_cast<float>(i) * s;
        const float t2 = t1 + s;
        // Starts at the first ring, not at the pole. The stretch from the pole to that ring is
        // covered by the opposite longitude, because phi runs through a whole turn and its last
        // step ends at the pole. That relies on n being even, which SegmentsOf4 ensures.
        Vector3 prev = point(t1, s);
        for (int k = 1; k <= n; ++k) {
            const float phi = static_cast<float>(k) * s;
            set.Turned(prev, point(t1, phi), c, rotation);
            // The piece of the ring at this phi that leads to the next longitude.
            set.Turned(point(t1, phi), point(t2, phi), c, rotation);
            prev = point(t1, phi);
        }
    }
}

// Draws the shaft and two barbs that run back from the tip and out to either side. From (0,0,0) to
// (0,0,2) with size 0.5, d is (0,0,1) and c is (1,0,0), so the barbs end at (0.5,0,1.5) and
// (-0.5,0,1.5). If start equals end, d is zero and all three lines have no length.
void AddArrow(LineSet& set, Vector3 start, Vector3 end, float size) {
    const Vector3 d = varrow::SafeNormalize(end - start);
    const Vector3 c = Vector3::Cross(kUp, d);
    const Quaternion id = Quaternion::identity();
    set.Turned(start, end, start, id);
    set.Turned(end, end + (c - d) * size, start, id);
    set.Turned(end, end + (-c - d) * size, start, id);
}

// The ring's first spoke must be perpendicular to the axis; for an axis along up, any other
// reference keeps the ring from collapsing to a point however long the cylinder is.
void AddCylinder(LineSet& set, Vector3 s, Vector3 e, Quaternion rotation, Vector3 pivot, float r, int count) {
    // At least four sides, whatever count is passed, which also keeps the divisions by n below
    // valid for zero or negative counts.
    const int n = std::max(count, 4);
    const float length = (e - s).magnitude();
    Vector3 axis = varrow::SafeNormalize(e - s);
    // With both ends at the same point there is no direction to normalise. Up stands in for it,
    // and since length was measured from the real ends, the result is a flat ring.
    if (axis == Vector3::zero()) axis = kUp;
    Vector3 p1 = varrow::SafeNormalize(Vector3::Cross(kUp, axis));
    if (p1 == Vector3::zero()) p1 = varrow::SafeNormalize(Vector3::Cross(Vector3::forward(), axis));
    const Vector3 h = axis * length;
    for (int k = 0; k < n; ++k) {
        // Each spoke is p1 turned about the axis by k/n of a full turn, 45 degrees apart for n =
        // 8. The last qn uses 360 degrees and so closes the ring.
        const Vector3 qk = s + (Quaternion::AngleAxis(360.0f * static_cast<float>(k) / static_cast<float>(n), axis) * p1) * r;
        const Vector3 qn =
            s + (Quaternion::AngleAxis(360.0f * static_cast<float>(k + 1) / static_cast<float>(n), axis) * p1) * r;
        // One side edge, then one piece of the start ring and one of the end ring. All are built
        // around the unrotated axis, and the caller's rotation about pivot is stored on top of
        // that.
        set.Turned(qk, qk + h, pivot, rotation);
        set.Turned(qk, qn, pivot, rotation);
        set.Turned(qk + h, qn + h, pivot, rotation);
    }
}

// halfHeight reaches from the center to the tip of a cap, so the radius is taken off to find the
// cap centres. With halfHeight 1 and r 0.3 they lie 0.7 from the center.
void AddCapsule(LineSet& set, Vector3 center, float halfHeight, float r, Quaternion rotation) {
    // The rotation is applied to the axes right here instead of being stored with the lines, so it
    // has to be made valid before the first multiplication. The lines themselves then carry
    // identity.
    rotation = varrow::SafeRotation(rotation);
    const Vector3 x = rotation * Vector3::right();
    const Vector3 y = rotation * Vector3::up();
    const Vector3 z = rotation * Vector3::forward();
    // Keeps the cap centres at least 0.1 from the center, even when the radius equals or exceeds
    // halfHeight. With both at 0.5, a is 0.1 and the tips lie 0.6 out.
    const float a = std::max(halfHeight - r, 0.1f);
    const Vector3 top = center + y * a;
    const Vector3 bottom = center - y * a;
    const float step = 2 * kPi / 16;
    // Walks from +first through second towards -first in sixteenths of a turn: 16 steps make a
    // full ring, 8 a half circle.
    auto arc = [&](Vector3 base, Vector3 first, Vector3 second, int steps) {
        Vector3 prev = base + first * r;
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) * step;
            const Vector3 next = base + (first * std::cos(t) + second * std::sin(t)) * r;
            set.Turned(prev, next, base, Quaternion::identity());
            prev = next;
        }
    };
    arc(top, x, z, 16);
    arc(bottom, x, z, 16);
    arc(top, x, y, 8);
    arc(top, z, y, 8);
    // The negated y makes these half circles bulge downwards, away from the top cap.
    arc(bottom, x, -y, 8);
    arc(bottom, z, -y, 8);
    set.Plain(top + x * r, bottom + x * r);
    set.Plain(top - x * r, bottom - x * r);
    set.Plain(top + z * r, bottom + z * r);
    set.Plain(top - z * r, bottom - z * r);
}

// Gives the point at angle a on a circle around the origin. Rely on the components returned, not
// on the enumerator names: XY yields offsets in y and z, and YZ yields offsets in x and y.
Vector3 CircleOffset(EDrawPlaneAxis plane, float r, float a) {
    switch (plane) {
    case EDrawPlaneAxis::XZ: return {r * std::cos(a), 0, r * std::sin(a)};
    case EDrawPlaneAxis::XY: return {0, r * std::sin(a), r * std::cos(a)};
    case EDrawPlaneAxis::YZ: return {r * std::cos(a), r * std::sin(a), 0};
    }
    // Reached only for a value outside the three enumerators, where the offset is zero.
    return {};
}

// Goes round in n equal steps after rounding the count to a multiple of 4. The last step ends at a
// full turn, which closes the circle.
void AddCircle(LineSet& set, Vector3 center, Quaternion rotation, float r, int segments, EDrawPlaneAxis plane) {
    const int n = varrow::SegmentsOf4(segments);
    const float step = 2 * kPi / static_cast<float>(n);
    for (int k = 0; k < n; ++k)
        set.Turned(center + CircleOffset(plane, r, static_cast<float>(k) * step),
                   center + CircleOffset(plane, r, static_cast<float>(k + 1) * step), center, rotation);
}

// Finds the point that satisfies normal · p + distance = 0 for all three planes, using cross
// products of the normals. Normals along x, y and z with distances -2, -3 and -4 give det = 1 and
// the point (2, 3, 4).
Vector3 Intersect(const engine::Plane& p1, const engine::Plane& p2, const engine::Plane& p3) {
    const Vector3 c23 = Vector3::Cross(p2.normal, p3.normal);
    const float det = Vector3::Dot(p1.normal, c23);
    // A determinant near zero means that the planes share no single point, for example because two
    // are parallel. The origin is returned instead of dividing by it.
    if (std::abs(det) < 1e-12f) return Vector3::zero();
    return (c23 * -p1.distance - Vector3::Cross(p3.normal, p1.normal) * p2.distance -
            Vector3::Cross(p1.normal, p2.normal) * p3.distance) /
           det;
}

// Draws a film camera made of a box, two reels and a flared hood, with a small sphere at the real
// camera position. Apart from the sphere, the parts are laid out unrotated around b and turned by
// r about b, so they keep together as one body.
void AddCameraGlyph(LineSet& set, const engine::Camera& camera) {
    const engine::Transform* t = camera.transform();
    const Vector3 p = t->position();
    const Quaternion r = t->rotation();
    // The box is 0.8 deep, so placing its centre 0.4 behind the camera puts its front face exactly
    // at the camera position.
    const Vector3 b = p - t->forward() * 0.4f;
    AddSphere(set, p, Quaternion::identity(), 0.05f, 4);
    AddBox(set, b, r, Vector3(0.4f, 0.6f, 0.8f));
    // The reels rest on the box: its top is 0.3 above b, and 0.3 plus the radius 0.25 gives the
    // height 0.55.
    AddCylinder(set, b + Vector3(0.1f, 0.55f, -0.275f), b + Vector3(-0.1f, 0.55f, -0.275f), r, b, 0.25f, 8);
    AddCylinder(set, b + Vector3(0.1f, 0.55f, 0.275f), b + Vector3(-0.1f, 0.55f, 0.275f), r, b, 0.25f, 8);
    // Corners run round the rectangle from (-,-) through (+,-) and (+,+) to (-,+), so joining i to
    // i + 1 draws an edge and never a diagonal.
    auto rect = [&](float hx, float hy, float z, int i) {
        const float sx = (i == 0 || i == 3) ? -1.0f : 1.0f;
        const float sy = i < 2 ? -1.0f : 1.0f;
        return b + Vector3(sx * hx, sy * hy, z);
    };
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // The small frame lies on the box's front face, the one three times as large lies 0.4
        // further on, and the third line joins their matching corners.
        set.Turned(rect(0.14f, 0.21f, 0.4f, i), rect(0.14f, 0.21f, 0.4f, j), b, r);
        set.Turned(rect(0.42f, 0.63f, 0.8f, i), rect(0.42f, 0.63f, 0.8f, j), b, r);
        set.Turned(rect(0.14f, 0.21f, 0.4f, i), rect(0.42f, 0.63f, 0.8f, i), b, r);
    }
}

// Adds the outline that fits the collider's shape, placed at w, the shape's center carried along
// the object's own axes. Colliders of different types can share one LineSet.
void AddColliderOutline(LineSet& set, const engine::Collider& collider) {
    const engine::ColliderShape shape = collider.shape();
    const engine::Transform* t = collider.transform();
    const engine::Transform* parent = t->parent();
    const Vector3 s = parent ? parent->localScale() : Vector3::one();
    const Vector3 c = shape.center;
    const Vector3 w = t->position() + t->right() * (s.x * c.x) + t->up() * (s.y * c.y) + t->forward() * (s.z * c.z);
    switch (shape.type) {
    case engine::ColliderShapeType::Box: {
        const Vector3 l = t->localScale();
        // Each side is the product of the parent's local scale, the shape's size and the object's
        // local scale: 3, 2 and 0.5 give 3.
        AddBox(set, w, t->rotation(),
               Vector3(s.x * shape.size.x * l.x, s.y * shape.size.y * l.y, s.z * shape.size.z * l.z));
        break;
    }
    // The radius comes from the collider's bounds and not from the shape, so no scale is applied
    // to it here.
    case engine::ColliderShapeType::Sphere: AddSphere(set, w, t->rotation(), collider.bounds().extents.x, 8); break;
    case engine::ColliderShapeType::Capsule: {
        const Vector3 scale = t->lossyScale();
        AddCapsule(set, w, shape.height * 0.5f * scale.y, shape.radius * scale.x, t->rotation());
        break;
    }
    // Meshes add no lines here. DrawRaycastHit still shows them through the box it draws around
    // the bounds.
    case engine::ColliderShapeType::Mesh: break;
    }
}

}  // namespace

// While the debug camera is active, the camera on m_MainCamera replaces whatever was requested, so
// frustum and camera drawings show that one. Without such a component the request is returned
// unchanged. It may be null, so callers must check.
const engine::Camera* Varrow::ViewCamera(const engine::Camera* requested) const {
    if (m_DebugCameraIsActive && m_MainCamera)
        if (const auto* saved = m_MainCamera->GetComponent<engine::Camera>()) return saved;
    return requested;
}

void Varrow::DrawSphere(Vector3 Center, float Radius, int Segments, Color Color, float LifeTime) {
    DrawSphere(Center, Quaternion::identity(), Radius, Segments, Color, LifeTime);
}

// Shows the pattern the drawing methods share: without a toolkit instance the call does nothing;
// otherwise the lines gather in a local LineSet and are handed to AddLines in one call.
void Varrow::DrawSphere(Vector3 Center, Quaternion Rotation, float Radius, int Segments, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    AddSphere(set, Center, Rotation, Radius, Segments);
    toolkit->AddLines(set.lines);
}

// Three lines cross at Position, one per axis, each Size long in total.
void Varrow::DrawPoint(Vector3 Position, float Size, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    const float h = Size * 0.5f;
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()})
        set.Turned(Position - axis * h, Position + axis * h, Position, Quaternion::identity());
    toolkit->AddLines(set.lines);
}

void Varrow::DrawDirectionalArrow(Vector3 ArrowStart, Vector3 ArrowEnd, float ArrowSize, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    AddArrow(set, ArrowStart, ArrowEnd, ArrowSize);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawBox(Vector3 Center, Quaternion Rotation, Vector3 Size, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    AddBox(set, Center, Rotation, Size);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawCircle(Vector3 Center, Quaternion Rotation, float Radius, int Segments, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    AddCircle(set, Center, Rotation, Radius, Segments, EDrawPlaneAxis::XZ);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawCircle(Vector3 Center, float Radius, int Segments, Color Color, EDrawPlaneAxis DrawPlaneAxis,
                        float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    // Rejects values cast from outside the enum. CircleOffset would return zero for them, leaving
    // lines of no length at the center.
    if (DrawPlaneAxis != EDrawPlaneAxis::XZ && DrawPlaneAxis != EDrawPlaneAxis::XY && DrawPlaneAxis != EDrawPlaneAxis::YZ)
        return;
    LineSet set{{}, Color, LifeTime};
    AddCircle(set, Center, Quaternion::identity(), Radius, Segments, DrawPlaneAxis);
    toolkit->AddLines(set.lines);
}

// Right is red, up is green and forward is blue. The colour is switched between additions, so one
// LineSet holds all three.
void Varrow::Draw3DCoordinates(Vector3 Position, Quaternion Rotation, float Scale, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color(1, 0, 0, 1), LifeTime};
    set.Turned(Position, Position + Vector3::right() * Scale, Position, Rotation);
    set.color = Color(0, 1, 0, 1);
    set.Turned(Position, Position + Vector3::up() * Scale, Position, Rotation);
    set.color = Color(0, 0, 1, 1);
    set.Turned(Position, Position + Vector3::forward() * Scale, Position, Rotation);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawCylinder(Vector3 Start, Vector3 End, float Radius, int Segments, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    // The axis already follows from Start and End, so the rotation stays identity.
    AddCylinder(set, Start, End, Quaternion::identity(), (Start + End) * 0.5f, Radius, Segments);
    toolkit->AddLines(set.lines);
}

// The two angles are measured from the axis to the rim, not across the whole opening. An
// AngleHeight of 60 gives h = 30 degrees, sh = 0.5 and q = 0.25, and 1 - 2 * q = 0.5 is the cosine
// of 60. Each rim point lies Length away from Position, so the rim is not a flat base at that
// depth.
void Varrow::DrawCone(Vector3 Position, Vector3 Direction, float Length, float AngleWidth, float AngleHeight,
                      int Segments, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    const int n = std::max(Segments, 4);
    // The clamp keeps the half angles above zero and below a quarter turn, so neither sine is zero
    // and the division for q stays defined.
    const float w = std::clamp(AngleWidth * engine::Mathf::Deg2Rad, 0.001f, kPi - 0.001f) / 2;
    const float h = std::clamp(AngleHeight * engine::Mathf::Deg2Rad, 0.001f, kPi - 0.001f) / 2;
    const float sw = std::sin(w);
    const float sh = std::sin(h);
    const Vector3 dir = varrow::SafeNormalize(Direction);
    const Vector3 e = (dir == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(dir)).eulerAngles();
    // The rim below is built around local x, while a look rotation faces along z. Hence the yaw
    // less 90 degrees, and the pitch moved, negated, to the z angle.
    const Quaternion rotation = Quaternion::Euler(e.z, e.y - 90, -e.x);
    std::vector<Vector3> rim(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        const float phi = std::atan2(sw * std::sin(a), sh * std::cos(a));
        const float sinPhi = std::sin(phi);
        const float cosPhi = std::cos(phi);
        const float q = sw * sw * sh * sh / (sh * sh * sinPhi * sinPhi + sw * sw * cosPhi * cosPhi);
        // Rounding could push the product slightly below zero, and the square root would then give
        // NaN.
        const float spread = 2 * std::sqrt(std::max(q * (1 - q), 0.0f));
        rim[static_cast<size_t>(k)] = Position + rotation * (Vector3(1 - 2 * q, spread * cosPhi, spread * sinPhi) * Length);
    }
    LineSet set{{}, Color, LifeTime};
    for (const Vector3& p : rim) set.Plain(Position, p);
    for (size_t k = 1; k < rim.size(); ++k) set.Plain(rim[k - 1], rim[k]);
    // Closes the rim. front and back are valid because n is at least 4.
    set.Plain(rim.back(), rim.front());
    toolkit->AddLines(set.lines);
}

void Varrow::DrawFrustum(const engine::Camera* Camera, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    // ViewCamera may replace the camera passed in, and it returns null if there is none at all.
    const engine::Camera* camera = toolkit->ViewCamera(Camera);
    if (!camera) return;
    const std::array<engine::Plane, 6> planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    // Reordered so that neighbours in this list meet along an edge: 0 and 1 face each other, as do
    // 2 and 3. Facing planes can be parallel, and Intersect would then find no corner.
    const std::array<engine::Plane, 4> sides = {planes[0], planes[2], planes[1], planes[3]};
    std::array<Vector3, 4> nearCorners;
    std::array<Vector3, 4> farCorners;
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        nearCorners[i] = Intersect(planes[4], sides[i], sides[j]);
        farCorners[i] = Intersect(planes[5], sides[i], sides[j]);
    }
    LineSet set{{}, Color, LifeTime};
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        // Corners i and j both lie on side j, so this line runs along that side. The loop draws
        // four near edges, four far edges and the four that connect them.
        set.Plain(nearCorners[i], nearCorners[j]);
        set.Plain(farCorners[i], farCorners[j]);
        set.Plain(nearCorners[i], farCorners[i]);
    }
    toolkit->AddLines(set.lines);
}

void Varrow::DrawCapsule(Vector3 Center, float HalfHeight, float Radius, Quaternion Rotation, Color Color,
                         float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    LineSet set{{}, Color, LifeTime};
    AddCapsule(set, Center, HalfHeight, Radius, Rotation);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawActiveCamera(Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    // Passes on a null camera if there is no main one; DrawCamera returns early for it.
    DrawCamera(toolkit->ViewCamera(engine::Camera::main()), Color, LifeTime);
}

void Varrow::DrawCamera(const engine::Camera* Cam, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit || !Cam) return;
    LineSet set{{}, Color, LifeTime};
    AddCameraGlyph(set, *Cam);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawGrid(Vector3 Position, float GridSize, float CellSize, float LifeTime) {
    DrawGrid(Position, Vector3::up(), GridSize, CellSize, LifeTime);
}

// Lays the grid out in the x-y plane through Position and turns it so that z points along Normal.
// A zero Normal leaves it in the x-y plane.
void Varrow::DrawGrid(Vector3 Position, Vector3 Normal, float GridSize, float CellSize, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    const Vector3 normal = varrow::SafeNormalize(Normal);
    const Quaternion r = normal == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(normal);
    const float h = GridSize / 2;
    const float x = Position.x;
    const float y = Position.y;
    const float z = Position.z;
    LineSet set{{}, Color(0.8f, 0.8f, 0.8f, 1), LifeTime};
    auto line = [&](float x1, float y1, float x2, float y2) { set.Turned({x1, y1, z}, {x2, y2, z}, Position, r); };
    line(x - h, y - h, x - h, y + h);
    line(x - h, y + h, x + h, y + h);
    line(x + h, y + h, x + h, y - h);
    line(x + h, y - h, x - h, y - h);
    set.color = Color(0.8f, 0.3f, 0.3f, 1);
    line(x - h, y, x + h, y);
    set.color = Color(0.3f, 0.3f, 0.8f, 1);
    line(x, y - h, x, y + h);
    // Cells from the centre to the border. A CellSize of zero makes this infinite or NaN, which
    // the next test catches; the border and centre lines are drawn regardless.
    const float cells = GridSize / CellSize / 2;
    if (CellSize > 0 && std::isfinite(cells)) {
        set.color = Color(0.6f, 0.6f, 0.6f, 1);
        // Bounded so that a tiny cell cannot ask for millions of lines.
        const int m = static_cast<int>(std::min(std::ceil(cells) - 1, 10000.0f));
        // Taking the ceiling less one keeps inner lines off the border: size 10 with cell 1 gives
        // m = 4, so offsets run from -4 to 4 while the border is at 5. Zero is skipped because the
        // coloured centre lines are already there.
        for (int i = -m; i <= m; ++i) {
            if (i == 0) continue;
            const float offset = static_cast<float>(i) * CellSize;
            line(x + offset, y - h, x + offset, y + h);
            line(x - h, y + offset, x + h, y + offset);
        }
    }
    toolkit->AddLines(set.lines);
}

// Draws the line with a level tick at each end, reaching 0.3 to either side when the line is
// horizontal. The label sits one unit above the midpoint.
void Varrow::DrawDistance(Vector3 Start, Vector3 End, Color Color, float TextSize, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    const float length = (Start - End).magnitude();
    const Vector3 top = (Start + End) * 0.5f + kUp;
    const Vector3 t = Vector3::Cross(varrow::SafeNormalize(End - Start), kUp) * 0.3f;
    LineSet set{{}, Color, LifeTime};
    set.Turned(Start, End, top, Quaternion::identity());
    set.Turned(Start - t, Start + t, top, Quaternion::identity());
    set.Turned(End - t, End + t, top, Quaternion::identity());
    toolkit->AddLines(set.lines);
    // The label needs a camera to face, so without a main camera only the lines appear. A camera
    // exactly at the label gives no direction, and identity is used.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const Vector3 toCamera = camera->transform()->position() - top;
        DrawString3D(top, toCamera == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(toCamera),
                     varrow::FormatDistance(length), engine::TextAnchor::MiddleCenter, Color, TextSize, LifeTime);
    }
}

// Direction is normalised, so MaxDistance counts in world units. A miss is one cyan line of the
// full length. With a hit at 4 of 10, red covers the first 4 and cyan the remaining 6.
void Varrow::DrawRaycastHit(Vector3 Origin, Vector3 Direction, float MaxDistance, engine::RaycastHit HitInfos,
                            float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    const Vector3 d = varrow::SafeNormalize(Direction);
    const engine::Collider* collider = HitInfos.collider();
    LineSet set{{}, Color(0, 1, 1, 1), LifeTime};
    if (!collider) {
        set.Plain(Origin, Origin + d * MaxDistance);
        toolkit->AddLines(set.lines);
        return;
    }
    const Vector3 q = HitInfos.point;
    const float t = HitInfos.distance;
    set.Plain(q, q + d * (MaxDistance - t));
    set.color = Color(1, 0, 0, 1);
    set.Plain(Origin, Origin + d * t);
    // The arrow along the surface normal and the sphere at the hit point are still red, because
    // the colour changes only after them.
    AddArrow(set, q, q + HitInfos.normal * 2, 0.2f);
    AddSphere(set, q, Quaternion::identity(), 0.2f, 8);
    set.color = Color(1, 0.92156863f, 0.015686275f, 1);
    AddColliderOutline(set, *collider);
    const engine::Bounds bounds = collider->bounds();
    // The bounds box is unrotated, so around a turned collider it is larger than the outline.
    AddBox(set, bounds.center, Quaternion::identity(), bounds.size());
    toolkit->AddLines(set.lines);
    DrawString3D((Origin + q) * 0.5f, varrow::FormatDistance(t), engine::TextAnchor::MiddleCenter, Color(1, 1, 1, 1), 1,
                 LifeTime);
}

void Varrow::DrawObjectColliders(const engine::GameObject* Object, Color Color, float LifeTime) {
    Varrow* toolkit = Instance();
    // Returns before touching a null Object. The outlines of all colliders found go into one
    // LineSet and are submitted together.
    if (!toolkit || !Object) return;
    LineSet set{{}, Color, LifeTime};
    for (const engine::Collider* collider : Object->GetComponentsInChildren<engine::Collider>())
        AddColliderOutline(set, *collider);
    toolkit->AddLines(set.lines);
}

void Varrow::DrawBounds(engine::Bounds InBounds, Color Color, float LifeTime) {
    DrawBox(InBounds.center, Quaternion::identity(), InBounds.size(), Color, LifeTime);
}

}  // namespace game
