#pragma once

#include "characters/inputs/PlayerInputs.h"

namespace game {

// Steers by the finger's movement since the previous moved step, scaled and mapped onto world
// axes; a finger held still steers nowhere while touchDown stays on.
class DeltaInputs : public PlayerInputs {
public:
    DeltaInputs() = default;
    DeltaInputs(const DeltaInputs& other) = default;

    Axis xAxis = Axis::X;
    Axis yAxis = Axis::Z;
    float inputFactor = 100;

    void OnFrame() override;
};

}  // namespace game
