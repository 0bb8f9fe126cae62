/*
 * Holds what one animator is playing as plain lists: each layer has its machines and states in
 * flat vectors, and playback refers to them by integer index instead of by pointer. A layer
 * carries two play positions, current and next, with a flag and counters for the transition
 * between them. State changes are queued as notices on the layer, apart from the call that
 * delivers them. The controller that supplies clips is passed in on each call, separately from the
 * base controller kept here.
 */
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

namespace engine::internal {

// The playing state of one animator over its base controller, flattened per layer.
struct AnimatorRuntime {
    // The raw pointer does not own the machine, so the controller's data must outlive this entry,
    // while the behaviours are owned here. The unique_ptr list makes the struct movable but not
    // copyable, and the same holds for State, Layer and the whole runtime.
    struct Machine {
        const AnimatorStateMachine* machine = nullptr;
        std::string path;
        int pathHash = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct State {
        const AnimatorState* state = nullptr;
        std::string fullPath;
        int fullPathHash = 0;
        int shortNameHash = 0;
        int tagHash = 0;
        std::vector<int> machines;  // enclosing machines, outermost first
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Playing {
        // Minus one means no state; other values are positions in the layer's states and go stale
        // if that list is rebuilt.
        int state = -1;
        // The whole part counts finished loops: 2.25 is a quarter of the way through the third
        // pass.
        float time = 0;     // normalised, loops included
        bool fresh = true;  // events at the very start still fire
    };
    enum class NoticeKind { MachineExit, Exit, MachineEnter, Enter };
    struct Notice {
        NoticeKind kind;
        int index;  // state or machine
        // Held by value, so it keeps the figures from queueing time even if the layer has moved on
        // by delivery.
        AnimatorStateInfo info;
    };
    struct Layer {
        std::string name;
        float weight = 0;
        std::vector<Machine> machines;
        std::vector<State> states;
        Playing current;
        Playing next;
        bool inTransition = false;
        float transitionDuration = 0;  // seconds
        float transitionElapsed = 0;
        std::vector<Notice> pending;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // for damped floats
    };

    const AnimatorController* base = nullptr;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<Value> values;
    std::vector<Layer> layers;

    void Bind(const AnimatorController& controller);
    int FindState(const Layer& layer, const std::string& nameOrPath) const;
    int FindStateByHash(const Layer& layer, int hash) const;
    int ParameterIndex(const std::string& name) const;

    // Seconds of one loop of the state's clip (1 without a clip), before speed.
    float ClipLength(const RuntimeAnimatorController& controller, const State& state) const;
    std::shared_ptr<AnimationClip> Clip(const RuntimeAnimatorController& controller, const State& state) const;
    float SpeedOf(const State& state) const;
    AnimatorStateInfo Info(const RuntimeAnimatorController& controller, const Layer& layer, const Playing& p) const;

    // State changes: queue the notices of leaving `from` for `to`.
    void QueueChange(const RuntimeAnimatorController& controller, Layer& layer, int from, int to, bool exitOld,
                     bool enterNew);
    float StartTime(const State& state, float normalizedTime) const;

    void Step(Animator& animator, const RuntimeAnimatorController& controller, float deltaTime);
    void Deliver(Animator& animator, int layerIndex);
    void NotifyUpdate(Animator& animator, const RuntimeAnimatorController& controller, int layerIndex,
                      const Playing& p);
    bool TryTransitions(Animator& animator, const RuntimeAnimatorController& controller, int layerIndex);
    // Const, so testing a transition cannot change a parameter value.
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void StartTransition(Animator& animator, const RuntimeAnimatorController& controller, int layerIndex, int target,
                         float durationSeconds, float offset);
    void Advance(Animator& animator, const RuntimeAnimatorController& controller, Layer& layer, Playing& p,
                 float deltaTime);
};

}  // namespace engine::internal
