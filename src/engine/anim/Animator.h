#pragma once

#include "engine/anim/AnimatorClipInfo.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/math/Mathf.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class Avatar;
class RuntimeAnimatorController;
class StateMachineBehaviour;
class Transform;

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

namespace internal {
struct AnimatorRuntime;
}

// Plays a controller's states: a parameter store, per-layer current (and next, while cross-fading)
// state with its time, clip events and state-machine behaviours. Posing runs once per frame
// before the late updates (in the physics step for AnimatePhysics).
//
// Notice order: a state reached by Play exits the old state then enters the new one at the next
// posing; a cross-fade enters the new state at its start and exits the old one at its end.
// Each posing: pending enter/exit notices, transitions, time advance with clip events,
// OnStateUpdate.
class Animator : public Behaviour, public InstanceList<Animator> {
public:
    Animator();
    // Copies the settings, not the playing state: the copy starts from the default states.
    Animator(const Animator& other);
    ~Animator() override;

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController() const { return _controller; }
    // Another controller over the same base keeps the state, parameters and behaviours (only the
    // clips change); any other controller rebinds.
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    std::shared_ptr<Avatar> avatar;

    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Off: deactivation resets states and parameters.
    bool keepAnimatorStateOnDisable = false;

    bool isInitialized() const;
    bool isHuman() const;
    bool hasRootMotion() const { return false; }

    static int StringToHash(const std::string& name);

    // --- parameters
    std::vector<AnimatorControllerParameter> parameters() const;
    int parameterCount() const;
    AnimatorControllerParameter GetParameter(int index) const;
    bool HasParameter(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // --- layers and states
    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    bool HasState(int layerIndex, int stateHash) const;

    // layer -1: the first layer that has the state. normalizedTime -infinity: from the start,
    // or unchanged when the state already plays.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void PlayInFixedTime(const std::string& stateName, int layer = -1, float fixedTime = Mathf::NegativeInfinity);
    // A cross-fade whose length is a fraction of the current state's length.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    // This animator's copies of the controller's behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b : Behaviours())
            if (auto* typed = dynamic_cast<T*>(b)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : Behaviours())
            if (auto* typed = dynamic_cast<T*>(b)) out.push_back(typed);
        return out;
    }

    // A humanoid bone by its name among the object's descendants; none for a non-humanoid avatar.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // Back to the default states and parameter values, with fresh behaviours.
    void Rebind();
    // Advances by deltaTime seconds (scaled by `speed`), as one posing step.
    void Update(float deltaTime);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct internal::AnimatorRuntime;
    std::vector<StateMachineBehaviour*> Behaviours() const;
    internal::AnimatorRuntime* Runtime() const;
    int FindParameter(const std::string& name, AnimatorControllerParameterType type, const char* operation) const;
    void Warn(const std::string& key, const std::string& message) const;

    std::shared_ptr<RuntimeAnimatorController> _controller;
    mutable std::unique_ptr<internal::AnimatorRuntime> _runtime;
    // Runtimes replaced while a notice ran; freed at the next posing.
    std::vector<std::unique_ptr<internal::AnimatorRuntime>> _retired;
    bool _stepping = false;
    mutable std::set<std::string> _warned;
    bool _resetOnEnable = false;
};

}  // namespace engine
