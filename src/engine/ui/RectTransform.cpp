/*
 * Keeps the layout values and the Transform's local x and y in step. Most setters run Adopt,
 * change a value, then Write: Adopt takes outside moves into `_anchoredPosition`, and Write pushes
 * the result to the Transform, records it and goes on to the children. Sizes are not cached;
 * rect() works them out through the chain of parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::Of(const Transform* transform) {
    return transform ? Of(transform->gameObject()) : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    if (!gameObject()) return nullptr;
    return Of(transform()->parent());
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in
    // a parent 200 wide starting at x -100 that is -20.
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::rect() const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; pivot 0.5 then puts
    // the left edge at -90.
    const Vector2 size = Vector2::Scale(ParentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-Vector2::Scale(_pivot, size), size);
}

Vector2 RectTransform::ResolvedAnchoredPosition() const {
    if (!gameObject()) return _anchoredPosition;
    const Vector3 local = transform()->localPosition();
    const Vector2 local2{local.x, local.y};
    // Until the first Write the Transform is the only source of the position.
    if (!_written) return local2 - AnchorReferencePoint();
    // Compared exactly with the values Write handed over, so any outside change of x or y counts
    // as a move; z is ignored.
    const bool moved = local.x != _writtenLocal.x || local.y != _writtenLocal.y;
    if (!moved) return _anchoredPosition;
    const bool reparented = _writtenParent.Get() != transform()->parent();
    // Under the same parent the recorded reference is used, because the parent may have been
    // resized since and the current one would mix that shift into the move. Under a new parent the
    // recorded one belongs to another rectangle.
    return local2 - (reparented ? AnchorReferencePoint() : _writtenReference);
}

Vector2 RectTransform::anchoredPosition() const { return ResolvedAnchoredPosition(); }

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, gameObject() ? transform()->localPosition().z : 0.0f};
}

// Callers adopt first or replace the anchored position outright; otherwise an outside move would
// be overwritten here.
void RectTransform::Write() {
    if (!gameObject()) return;
    Transform* t = transform();
    const Vector2 reference = AnchorReferencePoint();
    const Vector2 local = reference + _anchoredPosition;
    t->set_localPosition({local.x, local.y, t->localPosition().z});
    _written = true;
    _writtenLocal = local;
    _writtenReference = reference;
    _writtenParent = t->parent();
    for (Transform* child : t->children()) {
        if (RectTransform* rt = Of(child)) {
            // The child's own outside moves are read back before its position is rewritten against
            // the new parent rectangle. Children without a RectTransform are skipped along with
            // everything below them.
            rt->Adopt();
            rt->Write();
        }
    }
}

void RectTransform::ForceUpdateRectTransforms() {
    Adopt();
    Write();
}

void RectTransform::set_anchorMin(Vector2 value) {
    Adopt();
    _anchorMin = value;
    Write();
}

void RectTransform::set_anchorMax(Vector2 value) {
    Adopt();
    _anchorMax = value;
    Write();
}

void RectTransform::set_pivot(Vector2 value) {
    Adopt();
    _pivot = value;
    Write();
}

void RectTransform::set_sizeDelta(Vector2 value) {
    Adopt();
    _sizeDelta = value;
    Write();
}

void RectTransform::set_anchoredPosition(Vector2 value) {
    // No Adopt is needed, since the old position is replaced whole.
    _anchoredPosition = value;
    Write();
}

void RectTransform::set_anchoredPosition3D(Vector3 value) {
    if (gameObject()) {
        Vector3 local = transform()->localPosition();
        // Set before x and y because Write carries the Transform's current z over.
        local.z = value.z;
        transform()->set_localPosition(local);
    }
    set_anchoredPosition({value.x, value.y});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::set_offsetMin(Vector2 value) {
    Adopt();
    // Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5
    // and position 0 the offsets are -50 and 50; setting -30 gives offset 20, size 80 and position
    // 10, so the upper one is still 50.
    const Vector2 offset = value - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
    Write();
}

void RectTransform::set_offsetMax(Vector2 value) {
    Adopt();
    const Vector2 offset = value - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Write();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    if (gameObject())
        for (Vector3& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Adopt();
    const int i = static_cast<int>(axis);
    // Solves rect() for the size delta: 150 wanted in a parent 200 wide with anchors 0 and 1 gives
    // -50.
    _sizeDelta[i] = size - ParentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    Write();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Adopt();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // Measured from the chosen edge to the pivot. Inset 10, size 50 and pivot 0.5 give 35 from the
    // left edge, or -35 from the right.
    _anchoredPosition[axis] = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    Write();
}

}  // namespace engine
