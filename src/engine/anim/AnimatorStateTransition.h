#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A move to another state when every condition holds (and, with an exit time, once the state's
// normalised time reached it). Triggers a transition uses are consumed when it starts.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds with hasFixedDuration, else a fraction of the source state
    bool hasFixedDuration = true;
    float offset = 0.0f;              // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorStateTransition& AddCondition(AnimatorConditionMode conditionMode, float value, std::string parameterName) {
        conditions.push_back({conditionMode, std::move(parameterName), value});
        return *this;
    }
};

}  // namespace engine
