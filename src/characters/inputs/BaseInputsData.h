#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace game {

// A character's input record: the wanted world direction and whether its touch is held. Input
// sources write it; abilities and character logic read it. A non-zero direction turns touchDown
// on; releasing touchDown zeroes the direction (without OnDirectionChanged) before OnTouchEnded.
// Notices are raised inside the write that causes them; a subscriber may write the record again.
class BaseInputsData {
public:
    BaseInputsData() = default;
    virtual ~BaseInputsData() = default;

    virtual engine::Vector3 direction() const { return _direction; }
    virtual void set_direction(engine::Vector3 value);
    virtual bool touchDown() const { return _touchDown; }
    virtual void set_touchDown(bool value);

    engine::Event<> OnTouchBegan;
    engine::Event<> OnTouchEnded;
    // Raised on every write of the direction, changed or not.
    engine::Event<> OnDirectionChanged;

private:
    engine::Vector3 _direction;
    bool _touchDown = false;
};

}  // namespace game
