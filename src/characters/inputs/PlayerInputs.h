#pragma once

#include "characters/inputs/BaseInputs.h"

namespace game {

// Copies the game data's touch-down into the record once per frame; its kinds then write the
// direction. Reads the touch values the touch manager published in the previous frame.
class PlayerInputs : public BaseInputs {
public:
    PlayerInputs() = default;
    PlayerInputs(const PlayerInputs& other) = default;

    void OnFrame() override;
};

}  // namespace game
