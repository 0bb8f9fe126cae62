/*
 * Plays an animator controller's layers as state machines over time. Bind flattens each layer's
 * nested machines into lists addressed by index, sets up the parameter values and queues the entry
 * into the start state. Step then takes each layer in turn: it delivers queued notices, tries
 * transitions, advances clip time and fires events, finishes a fade that is due, and sends
 * updates. State changes only queue notices; Deliver is what calls the behaviours for them.
 * Behaviours and event receivers may bind another controller, so Step compares the animator's
 * runtime with this one after calls that can run them.
 */
#include "engine/anim/internal/AnimatorRuntime.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::internal {

namespace {

// Clones each prototype, so data a behaviour keeps in its members is not shared between animators.
// Slots lacking a prototype or a clone function are skipped.
std::vector<std::unique_ptr<StateMachineBehaviour>> Instances(const std::vector<StateMachineBehaviourSlot>& slots) {
    std::vector<std::unique_ptr<StateMachineBehaviour>> out;
    for (auto& slot : slots)
        if (slot.prototype && slot.clone) out.push_back(slot.clone(*slot.prototype));
    return out;
}

// Flattens a machine depth first, its own states before those of nested machines. With layer
// "Base", nested machine "Move" and state "Run", the state gets the path "Base.Move.Run" and, if
// "Move" is the first nested machine, the chain {0, 1}. The chain is taken by value so that
// sibling machines do not end up in each other's chains.
void Collect(AnimatorRuntime::Layer& layer, const AnimatorStateMachine& machine, const std::string& path,
             std::vector<int> chain) {
    AnimatorRuntime::Machine m;
    m.machine = &machine;
    m.path = path;
    m.pathHash = Animator::StringToHash(path);
    m.behaviours = Instances(machine.behaviours);
    // The index is read before the push below, so it is the one this machine is about to get.
    chain.push_back(static_cast<int>(layer.machines.size()));
    layer.machines.push_back(std::move(m));
    for (const AnimatorState& s : machine.states) {
        AnimatorRuntime::State state;
        // Points into the controller, as does the machine pointer above, so the controller's
        // states must stay alive and in place while this runtime uses them.
        state.state = &s;
        state.fullPath = path + "." + s.name;
        state.fullPathHash = Animator::StringToHash(state.fullPath);
        state.shortNameHash = Animator::StringToHash(s.name);
        state.tagHash = Animator::StringToHash(s.tag);
        state.machines = chain;
        state.behaviours = Instances(s.behaviours);
        layer.states.push_back(std::move(state));
    }
    for (const AnimatorStateMachine& sub : machine.stateMachines) Collect(layer, sub, path + "." + sub.name, chain);
}

}  // namespace

void AnimatorRuntime::Bind(const AnimatorController& controller) {
    // Kept as a plain pointer: binding does not extend the controller's life.
    base = &controller;
    // A copy, so parameters added to the controller later are seen only after another Bind. The
    // values stay parallel to this list: one index serves both.
    parameters = controller.parameters;
    values.clear();
    for (auto& p : parameters) values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool, 0});
    layers.clear();
    layers.reserve(controller.layers.size());
    bool first = true;
    for (const AnimatorControllerLayer& l : controller.layers) {
        Layer layer;
        layer.name = l.name;
        // The first layer ignores its defaultWeight and gets full weight.
        layer.weight = first ? 1.0f : l.defaultWeight;
        first = false;
        Collect(layer, l.stateMachine, l.name, {});
        layers.push_back(std::move(layer));
    }
    for (Layer& layer : layers) {
        // A layer without states gets no start state and queues nothing.
        if (layer.states.empty()) continue;
        // The front machine is the layer's root, which Collect adds even when it holds no states.
        const std::string& wanted = layer.machines.front().machine->defaultState;
        int start = wanted.empty() ? 0 : FindState(layer, wanted);
        if (start < 0) {
            Log::Warning("Animator: default state '" + wanted + "' of layer '" + layer.name +
                         "' not found; using the first");
            start = 0;
        }
        // Negative infinity asks StartTime for the state's own offset, which may read a parameter,
        // so the values must be filled by now. The final true marks the state as fresh, letting
        // events at the exact start time fire.
        layer.current = {start, StartTime(layer.states[static_cast<size_t>(start)], Mathf::NegativeInfinity), true};
        // With no state to leave (-1), the root and every machine down to the start state are
        // entered. The notices wait for the first Deliver.
        QueueChange(controller, layer, -1, start, false, true);
    }
}

