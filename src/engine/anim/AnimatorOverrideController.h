#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Plays another controller's states with some clips replaced.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

    AnimatorOverrideController() : RuntimeAnimatorController("AnimatorOverrideController") {}
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController() const { return _controller; }
    // Changing the controller drops the overrides.
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // Number of distinct clips of the controller.
    int overridesCount() const;
    // Every clip of the controller with its override (none when not overridden).
    void GetOverrides(std::vector<ClipPair>& overrides) const;
    // Sets the override of each listed original clip (none removes it).
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    std::shared_ptr<AnimationClip> Get(const std::string& originalClipName) const;
    void Set(const std::shared_ptr<AnimationClip>& original, std::shared_ptr<AnimationClip> replacement);
    void Set(const std::string& originalClipName, std::shared_ptr<AnimationClip> replacement);

    const AnimatorController* baseController() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& clip) const override;

private:
    std::vector<std::shared_ptr<AnimationClip>> OriginalClips() const;
    std::shared_ptr<RuntimeAnimatorController> _controller;
    std::vector<ClipPair> _overrides;
};

}  // namespace engine
