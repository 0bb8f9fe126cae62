#pragma once

#include "engine/anim/AnimatorStateTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    // When set, the float parameter of that name multiplies the speed.
    std::string speedParameter;
    float cycleOffset = 0.0f;
    // When set, the float parameter of that name is the normalised start time.
    std::string cycleOffsetParameter;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviourSlot> behaviours;

    AnimatorStateTransition& AddTransition(std::string destination) {
        transitions.push_back({});
        transitions.back().destinationState = std::move(destination);
        return transitions.back();
    }
    // Returns the prototype; each animator gets its own copy.
    template <class T, class... Args>
    T& AddStateMachineBehaviour(Args&&... args) {
        behaviours.push_back(StateMachineBehaviourSlot::Make<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*behaviours.back().prototype);
    }
};

// States and nested state machines; references returned by the Add members stay valid.
struct AnimatorStateMachine {
    std::string name;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateMachine> stateMachines;
    // Name of the state the layer starts in; empty: the first state.
    std::string defaultState;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::vector<StateMachineBehaviourSlot> behaviours;

    AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip = nullptr) {
        states.push_back({});
        states.back().name = std::move(stateName);
        states.back().motion = std::move(clip);
        return states.back();
    }
    AnimatorStateMachine& AddStateMachine(std::string machineName) {
        stateMachines.push_back({});
        stateMachines.back().name = std::move(machineName);
        return stateMachines.back();
    }
    AnimatorStateTransition& AddAnyStateTransition(std::string destination) {
        anyStateTransitions.push_back({});
        anyStateTransitions.back().destinationState = std::move(destination);
        return anyStateTransitions.back();
    }
    template <class T, class... Args>
    T& AddStateMachineBehaviour(Args&&... args) {
        behaviours.push_back(StateMachineBehaviourSlot::Make<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*behaviours.back().prototype);
    }
};

}  // namespace engine