// The first match in the flattened order wins, so a short name used in several machines finds the
// earliest one; the full path tells them apart. Gives -1 when nothing matches.
int AnimatorRuntime::FindState(const Layer& layer, const std::string& nameOrPath) const {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].state->name == nameOrPath || layer.states[i].fullPath == nameOrPath)
            return static_cast<int>(i);
    return -1;
}

int AnimatorRuntime::FindStateByHash(const Layer& layer, int hash) const {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].shortNameHash == hash || layer.states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorRuntime::ParameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Resolved on every call, so a changed override takes effect without binding again. Null for a
// state without a motion.
std::shared_ptr<AnimationClip> AnimatorRuntime::Clip(const RuntimeAnimatorController& controller,
                                                     const State& state) const {
    return state.state->motion ? controller.ResolveClip(state.state->motion) : nullptr;
}

// Never returns zero: a missing or nearly empty clip counts as one second, so callers can divide
// by it and a state without a clip still advances.
float AnimatorRuntime::ClipLength(const RuntimeAnimatorController& controller, const State& state) const {
    auto clip = Clip(controller, state);
    return clip && clip->length > 1e-6f ? clip->length : 1.0f;
}

float AnimatorRuntime::SpeedOf(const State& state) const {
    float s = state.state->speed;
    if (!state.state->speedParameter.empty()) {
        int i = ParameterIndex(state.state->speedParameter);
        // An unknown parameter leaves the state's own speed as it is.
        if (i >= 0) s *= values[static_cast<size_t>(i)].f;
    }
    return s;
}

// Negative infinity means "not given". The order is then the cycle offset parameter, if it exists,
// and last the state's fixed cycleOffset.
float AnimatorRuntime::StartTime(const State& state, float normalizedTime) const {
    if (normalizedTime != Mathf::NegativeInfinity) return normalizedTime;
    if (!state.state->cycleOffsetParameter.empty()) {
        int i = ParameterIndex(state.state->cycleOffsetParameter);
        if (i >= 0) return values[static_cast<size_t>(i)].f;
    }
    return state.state->cycleOffset;
}

AnimatorStateInfo AnimatorRuntime::Info(const RuntimeAnimatorController& controller, const Layer& layer,
                                        const Playing& p) const {
    AnimatorStateInfo info;
    // An invalid index yields a default info rather than an error.
    if (p.state < 0 || static_cast<size_t>(p.state) >= layer.states.size()) return info;
    const State& s = layer.states[static_cast<size_t>(p.state)];
    auto clip = Clip(controller, s);
    // Divides the state's own speed back out: speed 2 with a parameter of 1.5 gives SpeedOf 3, and
    // 3 / 2 = 1.5.
    const float multiplier =
        s.state->speedParameter.empty() ? 1.0f : SpeedOf(s) / (s.state->speed != 0 ? s.state->speed : 1.0f);
    const float speed = SpeedOf(s);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    // A 3 second clip at speed -1.5 reports 2 seconds. A stopped state reports the plain clip
    // length, avoiding a division by zero.
    info.length = speed != 0 ? ClipLength(controller, s) / std::abs(speed) : ClipLength(controller, s);
    info.speed = s.state->speed;
    info.speedMultiplier = multiplier;
    info.loop = clip && clip->isLooping;
    info.fullPath = s.fullPath;
    info.name = s.state->name;
    return info;
}

