#pragma once

#include "characters/BaseCharacterController.h"

namespace game {

// The game's character controller for captains and soldiers: the type every framework state,
// ability and input source holds as its controller.
class CharacterController : public BaseCharacterController {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other) = default;
    ~CharacterController() override = default;

    // The base creation, then Reset (so a built character gets its body settings).
    void OnCreate() override;
    // The base step, then rotations frozen on X and Z only, interpolation on.
    void Reset() override;
    void OnDestroyed() override;
};

}  // namespace game
