#pragma once

#include "characters/BaseAnimationsAbility.h"

namespace game {

// Feeds the run speed only: "Velocity" is never below minVelocity.
class AnimationsAbility : public BaseAnimationsAbility {
public:
    AnimationsAbility() = default;
    AnimationsAbility(const AnimationsAbility& other) = default;
    ~AnimationsAbility() override = default;

    void SetAnimations() override;
};

}  // namespace game
