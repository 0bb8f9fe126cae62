#pragma once

#include "engine/core/InstanceList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A ribbon left behind by the moving object: each frame (after the late updates) it adds the
// object's position when it moved at least `minVertexDistance`, and drops points older than
// `time` seconds of game time.
class TrailRenderer : public Renderer, public InstanceList<TrailRenderer> {
public:
    // Trails alone, not every renderer.
    using InstanceList<TrailRenderer>::FindInScenes;

    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool autodestruct = false;

    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(Vector3 position);
    // Removes every point.
    void Clear() { _points.clear(); }

    Bounds bounds() const override;

    // One simulation step (called by the render system).
    void Step(double now);

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> _points;
    bool _hadPoints = false;
};

}  // namespace engine
