#pragma once

#include "characters/inputs/PlayerInputs.h"

namespace game {

// Steers by the virtual joystick's direction, mapped onto world axes.
class JoystickInputs : public PlayerInputs {
public:
    JoystickInputs() = default;
    JoystickInputs(const JoystickInputs& other) = default;

    Axis xAxis = Axis::X;
    Axis yAxis = Axis::Z;

    void OnFrame() override;
};

}  // namespace game