// Queues what a move means for the behaviours without calling them. Machines holding both states
// hear nothing: from chain {0, 1} to {0, 2}, the old state exits, machine 1 exits, machine 2
// enters, and then the new state enters. The two flags let a fade send the enter part at its start
// and the exit part at its end.
void AnimatorRuntime::QueueChange(const RuntimeAnimatorController& controller, Layer& layer, int from, int to,
                                  bool exitOld, bool enterNew) {
    static const std::vector<int> none;
    const auto& fromChain = from >= 0 ? layer.states[static_cast<size_t>(from)].machines : none;
    const auto& toChain = to >= 0 ? layer.states[static_cast<size_t>(to)].machines : none;
    if (exitOld && from >= 0) {
        // Exit info is captured now, as the caller replaces layer.current before the notice is
        // delivered. Callers must therefore queue the exit before they overwrite it.
        Playing p{from, layer.current.state == from ? layer.current.time : 0.0f, false};
        layer.pending.push_back({NoticeKind::Exit, from, Info(controller, layer, p)});
        // Leaves the innermost machine first; entering below runs from the outermost inwards.
        for (auto it = fromChain.rbegin(); it != fromChain.rend(); ++it)
            if (std::find(toChain.begin(), toChain.end(), *it) == toChain.end())
                layer.pending.push_back({NoticeKind::MachineExit, *it, {}});
    }
    if (enterNew && to >= 0) {
        for (int m : toChain)
            if (std::find(fromChain.begin(), fromChain.end(), m) == fromChain.end())
                layer.pending.push_back({NoticeKind::MachineEnter, m, {}});
        // The info stays empty here; Deliver fills it in from the state as it is then.
        layer.pending.push_back({NoticeKind::Enter, to, {}});
    }
}

void AnimatorRuntime::Deliver(Animator& animator, int layerIndex) {
    Layer& layer = layers[static_cast<size_t>(layerIndex)];
    // Taking the list out first means notices queued by a behaviour wait for the next Deliver and
    // cannot disturb this loop.
    auto notices = std::move(layer.pending);
    layer.pending.clear();
    const RuntimeAnimatorController& controller = *animator.runtimeAnimatorController();
    for (Notice& n : notices) {
        if (animator._runtime.get() != this) return;  // rebound by a notice
        Layer& l = layers[static_cast<size_t>(layerIndex)];
        if (n.kind == NoticeKind::MachineEnter || n.kind == NoticeKind::MachineExit) {
            Machine& m = l.machines[static_cast<size_t>(n.index)];
            for (auto& b : m.behaviours) {
                if (n.kind == NoticeKind::MachineEnter)
                    b->OnStateMachineEnter(animator, m.pathHash);
                else
                    b->OnStateMachineExit(animator, m.pathHash);
            }
            continue;
        }
        State& s = l.states[static_cast<size_t>(n.index)];
        // After an immediate change the entered state is the current one; during a fade it is
        // still the next one.
        AnimatorStateInfo info =
            n.kind == NoticeKind::Enter ? Info(controller, l, l.current.state == n.index ? l.current : l.next) : n.info;
        // The state's own behaviours hear first, then those of its machines from the innermost out
        // to the root.
        std::vector<StateMachineBehaviour*> receivers;
        for (auto& b : s.behaviours) receivers.push_back(b.get());
        for (auto it = s.machines.rbegin(); it != s.machines.rend(); ++it)
            for (auto& b : l.machines[static_cast<size_t>(*it)].behaviours) receivers.push_back(b.get());
        for (StateMachineBehaviour* b : receivers) {
            if (n.kind == NoticeKind::Enter)
                b->OnStateEnter(animator, info, layerIndex);
            else
                b->OnStateExit(animator, info, layerIndex);
        }
    }
}

void AnimatorRuntime::NotifyUpdate(Animator& animator, const RuntimeAnimatorController& controller, int layerIndex,
                                   const Playing& p) {
    Layer& l = layers[static_cast<size_t>(layerIndex)];
    if (p.state < 0) return;
    // Computed once, so every receiver sees the same snapshot even if an earlier one changes
    // parameters.
    AnimatorStateInfo info = Info(controller, l, p);
    State& s = l.states[static_cast<size_t>(p.state)];
    std::vector<StateMachineBehaviour*> receivers;
    for (auto& b : s.behaviours) receivers.push_back(b.get());
    for (auto it = s.machines.rbegin(); it != s.machines.rend(); ++it)
        for (auto& b : l.machines[static_cast<size_t>(*it)].behaviours) receivers.push_back(b.get());
    for (StateMachineBehaviour* b : receivers) {
        // The receivers belong to this runtime, so a rebind by one of them ends the round.
        if (animator._runtime.get() != this) return;
        b->OnStateUpdate(animator, info, layerIndex);
    }
}

