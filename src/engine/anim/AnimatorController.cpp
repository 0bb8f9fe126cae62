/*
 * Builds controllers and answers questions about the clips and hashes they use. Adding a parameter
 * or a layer edits the controller in place, while the clip listing walks every layer's nested
 * machines and passes each clip through ResolveClip, so an override controller reports what it
 * really plays. Name and tag hashes go through Animator::StringToHash, the function the runtime
 * also uses, which is what makes them comparable.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

namespace {
// Lists a machine's own clips before those of its nested machines; states without a motion are
// skipped.
void CollectClips(const AnimatorStateMachine& machine, std::vector<std::shared_ptr<AnimationClip>>& out) {
    for (const AnimatorState& s : machine.states)
        if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
    for (const AnimatorStateMachine& sub : machine.stateMachines) CollectClips(sub, out);
}
}  // namespace

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> originals, out;
    if (const AnimatorController* base = baseController())
        for (const AnimatorControllerLayer& layer : base->layers) CollectClips(layer.stateMachine, originals);
    // Repeats are checked again after resolving, since two originals may share a replacement: A
    // and B both replaced by C yield one C.
    for (auto& clip : originals) {
        auto resolved = ResolveClip(clip);
        if (resolved && std::find(out.begin(), out.end(), resolved) == out.end()) out.push_back(resolved);
    }
    return out;
}

// A repeated name keeps the first parameter and its type, and only logs a warning.
void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
    for (auto& p : parameters) {
        if (p.name == parameterName) {
            Log::Warning("AnimatorController '" + name + "' already has a parameter '" + parameterName + "'", this);
            return;
        }
    }
    AnimatorControllerParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    layers.push_back({});
    // The name is copied here because the next line moves it away.
    layers.back().name = layerName;
    layers.back().stateMachine.name = std::move(layerName);
    return layers.back();
}

}  // namespace engine
