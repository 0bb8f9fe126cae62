#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue` (whole numbers if asked), set by code or by
// pressing and dragging along `direction` in the handle's (else the fill's) parent rectangle.
// The fill rectangle spans from the start to the value and the handle sits at the value, both
// by their anchors. `onValueChanged` is raised only when the value changes, and never by
// SetValueWithoutNotify.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider&) = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    Direction direction() const { return _direction; }
    void set_direction(Direction value);
    float minValue() const { return _min; }
    void set_minValue(float value);
    float maxValue() const { return _max; }
    void set_maxValue(float value);
    bool wholeNumbers() const { return _whole; }
    void set_wholeNumbers(bool value);
    float value() const;
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void set_normalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnEnabled() override;

    void UpdateVisuals();

private:
    float ClampValue(float input) const;
    void Set(float input, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1; }
    bool reverse() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    Direction _direction = Direction::LeftToRight;
    float _min = 0;
    float _max = 1;
    bool _whole = false;
    float _value = 0;
};

}  // namespace engine
