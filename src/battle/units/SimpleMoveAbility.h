#pragma once

#include "characters/BaseSimpleMoveAbility.h"

namespace game {

// The move ability of the battle's units: it acts whenever it is enabled; outside play and after
// death the framework's step steers toward rest, braking the unit.
class SimpleMoveAbility : public BaseSimpleMoveAbility {
public:
    SimpleMoveAbility() = default;
    SimpleMoveAbility(const SimpleMoveAbility& other) = default;
    ~SimpleMoveAbility() override = default;

    bool CanExecute() override;
};

}  // namespace game
