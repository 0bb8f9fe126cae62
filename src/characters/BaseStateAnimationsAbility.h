#pragma once

#include "characters/BaseAbility.h"

#include <string>
#include <vector>

namespace game {

// Sets animator bools and fires animator triggers when the state it sits under is entered or
// left. Runs inside the state machine's enter and exit steps.
class BaseStateAnimationsAbility : public BaseAbility {
public:
    enum class ActivationType : int { OnStateEnter = 0, OnStateExit = 1 };

    struct BoolParameter {
        BoolParameter() {}
        std::string name;
        ActivationType activation = ActivationType::OnStateEnter;
        bool value = false;
    };

    struct TriggerParameter {
        TriggerParameter() {}
        std::string name;
        ActivationType activation = ActivationType::OnStateEnter;
    };

    BaseStateAnimationsAbility() = default;
    BaseStateAnimationsAbility(const BaseStateAnimationsAbility& other) = default;
    ~BaseStateAnimationsAbility() override = default;

    std::vector<BoolParameter> boolParameters;
    std::vector<TriggerParameter> triggerParameters;

    void OnStateEnter() override;
    void OnStateExit() override;

private:
    // Names the animator lacks are skipped silently.
    void Apply(ActivationType activation);
};

}  // namespace game
