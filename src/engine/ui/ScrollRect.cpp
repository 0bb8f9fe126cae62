/*
 * Turns drag and wheel events into moves of the content's anchored position and, once a frame,
 * applies glide, spring-back and change notification. UpdateBounds measures view and content in
 * the view's local space, and CalculateOffset reads those boxes to find the gap a planned move
 * would open, so they must be fresh before it is asked. Drag events place the content directly;
 * OnLateFrame derives a velocity from that motion and carries it on after release.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/internal/UISystem.h"

#include <cmath>

namespace engine {

namespace {
// Part of an overshoot that stays visible during a drag. It grows ever more slowly and stays below
// viewSize: for a view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43. The sign
// follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Copies the settings alone: velocity, drag state, the previous-frame snapshot and onValueChanged
// start at their defaults in the copy.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    const Rect vr = view->rect();
    _viewBounds = {vr.min(), vr.max()};
    if (!c) {
        _contentBounds = {};
        return;
    }
    Vector2 min = Vector2::positiveInfinity(), max = Vector2::negativeInfinity();
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 local = view->transform()->InverseTransformPoint(corner);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    // Content smaller than the view is treated as filling it, placed by its pivot.
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 excess = _viewBounds.size() - size;
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Pivot 0 keeps the low edge, 1 the high edge. Content from 0 to 60 in a view from 0
            // to 100 with pivot 0 moves its centre from 30 to 50, so the box becomes 0 to 100.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = _viewBounds.size()[a];
        }
    _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Correction to add to a move of `delta` so that no gap opens at an edge. With a view from 0 to
// 100 and content from 0 to 300, a delta of 20 leaves a gap on the left and gives -20; a delta of
// -230 brings the right end to 70 and gives 30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.min, max = _contentBounds.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        const float minOffset = _viewBounds.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        const float minOffset = _viewBounds.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// A disabled axis keeps its current coordinate whatever the caller asks. Bounds are measured again
// only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->set_anchoredPosition(position);
        UpdateBounds();
    }
}

// Length hidden on the low side over the total hidden length: a view from 0 to 100 on content from
// -50 to 250 gives 50 / 200 = 0.25. With nothing hidden that would divide by zero, so the result
// is 0 or 1.
float ScrollRect::NormalizedPosition(int axis) {
    detail::UISystem::UpdateCanvasesAndLayouts();
    UpdateBounds();
    const float contentSize = _contentBounds.size()[axis];
    const float viewSize = _viewBounds.size()[axis];
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }
Vector2 ScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::set_normalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 before the
// view's. The value is not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    detail::UISystem::UpdateCanvasesAndLayouts();
    UpdateBounds();
    const float hiddenLength = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    const float contentBoundsMin = _viewBounds.min[axis] - value * hiddenLength;
    const float delta = contentBoundsMin - _contentBounds.min[axis];
    if (Mathf::Abs(delta) > 0.01f) {
        Vector2 anchored = c->anchoredPosition();
        anchored[axis] += delta;
        c->set_anchoredPosition(anchored);
        // Leftover glide would otherwise carry the content off the position just set.
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    if (!view || !content) return;
    UpdateBounds();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                            _pointerStartLocalCursor);
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    if (!view || !content) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    // Measured from the drag's start, not from the last position, so edge corrections of earlier
    // events do not build up.
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This lands exactly on the edge; Elastic then gives part of the overshoot back. An offset of
    // -100 in a view of 200 leaves the content about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;
    // With a single axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // moves a vertical list.
    if (vertical && !horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.IsScrolling()) _scrolling = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnLateFrame() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero()) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                float smoothTime = elasticity;
                // Wheel overshoot returns more gently: an elasticity of 0.1 becomes 0.3.
                if (_scrolling) smoothTime *= 3.0f;
                const float current = c->anchoredPosition()[axis];
                // SmoothDamp also updates `speed`, which is kept as the velocity, so the spring
                // continues from the glide's speed.
                position[axis] = Mathf::SmoothDamp(current, current + offset[axis], speed, smoothTime, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 200
                // falls to 27 after one second. Speeds below 1 are cut to 0 so that the motion
                // ends.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (Mathf::Abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // _prevPosition must still hold the last frame's place here. Blending by dt * 10 (0.2 at
        // 0.02 s) evens out jerky pointer motion.
        const Vector2 newVelocity = (c->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10);
    }
    const Vector2 position = c->anchoredPosition();
    if (!_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        position.x != _prevPosition.x || position.y != _prevPosition.y) {
        const bool notify = _hasPrev;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = position;
        _hasPrev = true;
        // The snapshot is stored before this call, so a move made by a listener counts as a change
        // on the next frame.
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
    _scrolling = false;
}

// Clearing the drag makes OnDrag ignore further events until a new OnBeginDrag, even after the
// component is enabled again.
void ScrollRect::OnDisabled() {
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::zero();
}

}  // namespace engine
