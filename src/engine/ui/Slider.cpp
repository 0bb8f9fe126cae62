/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and the handle. Pointer input
 * becomes a fraction along the axis and moves become steps; both end in Set, which stores, redraws
 * and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float input) const {
    float v = Mathf::Clamp(input, _min, _max);
    if (_whole) v = std::round(v);
    return v;
}

float Slider::value() const { return _whole ? std::round(_value) : _value; }

// The comparison comes after clamping, so asking for 12 when the value already sits at a maximum
// of 10 raises nothing. Listeners run last and see the updated visuals.
void Slider::Set(float input, bool notify) {
    const float next = ClampValue(input);
    if (_value == next) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

void Slider::set_direction(Direction value) {
    _direction = value;
    UpdateVisuals();
}
void Slider::set_minValue(float value) {
    _min = value;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::set_maxValue(float value) {
    _max = value;
    Set(_value, true);
    // Set returns early if the value is unchanged, yet its fraction may differ: 5 goes from 0.5 to
    // 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
}
void Slider::set_wholeNumbers(bool value) {
    _whole = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(_min, _max)) return 0;
    return Mathf::InverseLerp(_min, _max, value());
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(_min, _max, v)); }

// The other axis keeps anchors 0 to 1. At a fraction of 0.3 in a reversed direction, the fill
// spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        if (reverse()) anchorMin[a] = 1 - n;
        else anchorMax[a] = n;
        fill->set_anchorMin(anchorMin);
        fill->set_anchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        anchorMin[a] = anchorMax[a] = reverse() ? 1 - n : n;
        handle->set_anchorMin(anchorMin);
        handle->set_anchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* reference = handleRect ? handleRect->parentRectTransform() : fillRect ? fillRect->parentRectTransform() : nullptr;
    if (!reference) return;
    const Rect r = reference->rect();
    if (r.size()[axis()] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*reference, eventData.position, eventData.pressEventCamera(), local))
        return;
    // Distance from the rectangle's low edge over its length: local 50 in a 200 long rectangle
    // starting at -100 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float n = Mathf::Clamp01((local[axis()] - r.position()[axis()]) / r.size()[axis()]);
    if (reverse()) n = 1 - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const float step = _whole ? 1.0f : (_max - _min) * 0.1f;
    const bool horizontal = axis() == 0;
    const MoveDirection d = eventData.moveDir;
    const bool along = horizontal ? (d == MoveDirection::Left || d == MoveDirection::Right)
                                  : (d == MoveDirection::Up || d == MoveDirection::Down);
    // Moves across the slider's axis navigate to a neighbour; those along it change the value.
    if (!along) {
        Selectable::OnMove(eventData);
        return;
    }
    // The inequality flips the sense for reversed directions: with RightToLeft, Left gives false
    // != true and so increases.
    const bool increase = (d == MoveDirection::Right || d == MoveDirection::Up) != reverse();
    set_value(value() + (increase ? step : -step));
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Brings the stored value into range without telling listeners.
    Set(_value, false);
    UpdateVisuals();
}

}  // namespace engine
