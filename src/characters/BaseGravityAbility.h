#pragma once

#include "characters/BaseAbility.h"

namespace game {

// Extra downward acceleration on top of the engine's gravity, optionally not while grounded.
class BaseGravityAbility : public BaseAbility {
public:
    BaseGravityAbility() = default;
    BaseGravityAbility(const BaseGravityAbility& other) = default;

    float gravity = 20;
    bool stopWhenGrounded = false;

    void OnPhysicsStep() override { Gravity(); }
    virtual void Gravity();
};

}  // namespace game
