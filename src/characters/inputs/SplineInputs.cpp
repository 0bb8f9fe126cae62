/*
 * Steers a character along a spline from point to point. SetSpline picks a starting point from the
 * character's position, OnFrame heads for the current point, and NextPoint advances once that
 * point is passed. The spline reference doubles as the running state: releasing it at the last
 * point ends the movement.
 */
#include "characters/inputs/SplineInputs.h"

#include "characters/inputs/BaseInputsData.h"
#include "util/splines/Spline.h"

#include "engine/core/GameObject.h"

namespace game {

void SplineInputs::OnCreate() {
    BaseInputs::OnCreate();
    Setup();
}

void SplineInputs::Setup() {
    if (spline) SetSpline(spline.Get());
}

void SplineInputs::SetSpline(Spline* newSpline) {
    spline = newSpline;
    if (!newSpline) return;
    const CatmullRom::CatmullRomPoint c = newSpline->GetCloserPoint(gameObject()->transform()->position());
    _currentPoint = c;
    _pointIndex = newSpline->GetPointIndex(c);
    // Aims at the following point at once, so the character is not first sent to the one it was
    // matched with.
    if (!newSpline->IsLastPoint(c)) NextPoint();
}

void SplineInputs::NextPoint() {
    Spline* followed = spline.Get();
    if (!followed) return;
    ++_pointIndex;
    if (followed->IsLastPoint(_currentPoint)) return;
    const auto* points = followed->GetPoints();
    if (!points || _pointIndex < 0 || _pointIndex >= static_cast<int>(points->size())) return;
    _currentPoint = (*points)[static_cast<size_t>(_pointIndex)];
    if (followed->IsLastPoint(_currentPoint)) return;
    if (_pointIndex + 1 < static_cast<int>(points->size())) _nextPoint = (*points)[static_cast<size_t>(_pointIndex + 1)];
}

void SplineInputs::OnFrame() {
    Spline* followed = spline.Get();
    if (!followed || _currentPoint.IsNull()) return;
    // The offset turns with the spline and shifts both points alike, so the segment keeps its
    // direction.
    const engine::Vector3 o = followed->transform()->rotation() * offset;
    const engine::Vector3 a = _currentPoint.position + o;
    const engine::Vector3 b = _nextPoint.position + o;
    const engine::Vector3 p = gameObject()->transform()->position();
    // A point also counts as passed once the character is beyond it along the segment: with a at
    // the origin, b at (0, 0, 5) and p at (1, 0, 2) the dot product is -10, though p never came
    // close.
    const bool passed =
        engine::Vector3::Distance(a, p) < _stopDistance || engine::Vector3::Dot(b - a, a - p) < 0;
    BaseInputsData* record = _inputs();
    if (passed) {
        if (followed->IsLastPoint(_currentPoint)) {
            // Later frames return early from here on. Without stopOnSplineEnd the record keeps its
            // last direction.
            spline.Reset();
            if (stopOnSplineEnd && record) record->set_direction(engine::Vector3::zero());
            return;
        }
        NextPoint();
    }
    // This frame still aims at the old point; the one chosen by NextPoint takes effect on the next
    // frame.
    const engine::Vector3 v = a - p;
    const float length = v.magnitude();
    const engine::Vector3 n = length > 1e-5f ? v / length : engine::Vector3::zero();
    if (record) record->set_direction(engine::Vector3(n.x, 0, n.z));
}

}  // namespace game
