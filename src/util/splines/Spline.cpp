/*
 * Keeps a CatmullRom sampler in step with the object's transform and children, and answers queries
 * about its samples. OnEnabled and OnFrame lead to UpdateSpline, which refreshes the control list
 * and then creates or updates the sampler. The query methods read the sampler as the last update
 * left it and never bring it up to date themselves, so a transform moved since then does not yet
 * show in their answers.
 */
#include "util/splines/Spline.h"

#include "engine/core/Application.h"

namespace game {

// The sampler is held by unique_ptr and cannot be copied, so it is left out of this list and
// starts null; the queries give their no-sampler answers until UpdateSpline runs on the copy.
Spline::Spline(const Spline& other)
    : TavikBehavior(other),
      position(other.position),
      update(other.update),
      updateOnPlayMode(other.updateOnPlayMode),
      updateOnEditorMode(other.updateOnEditorMode),
      updateInBuild(other.updateInBuild),
      resolution(other.resolution),
      drawSpline(other.drawSpline),
      drawHandles(other.drawHandles),
      drawNormals(other.drawNormals),
      drawTangents(other.drawTangents),
      extrusion(other.extrusion),
      overrideColors(other.overrideColors),
      splineColor(other.splineColor),
      normalsColor(other.normalsColor),
      tangentsColor(other.tangentsColor),
      _transformPoints(other._transformPoints),
      _transformPointsBuilt(other._transformPointsBuilt),
      _seenChildren(other._seenChildren) {}

// Compares identity and order as well as count, so swapping two children counts as a change.
bool Spline::ChildrenChanged() const {
    const auto& children = transform()->children();
    if (children.size() != _seenChildren.size()) return true;
    for (size_t i = 0; i < children.size(); ++i)
        if (_seenChildren[i].Get() != children[i]) return true;
    return false;
}

void Spline::RefreshTransformPoints() {
    if (_transformPointsBuilt && !ChildrenChanged()) return;
    _transformPointsBuilt = true;
    // The snapshot and the control list must come from the same children, because the next
    // ChildrenChanged call compares against this snapshot to decide whether the list still holds.
    _seenChildren.assign(transform()->children().begin(), transform()->children().end());
    _transformPoints.clear();
    // The own transform takes index 0 and child i takes index i + 1, so three children give four
    // control points.
    _transformPoints.emplace_back(transform());
    for (engine::Transform* child : transform()->children()) _transformPoints.emplace_back(child);
}

void Spline::UpdateSpline() {
    RefreshTransformPoints();
    // CatmullRom's constructor throws for fewer than two transforms, so an object without children
    // stops here. A sampler made earlier stays as it was.
    if (_transformPoints.size() < 2) return;
    if (!_spline) _spline = std::make_unique<CatmullRom>(_transformPoints, resolution, false);
    // An existing sampler needs both calls: the first passes the current control transforms, the
    // second a resolution that may have changed since it was built.
    _spline->Update(_transformPoints);
    _spline->Update(resolution, false);
}

void Spline::OnEnabled() {
    UpdateSpline();
}

void Spline::OnFrame() {
    const bool inBuild = updateInBuild || engine::Application::isEditor();
    const bool playing = engine::Application::isPlaying();
    // Each mode switch blocks only its own mode. With updateOnPlayMode off, the third term fails
    // while playing but holds when stopped, where updateOnEditorMode decides.
    if (update && inBuild && (updateOnPlayMode || !playing) && (updateOnEditorMode || playing)) {
        UpdateSpline();
    } else if (!_transformPointsBuilt || ChildrenChanged()) {
        // Added, removed or reordered children rebuild the path even when the switches forbid the
        // regular update; transforms that merely moved do not.
        UpdateSpline();
    }
}

const std::vector<CatmullRom::CatmullRomPoint>* Spline::GetPoints() const {
    return _spline ? &_spline->GetPoints() : nullptr;
}

engine::Transform* Spline::GetLastPoint() const {
    return _transformPoints.empty() ? nullptr : _transformPoints.back().Get();
}

// Equality is exact, so the point should be an unmodified copy of a sample; among equal samples
// the lowest index is returned.
int Spline::GetPointIndex(const CatmullRom::CatmullRomPoint& point) const {
    if (!_spline) return -1;
    const auto& points = _spline->GetPoints();
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i] == point) return static_cast<int>(i);
    return -1;
}

bool Spline::IsLastPoint(const CatmullRom::CatmullRomPoint& point) const {
    if (!_spline) return false;
    // With 10 samples the last index is 9, and 9 + 1 matches the size. An unknown point gives -1 +
    // 1 = 0, which matches no filled list.
    return GetPointIndex(point) + 1 == static_cast<int>(_spline->GetPoints().size());
}

CatmullRom::CatmullRomPoint Spline::GetCloserPoint(engine::Vector3 worldPosition) const {
    return CatmullRom::GetCloserPoint(_spline.get(), worldPosition);
}

engine::Vector3 Spline::GetCloserPosition(engine::Vector3 worldPosition) const {
    return GetCloserPoint(worldPosition).position;
}

float Spline::GetSplineProgression(engine::Vector3 worldPosition) const {
    if (!_spline) return -1;
    const CatmullRom::CatmullRomPoint closer = GetCloserPoint(worldPosition);
    if (closer == CatmullRom::CatmullRomPoint{}) return -1;
    const auto& points = _spline->GetPoints();
    float distance = 0;
    // Sums the straight pieces before the nearest sample, so progress moves in steps from sample
    // to sample. With samples at x = 0, 2 and 5 and a length of 5, a position nearest the second
    // gives 2 / 5 = 0.4.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] == closer) break;
        distance += engine::Vector3::Distance(points[i].position, points[i + 1].position);
    }
    // A path of no length has no progression to measure.
    return _spline->length > 0 ? distance / _spline->length : 0.0f;
}

}  // namespace game