// An empty list holds, which lets a transition with only an exit time pass. A condition on an
// unknown parameter fails in every mode, IfNot and NotEqual included.
bool AnimatorRuntime::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = ParameterIndex(c.parameter);
        if (i < 0) return false;
        const Value& v = values[static_cast<size_t>(i)];
        const auto type = parameters[static_cast<size_t>(i)].type;
        // Int values are compared as floats: an Int of 5 passes Greater with a threshold of 4.5.
        // If and IfNot read the bool slot, which also holds a trigger's set state.
        const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Starts at most one transition, the first that passes. The any-state list of the root machine
// goes before the state's own list, each in the order it was filled.
bool AnimatorRuntime::TryTransitions(Animator& animator, const RuntimeAnimatorController& controller, int layerIndex) {
    Layer& l = layers[static_cast<size_t>(layerIndex)];
    if (l.current.state < 0) return false;
    const State& current = l.states[static_cast<size_t>(l.current.state)];
    auto consider = [&](const AnimatorStateTransition& t, bool fromAny) {
        if (t.conditions.empty() && !t.hasExitTime) return false;  // no condition and no exit time: never taken
        // The time counts whole loops, so an exit time of 0.75 stays reached in later loops and
        // the transition can still start once its conditions hold.
        if (t.hasExitTime && l.current.time < t.exitTime) return false;
        if (!ConditionsHold(t)) return false;
        const int target = FindState(l, t.destinationState);
        if (target < 0) return false;
        if (fromAny && target == l.current.state && !t.canTransitionToSelf) return false;
        // Triggers are reset only after every check has passed, so a refused transition leaves
        // them set for another one or a later step.
        for (const AnimatorCondition& c : t.conditions) {
            const int i = ParameterIndex(c.parameter);
            if (i >= 0 && parameters[static_cast<size_t>(i)].type == AnimatorControllerParameterType::Trigger)
                values[static_cast<size_t>(i)].b = false;
        }
        // A relative duration is scaled by the time the source state takes for one loop: 0.25 of a
        // 2 second clip at speed 2 is 0.25 * 2 / 2 = 0.25 seconds. The lower bound avoids dividing
        // by zero for a stopped state.
        const float seconds = t.hasFixedDuration ? t.duration
                                                 : t.duration * ClipLength(controller, current) /
                                                       std::max(1e-6f, std::abs(SpeedOf(current)));
        StartTransition(animator, controller, layerIndex, target, seconds, t.offset);
        return true;
    };
    for (const AnimatorStateTransition& t : l.machines.front().machine->anyStateTransitions)
        if (consider(t, true)) return true;
    for (const AnimatorStateTransition& t : current.state->transitions)
        if (consider(t, false)) return true;
    return false;
}

void AnimatorRuntime::StartTransition(Animator&, const RuntimeAnimatorController& controller, int layerIndex,
                                      int target, float durationSeconds, float offset) {
    Layer& l = layers[static_cast<size_t>(layerIndex)];
    if (l.inTransition) {  // an interrupted fade completes at once
        // Only the exit is queued, since the enter notices of the next state were queued when its
        // fade began.
        QueueChange(controller, l, l.current.state, l.next.state, true, false);
        l.current = l.next;
        l.inTransition = false;
    }
    const float start =
        offset == Mathf::NegativeInfinity ? StartTime(l.states[static_cast<size_t>(target)], offset) : offset;
    // Without a duration, or back to the same state, there is nothing to fade and the state is
    // replaced at once. Restarting the same state resets its time but sends neither exit nor enter
    // notices.
    if (durationSeconds <= 0 || target == l.current.state) {
        QueueChange(controller, l, l.current.state, target, target != l.current.state, target != l.current.state);
        l.current = {target, start, true};
        return;
    }
    l.next = {target, start, true};
    l.inTransition = true;
    l.transitionDuration = durationSeconds;
    l.transitionElapsed = 0;
    // The old state keeps playing during the fade, so its exit is left to Step when the fade ends.
    QueueChange(controller, l, l.current.state, target, false, true);
}

