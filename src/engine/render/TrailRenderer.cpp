/*
 * Ages, extends and measures a trail kept as a list of timestamped points. AddPosition stamps
 * points with Time::time(), so the `now` given to Step must come from that same clock.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return _points[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(Vector3 position) {
    _points.push_back({position, Time::time()});
}

void TrailRenderer::Step(double now) {
    // With `time` at 5, a point stamped 2.0 goes once `now` reaches 7.0.
    std::erase_if(_points, [&](const Point& p) { return now - p.time >= static_cast<double>(time); });
    if (emitting && transform()) {
        const Vector3 here = transform()->position();
        if (_points.empty() || Vector3::Distance(_points.back().position, here) >= minVertexDistance)
            _points.push_back({here, now});
    }
    if (!_points.empty()) _hadPoints = true;
    // _hadPoints spares a trail that has not emitted yet. While emitting with a transform, an
    // empty list gains a point above, so this fires only after emission stops.
    if (autodestruct && _hadPoints && _points.empty() && gameObject()) Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    if (_points.empty()) return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
    Bounds b(_points.front().position, Vector3::zero());
    for (auto& p : _points) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

}  // namespace engine
