/*
 * Samples a smooth curve through control points, storing a position, a unit tangent and a normal
 * of length 0.5 for each sample. The constructor and both Update overloads store their input and
 * then call GenerateSplinePoints, which replaces splinePoints and length together. Positions are
 * copied out of the transforms, so moving a control point has no effect until Update is called.
 * GetCloserPoint searches the stored samples without changing them.
 */
#include "util/splines/CatmullRom.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

using engine::Vector3;

// Vectors of length 0.00001 or less normalise to zero.
Vector3 Unit(Vector3 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero();
}

}  // namespace

bool CatmullRom::CatmullRomPoint::IsNull() const {
    // All three must be zero, so a sample at the origin that has a tangent is not null.
    return position == Vector3::zero() && tangent == Vector3::zero() && normal == Vector3::zero();
}

CatmullRom::CatmullRom(const Transforms& controlPoints, int resolution, bool closedLoop) {
    // A resolution of 1 would make the step of the last segment divide by zero.
    if (controlPoints.size() < 2 || resolution < 2)
        throw std::invalid_argument("Catmull Rom Error: Too few control points or resolution too small");
    for (const auto& point : controlPoints) {
        if (!point) throw std::invalid_argument("Catmull Rom Error: A control point is missing");
        _controlPoints.push_back(point->position());
    }
    _resolution = resolution;
    _closedLoop = closedLoop;
    GenerateSplinePoints();
}

void CatmullRom::Update(const Transforms& controlPoints) {
    if (controlPoints.empty()) throw std::invalid_argument("Invalid control points");
    _controlPoints.clear();
    // Missing points are skipped here, while the constructor rejects them. If none remain, the old
    // samples and length stay; if one remains on an open curve, there are no segments and the
    // spline becomes empty with length 0.
    for (const auto& point : controlPoints)
        if (point) _controlPoints.push_back(point->position());
    if (!_controlPoints.empty()) GenerateSplinePoints();
}

void CatmullRom::Update(int resolution, bool closedLoop) {
    // Returns before the resolution is checked, so with no control points a bad value is ignored
    // instead of throwing.
    if (_controlPoints.empty()) return;
    if (resolution < 2) throw std::invalid_argument("Invalid resolution");
    _resolution = resolution;
    _closedLoop = closedLoop;
    GenerateSplinePoints();
}

CatmullRom::CatmullRomPoint CatmullRom::GetCloserPoint(const CatmullRom* sampler, Vector3 position) {
    if (!sampler || sampler->splinePoints.empty()) return {};
    const CatmullRomPoint* best = nullptr;
    float bestDistance = 0;
    // This finds the nearest stored sample, not the nearest point on the curve between samples, so
    // precision depends on the resolution. On a tie the earlier sample wins.
    for (const CatmullRomPoint& point : sampler->splinePoints) {
        const float distance = Vector3::Distance(point.position, position);
        if (!best || distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    return *best;
}

void CatmullRom::GenerateSplinePoints() {
    const std::vector<Vector3>& p = _controlPoints;
    const size_t n = p.size();
    const size_t r = static_cast<size_t>(_resolution);
    // Four points give 4 segments when closed and 3 when open. The count is unsigned, so an empty
    // list would wrap around; the callers keep at least one point.
    const size_t segments = _closedLoop ? n : n - 1;
    std::vector<CatmullRomPoint> points;
    points.reserve(segments * r);

    for (size_t k = 0; k < segments; ++k) {
        const bool closing = _closedLoop && k == n - 1;
        const bool lastOpen = !_closedLoop && k == n - 2;
        const Vector3 p0 = p[k];
        const Vector3 p1 = closing ? p[0] : p[k + 1];

        // The slope at a control point is half the vector from its previous to its next neighbour.
        // An open curve has no neighbour beyond its ends, so half the end segment itself is used
        // there.
        Vector3 m0;
        if (k > 0)
            m0 = p1 - p[k - 1];
        else
            m0 = _closedLoop ? p1 - p[n - 1] : p1 - p0;

        Vector3 m1;
        // Example: with 4 points the closing segment has k = 3, and the neighbour after its end
        // point p[0] is p[(3 + 2) % 4] = p[1].
        if (_closedLoop)
            m1 = p[(k + 2) % n] - p0;
        else
            m1 = k < n - 2 ? p[k + 2] - p0 : p1 - p0;

        m0 = m0 * 0.5f;
        m1 = m1 * 0.5f;

        // The last segment ends exactly on its end point.
        const float step = (closing || lastOpen) ? 1.0f / static_cast<float>(r - 1) : 1.0f / static_cast<float>(r);
        // With a resolution of 5, an inner segment samples t = 0, 0.2, 0.4, 0.6 and 0.8 and leaves
        // its end point to the next segment, so joints are not doubled. The last segment samples
        // 0, 0.25, 0.5, 0.75 and 1.
        for (size_t j = 0; j < r; ++j) {
            const float t = static_cast<float>(j) * step;
            const float t2 = t * t;
            const float t3 = t2 * t;
            const Vector3 position =
                p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
            // The weights are the derivatives by t of the position weights above, so a change to
            // one set needs the same change in the other.
            const Vector3 tangent = Unit(p0 * (6 * t2 - 6 * t) + m0 * (3 * t2 - 4 * t + 1) + p1 * (-6 * t2 + 6 * t) +
                                         m1 * (3 * t2 - 2 * t));
            // A vertical tangent is parallel to up, so the cross product vanishes and the normal
            // is zero.
            const Vector3 normal = Unit(Vector3::Cross(tangent, Vector3::up())) * 0.5f;
            points.emplace_back(position, tangent, normal);
        }
    }

    float total = 0;
    // Adds up straight distances between samples, so the length falls slightly short of the true
    // curve where it bends.
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1].position, points[i].position);
    splinePoints = std::move(points);
    length = total;
}

}  // namespace game