void AnimatorRuntime::Advance(Animator& animator, const RuntimeAnimatorController& controller, Layer& layer, Playing& p,
                              float deltaTime) {
    if (p.state < 0) return;
    const State& s = layer.states[static_cast<size_t>(p.state)];
    const float length = ClipLength(controller, s);
    const float previous = p.time;
    // Time is in loops, not seconds: 0.5 seconds at speed 2 on a 4 second clip adds 0.25. It keeps
    // growing past 1, also for clips that do not loop.
    p.time += deltaTime * SpeedOf(s) / length;
    // The fresh mark covers only the first advance after a state starts.
    const bool inclusive = p.fresh;
    p.fresh = false;
    auto clip = Clip(controller, s);
    // Time running backwards fires no events.
    if (!clip || clip->events().empty() || p.time < previous) return;
    GameObject* go = animator.gameObject();
    if (!go) return;
    std::vector<const AnimationEvent*> due;
    const double prev = previous, now = p.time;
    for (const AnimationEvent& e : clip->events()) {
        const double at = static_cast<double>(e.time) / static_cast<double>(length);
        // A looping clip checks every loop the step touches; a clip that does not loop has only
        // loop 0, so its events are not repeated once time passes 1.
        const long first = clip->isLooping ? static_cast<long>(std::floor(prev)) : 0;
        const long last = clip->isLooping ? static_cast<long>(std::floor(now)) : 0;
        for (long k = first; k <= last; ++k) {
            const double x = static_cast<double>(k) + at;
            // The start is excluded and the end included, so an event on the border of two steps
            // fires once. Going from 0.9 to 1.2 with an event at 0.1, loop 0 gives 0.1 (too early)
            // and loop 1 gives 1.1, which is due. A fresh state includes its start, or an event at
            // time 0 would be missed.
            if ((x > prev || (inclusive && x == prev)) && x <= now) due.push_back(&e);
        }
    }
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    // Keep the clip alive while receivers run: they may swap the controller.
    auto keep = clip;
    for (const AnimationEvent* e : due) {
        // Taken anew for each event, as references, because a receiver may add or destroy
        // components while it runs.
        std::vector<Ref<Component>> receivers;
        for (auto& c : go->components()) receivers.emplace_back(c.get());
        bool received = false;
        // Dispatch stands before the "or", so every remaining component is offered the event even
        // after one has received it.
        for (auto& ref : receivers)
            if (Component* c = ref.Get(); c && !c->IsDestroyRequested())
                received = AnimationEventReceivers::Dispatch(*c, *e) || received;
        if (!received)
            animator.Warn("event:" + clip->name + ":" + e->functionName,
                          "'" + go->name + "' AnimationEvent '" + e->functionName + "' on animation '" + clip->name +
                              "' has no receiver! Are you missing a component?");
    }
}

// The steps for a layer depend on their order: enter notices go out before the state's first
// update, and a transition that starts here already advances by this step's time.
void AnimatorRuntime::Step(Animator& animator, const RuntimeAnimatorController& controller, float deltaTime) {
    for (size_t li = 0; li < layers.size(); ++li) {
        const int index = static_cast<int>(li);
        // Sends what Bind, or a change made since the last step, has queued.
        Deliver(animator, index);
        if (animator._runtime.get() != this) return;
        // No transition is considered while a fade runs, so a fade begun by a transition is not
        // cut short by another.
        if (!layers[li].inTransition && TryTransitions(animator, controller, index)) {
            Deliver(animator, index);
            if (animator._runtime.get() != this) return;
        }
        Layer& l = layers[li];
        Advance(animator, controller, l, l.current, deltaTime);
        if (animator._runtime.get() != this) return;
        if (l.inTransition) {
            Advance(animator, controller, l, l.next, deltaTime);
            if (animator._runtime.get() != this) return;
            // The fade moves forward by the size of the step even when time runs backwards.
            l.transitionElapsed += std::abs(deltaTime);
            if (l.transitionElapsed >= l.transitionDuration) {
                // Queued before the next line overwrites the current state, so the exit notice
                // carries the old state's final time.
                QueueChange(controller, l, l.current.state, l.next.state, true, false);
                l.current = l.next;
                l.inTransition = false;
                Deliver(animator, index);
                if (animator._runtime.get() != this) return;
            }
        }
        // Read again after the fade check: once a fade has ended, this is the new state and the
        // old one gets no further update.
        const Playing current = layers[li].current;
        NotifyUpdate(animator, controller, index, current);
        if (animator._runtime.get() != this) return;
        // While the fade lasts, both states are updated, the outgoing one first.
        if (layers[li].inTransition) {
            const Playing next = layers[li].next;
            NotifyUpdate(animator, controller, index, next);
            if (animator._runtime.get() != this) return;
        }
    }
}

}  // namespace engine::internal
