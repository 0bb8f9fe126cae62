/*
 * Turns calls made by name or index into reads and writes on a runtime, which holds the playing
 * state and is built on first need from the controller's base. Parameter access goes through
 * FindParameter, which checks name and type; playing and fading go through Locate, then change the
 * layer or start a transition. Update steps the runtime, and notices sent during a step may call
 * back into this class. A runtime replaced during a step is therefore parked in _retired and freed
 * by a later Update.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/AnimatorRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstdint>

namespace engine {

namespace {
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() {
    internal::AnimationSystem::Ensure();
}

// The runtime, the warnings already given and the pending reset are left out, so the copy builds
// its own runtime on first use. The controller and avatar are shared, not cloned. A new setting
// has to be added to this list to be carried over.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      InstanceList(other),
      avatar(other.avatar),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      updateMode(other.updateMode),
      cullingMode(other.cullingMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      _controller(other._controller) {
    internal::AnimationSystem::Ensure();
}

// Defined here because the header only forward-declares AnimatorRuntime, and unique_ptr needs the
// complete type to delete it.
Animator::~Animator() = default;

int Animator::StringToHash(const std::string& name) {
    // CRC-32 (IEEE polynomial, reflected) of the name's bytes.
    uint32_t crc = 0xFFFFFFFFu;
    // Reading the bytes as unsigned keeps those above 127 from being sign-extended into the upper
    // bits of the CRC.
    for (unsigned char c : name) {
        crc ^= c;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // Hashes with the top bit set come out negative: "a" gives 0xE8B7BE43, which is -390611389 as
    // an int. An empty name gives 0.
    return static_cast<int>(~crc);
}

// Builds the runtime on the first call that finds a controller with a base, which is why _runtime
// is mutable. Without one it returns null and tries again next time. The pointer is not to be kept
// across a controller change or Rebind, as both can replace the runtime.
internal::AnimatorRuntime* Animator::Runtime() const {
    if (!_runtime && _controller) {
        if (const AnimatorController* base = _controller->baseController()) {
            _runtime = std::make_unique<internal::AnimatorRuntime>();
            _runtime->Bind(*base);
        }
    }
    return _runtime.get();
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (controller == _controller) return;
    const AnimatorController* newBase = controller ? controller->baseController() : nullptr;
    _controller = std::move(controller);
    // The runtime depends on the base alone, and clips are looked up through _controller on each
    // use. With the same base, swapping _controller is thus enough to change the clips while
    // states and parameters carry on.
    if (_runtime && newBase && _runtime->base == newBase) return;
    if (_runtime) {
        // During a step the runtime's own Step is still on the call stack, so it is set aside
        // rather than destroyed under it.
        if (_stepping)
            _retired.push_back(std::move(_runtime));
        else
            _runtime.reset();
    }
}

bool Animator::isInitialized() const {
    return Runtime() != nullptr;
}
bool Animator::isHuman() const {
    return avatar && avatar->isHuman;
}

// Logs once per key for the life of this animator, so a bad name used every frame does not flood
// the log. Rebind does not clear the keys.
void Animator::Warn(const std::string& key, const std::string& message) const {
    if (!_warned.insert(key).second) return;
    Log::Warning(message, this);
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    auto* r = Runtime();
    return r ? r->parameters : std::vector<AnimatorControllerParameter>{};
}

int Animator::parameterCount() const {
    auto* r = Runtime();
    return r ? static_cast<int>(r->parameters.size()) : 0;
}

AnimatorControllerParameter Animator::GetParameter(int index) const {
    auto* r = Runtime();
    if (!r || index < 0 || index >= static_cast<int>(r->parameters.size())) {
        Log::Error("Animator.GetParameter: index " + std::to_string(index) + " out of range", this);
        return {};
    }
    return r->parameters[static_cast<size_t>(index)];
}

bool Animator::HasParameter(const std::string& name) const {
    auto* r = Runtime();
    return r && r->ParameterIndex(name) >= 0;
}

// Returns the parameter's index, or -1 after a warning. An index of 0 or more also proves that
// _runtime exists, and the getters and setters rely on this when they use it directly.
int Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type, const char*) const {
    auto* r = Runtime();
    if (!r) {
        Warn("nocontroller", "Animator is not playing an AnimatorController");
        return -1;
    }
    const int i = r->ParameterIndex(name);
    if (i < 0) {
        Warn("param:" + name, "Parameter '" + name + "' does not exist.");
        return -1;
    }
    const auto actual = r->parameters[static_cast<size_t>(i)].type;
    const bool boolLike =
        type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool actualBoolLike =
        actual == AnimatorControllerParameterType::Bool || actual == AnimatorControllerParameterType::Trigger;
    // The type must match, with one exception: a Bool request accepts a Trigger, so SetBool and
    // GetBool work on triggers. The reverse is refused: SetTrigger on a Bool parameter warns and
    // changes nothing.
    if (actual != type && !(boolLike && actualBoolLike && type == AnimatorControllerParameterType::Bool)) {
        Warn("type:" + name, "Parameter type '" + std::string(TypeName(type)) + "' does not match the type '" +
                                 TypeName(actual) + "' of parameter '" + name + "'.");
        return -1;
    }
    return i;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) _runtime->values[static_cast<size_t>(i)].f = value;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    int i = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i < 0) return;
    auto& v = _runtime->values[static_cast<size_t>(i)];
    // The smoothing velocity lives in the parameter's slot between calls, so damping progresses by
    // one deltaTime per call and has to be called repeatedly to approach the target. A dampTime of
    // 0 or less sets the value at once and leaves the velocity as it was.
    v.f = dampTime > 0 ? Mathf::SmoothDamp(v.f, value, v.velocity, dampTime, Mathf::Infinity, deltaTime) : value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? _runtime->values[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) _runtime->values[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? _runtime->values[static_cast<size_t>(i)].i : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) _runtime->values[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && _runtime->values[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(const std::string& name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    // A trigger shares the bool field of its slot, so GetBool reads it as true while it is set.
    if (i >= 0) _runtime->values[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) _runtime->values[static_cast<size_t>(i)].b = false;
}

int Animator::layerCount() const {
    auto* r = Runtime();
    return r ? static_cast<int>(r->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layerIndex) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return {};
    return r->layers[static_cast<size_t>(layerIndex)].name;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    auto* r = Runtime();
    if (!r) return -1;
    for (size_t i = 0; i < r->layers.size(); ++i)
        if (r->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return r->layers[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    auto* r = Runtime();
    if (!r || layerIndex <= 0 || layerIndex >= layerCount()) return;  // the first layer always weighs 1
    r->layers[static_cast<size_t>(layerIndex)].weight = Mathf::Clamp01(weight);
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return false;
    return r->FindStateByHash(r->layers[static_cast<size_t>(layerIndex)], stateHash) >= 0;
}

namespace {
// Finds the layer and state; layer -1 takes the first layer that has it.
bool Locate(const internal::AnimatorRuntime& r, const std::string& stateName, int& layer, int& state) {
    // layer is both input and output: a negative value searches all layers and is replaced by the
    // index found. On failure it keeps its value, and callers must not use it as an index.
    if (layer >= static_cast<int>(r.layers.size())) return false;
    if (layer >= 0) {
        state = r.FindState(r.layers[static_cast<size_t>(layer)], stateName);
        return state >= 0;
    }
    for (size_t i = 0; i < r.layers.size(); ++i) {
        state = r.FindState(r.layers[i], stateName);
        if (state >= 0) {
            layer = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    auto* r = Runtime();
    if (!r) {
        Warn("nocontroller", "Animator is not playing an AnimatorController");
        return;
    }
    int state = -1;
    if (!Locate(*r, stateName, layer, state)) {
        Log::Warning("Animator.GotoState: State could not be found: '" + stateName + "'", this);
        return;
    }
    auto& l = r->layers[static_cast<size_t>(layer)];
    if (l.inTransition) {
        // The fade is dropped: the state it entered is left again.
        r->QueueChange(*_controller, l, l.next.state, -1, true, false);
        l.inTransition = false;
    }
    // Replaying the current state queues no exit or enter notice. Without an explicit time it
    // leaves the playback position alone, so calling Play every frame does not restart the state.
    if (state == l.current.state) {
        if (normalizedTime != Mathf::NegativeInfinity) l.current = {state, normalizedTime, true};
        return;
    }
    // Queued before l.current is overwritten, because it still has to name the state being left.
    r->QueueChange(*_controller, l, l.current.state, state, true, true);
    l.current = {state, r->StartTime(l.states[static_cast<size_t>(state)], normalizedTime), true};
}

void Animator::PlayInFixedTime(const std::string& stateName, int layer, float fixedTime) {
    auto* r = Runtime();
    // Negative infinity means that no time was given, so it goes to Play unconverted; Play also
    // gives the warning when there is no runtime.
    if (!r || fixedTime == Mathf::NegativeInfinity) {
        Play(stateName, layer, fixedTime);
        return;
    }
    int l = layer, state = -1;
    if (!Locate(*r, stateName, l, state)) {
        Play(stateName, layer);  // logs
        return;
    }
    const auto& s = r->layers[static_cast<size_t>(l)].states[static_cast<size_t>(state)];
    // Seconds become a fraction of the target state's clip: 0.5 s into a 2 s clip is passed as
    // 0.25. The layer found above is passed on, so Play does not search again.
    Play(stateName, l, fixedTime / r->ClipLength(*_controller, s));
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    auto* r = Runtime();
    if (!r) {
        Warn("nocontroller", "Animator is not playing an AnimatorController");
        return;
    }
    int state = -1;
    if (!Locate(*r, stateName, layer, state)) {
        Log::Warning("Animator.GotoState: State could not be found: '" + stateName + "'", this);
        return;
    }
    auto& l = r->layers[static_cast<size_t>(layer)];
    float seconds = 0;
    // A layer with no current state has no length to take a fraction of, so the duration stays 0.
    if (l.current.state >= 0) {
        const auto& current = l.states[static_cast<size_t>(l.current.state)];
        // The fraction is of the current state's real playing time: 0.25 of a 2 s clip at speed 2
        // is 0.25 * 2 / 2 = 0.25 s. The absolute value covers backward playback, and the floor
        // avoids dividing by a speed of 0.
        seconds = normalizedTransitionDuration * r->ClipLength(*_controller, current) /
                  std::max(1e-6f, std::abs(r->SpeedOf(current)));
    }
    r->StartTransition(*this, *_controller, layer, state, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    auto* r = Runtime();
    if (!r) {
        Warn("nocontroller", "Animator is not playing an AnimatorController");
        return;
    }
    int state = -1;
    if (!Locate(*r, stateName, layer, state)) {
        Log::Warning("Animator.GotoState: State could not be found: '" + stateName + "'", this);
        return;
    }
    // The offset is measured against the target state's clip, whereas CrossFade measures its
    // duration against the current one. The duration is already in seconds and passes through
    // unscaled.
    const auto& s = r->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    r->StartTransition(*this, *_controller, layer, state, fixedTransitionDuration,
                       fixedTimeOffset / r->ClipLength(*_controller, s));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    auto* r = Runtime();
    // Without a runtime layerCount() is 0, so each index counts as invalid and warns once.
    // GetNextAnimatorStateInfo returns an empty info for the same case without a warning.
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) {
        Warn("layer:" + std::to_string(layerIndex), "Invalid Layer Index '" + std::to_string(layerIndex) + "'");
        return {};
    }
    const auto& l = r->layers[static_cast<size_t>(layerIndex)];
    return r->Info(*_controller, l, l.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return {};
    const auto& l = r->layers[static_cast<size_t>(layerIndex)];
    return l.inTransition ? r->Info(*_controller, l, l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    auto* r = Runtime();
    return r && layerIndex >= 0 && layerIndex < layerCount() && r->layers[static_cast<size_t>(layerIndex)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return {};
    const auto& l = r->layers[static_cast<size_t>(layerIndex)];
    if (l.current.state < 0) return {};
    auto clip = r->Clip(*_controller, l.states[static_cast<size_t>(l.current.state)]);
    if (!clip) return {};
    // The weight falls as the fade advances: 0.3 s into a 1.2 s fade leaves 0.75 here, while
    // GetNextAnimatorClipInfo reports 0.25. Outside a fade the clip weighs 1.
    const float w = l.inTransition && l.transitionDuration > 0
                        ? 1.0f - Mathf::Clamp01(l.transitionElapsed / l.transitionDuration)
                        : 1.0f;
    return {{clip, w}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    auto* r = Runtime();
    if (!r || layerIndex < 0 || layerIndex >= layerCount()) return {};
    const auto& l = r->layers[static_cast<size_t>(layerIndex)];
    if (!l.inTransition) return {};
    auto clip = r->Clip(*_controller, l.states[static_cast<size_t>(l.next.state)]);
    if (!clip) return {};
    // The floor keeps a fade of zero length from dividing by 0.
    return {{clip, Mathf::Clamp01(l.transitionElapsed / std::max(1e-6f, l.transitionDuration))}};
}

// Goes layer by layer, state machines before states, and GetBehaviour returns the first match in
// this order. The runtime owns the behaviours, so the pointers die with it.
std::vector<StateMachineBehaviour*> Animator::Behaviours() const {
    std::vector<StateMachineBehaviour*> out;
    auto* r = Runtime();
    if (!r) return out;
    for (auto& l : r->layers) {
        for (auto& m : l.machines)
            for (auto& b : m.behaviours) out.push_back(b.get());
        for (auto& s : l.states)
            for (auto& b : s.behaviours) out.push_back(b.get());
    }
    return out;
}

namespace {
// Depth first, without testing the root itself: a child's whole subtree is searched before its
// next sibling, which decides the winner when names repeat.
Transform* FindDescendant(Transform* root, const std::string& name) {
    for (Transform* child : root->children()) {
        if (child->gameObject()->name == name) return child;
        if (Transform* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!isHuman() || !transform()) return nullptr;
    if (bone == HumanBodyBones::LastBone) {
        Log::Error("Animator.GetBoneTransform: LastBone is not a bone", this);
        return nullptr;
    }
    // Nothing is cached, so each call walks the descendants again.
    return FindDescendant(transform(), avatar->BoneName(bone));
}

void Animator::Rebind() {
    if (_runtime) {
        if (_stepping)
            _retired.push_back(std::move(_runtime));
        else
            _runtime.reset();
    }
    // Rebuilt now rather than at the next query, so the new behaviours exist when Rebind returns.
    // Without a controller there is simply no runtime.
    Runtime();
}

void Animator::Update(float deltaTime) {
    auto* r = Runtime();
    // A notice that calls Update on its own animator is ignored, so steps never nest.
    if (!r || _stepping) return;
    // Past the check above no step is running, so no retired runtime is still in use.
    _retired.clear();
    _stepping = true;
    // Hold the controller: a notice may replace it.
    auto controller = _controller;
    // r stays valid through the step even if a notice rebinds or swaps controllers, because
    // _stepping sends the old runtime to _retired.
    r->Step(*this, *controller, deltaTime * speed);
    _stepping = false;
}

void Animator::OnEnabled() {
    if (_resetOnEnable) {
        _resetOnEnable = false;
        Rebind();
    }
}

void Animator::OnDisabled() {
    // Only marks the reset; OnEnabled carries it out, so states and parameters stay readable while
    // disabled. The setting is read at this moment, and turning it on later does not cancel a
    // pending reset.
    if (!keepAnimatorStateOnDisable) _resetOnEnable = true;
}

}  // namespace engine
