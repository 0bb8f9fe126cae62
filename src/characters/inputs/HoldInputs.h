#pragma once

#include "characters/inputs/PlayerInputs.h"

namespace game {

// Steers along a fixed world vector while the finger is down.
class HoldInputs : public PlayerInputs {
public:
    HoldInputs() = default;
    HoldInputs(const HoldInputs& other) = default;

    engine::Vector3 input{0, 0, 1};

    void OnFrame() override;
};

}  // namespace game
