#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state or a state machine of an animator controller. Each animator works on
// its own copy of the controller's behaviours, made when it binds the controller. Behaviours on
// a state machine hear the notices of every state inside it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
};

// A behaviour as the controller holds it: a prototype and the way to copy it.
struct StateMachineBehaviourSlot {
    std::shared_ptr<StateMachineBehaviour> prototype;
    std::unique_ptr<StateMachineBehaviour> (*clone)(const StateMachineBehaviour&) = nullptr;

    template <class T, class... Args>
    static StateMachineBehaviourSlot Make(Args&&... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_copy_constructible_v<T>);
        StateMachineBehaviourSlot slot;
        slot.prototype = std::make_shared<T>(std::forward<Args>(args)...);
        slot.clone = [](const StateMachineBehaviour& source) -> std::unique_ptr<StateMachineBehaviour> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
        return slot;
    }
};

}  // namespace engine
