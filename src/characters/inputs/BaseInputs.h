#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class BaseInputsData;
class CharacterController;
class GameData;

// Base of every input source: bound once, at creation, to the nearest controller on its object
// or above and to that controller's input record. Without a controller it writes nothing.
class BaseInputs : public engine::Behaviour {
public:
    // The world axis one screen component feeds.
    enum class Axis : int { X = 0, Y = 1, Z = 2, None = 3 };

    BaseInputs() = default;
    BaseInputs(const BaseInputs& other) = default;
    ~BaseInputs() override = default;

    int ExecutionOrder() const override { return -1; }

    void OnCreate() override;

    // Zero and false without a record.
    engine::Vector3 Direction() const;
    bool TouchDown() const;
    CharacterController* characterController() const;
    // Always the global game data: a source has no game-data reference of its own.
    GameData* gameData() const;

protected:
    // The controller's record, reached through the controller so it is never held past it.
    BaseInputsData* _inputs() const;

    engine::Ref<CharacterController> _characterController;
};

}  // namespace game
