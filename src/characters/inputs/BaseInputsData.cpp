#include "characters/inputs/BaseInputsData.h"

namespace game {

void BaseInputsData::set_direction(engine::Vector3 value) {
    _direction = value;
    OnDirectionChanged.Invoke();
    // Read again: a subscriber may have written the record meanwhile.
    if (_direction.sqrMagnitude() >= 1e-10f) set_touchDown(true);
}

void BaseInputsData::set_touchDown(bool value) {
    const bool old = _touchDown;
    _touchDown = value;
    if (value && !old) {
        OnTouchBegan.Invoke();
    } else if (!value && old) {
        _direction = engine::Vector3::zero();
        OnTouchEnded.Invoke();
    }
}

}  // namespace game
