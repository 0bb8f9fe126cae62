/*
 * Stores the points of a line and derives its width and bounding box from them. Writing a point
 * outside the current count is logged and ignored, so the count has to be set first; reading one
 * quietly gives zero.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void LineRenderer::set_positionCount(int count) {
    _positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of range", this);
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return _positions[static_cast<size_t>(index)];
}

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

// The box starts at the first point, not the origin, so a distant line gets a tight box. Widths 1
// and 3 with multiplier 2 expand it by 6.
Bounds LineRenderer::bounds() const {
    if (_positions.empty()) return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
    const Matrix4x4 m = useWorldSpace ? Matrix4x4() : localToWorldMatrix();
    Bounds b(m.MultiplyPoint3x4(_positions.front()), Vector3::zero());
    for (const Vector3& p : _positions) b.Encapsulate(m.MultiplyPoint3x4(p));
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

}  // namespace engine
