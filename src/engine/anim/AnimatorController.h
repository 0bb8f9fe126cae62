#pragma once

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/core/Object.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;

// What an animator plays: a controller, or an override controller over one.
class RuntimeAnimatorController : public Object {
public:
    using Object::Object;
    ~RuntimeAnimatorController() override = default;

    // The controller whose layers, states and parameters are played.
    virtual const AnimatorController* baseController() const = 0;
    // The clip played in place of `clip`.
    virtual std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& clip) const {
        return clip;
    }
    // Every clip the states use (after overrides), without repeats.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

struct AnimatorControllerLayer {
    std::string name;
    AnimatorStateMachine stateMachine;
    float defaultWeight = 0.0f;  // the first layer always weighs 1
};

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController() : RuntimeAnimatorController("AnimatorController") {}
    explicit AnimatorController(std::string controllerName) : RuntimeAnimatorController(std::move(controllerName)) {}

    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    // The layer's state machine is named after the layer.
    AnimatorControllerLayer& AddLayer(std::string layerName);

    const AnimatorController* baseController() const override { return this; }
};

}  // namespace engine
