#pragma once

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace game {

// On entering its state (or state machine), swaps `clipToReplace` for a random variant through
// an override controller made over the animator's controller; while the state plays it sets
// the float parameter "ClipSpeed" to the variant's speed (times "Velocity" when asked).
class RandomClipBehavior : public engine::StateMachineBehaviour {
public:
    enum class RandomType : int32_t { Once = 0, Always = 1 };

    struct Clip {
        std::shared_ptr<engine::AnimationClip> clip;
        float speed = 1;
        bool multiplyByVelocity = false;

        Clip() = default;
        Clip(std::shared_ptr<engine::AnimationClip> variant, float variantSpeed)
            : clip(std::move(variant)), speed(variantSpeed) {}
    };

    RandomType randomType = RandomType::Always;
    std::shared_ptr<engine::AnimationClip> clipToReplace;
    std::shared_ptr<engine::AnimationClip> currentClip;
    std::shared_ptr<engine::AnimationClip> forcedClip;
    std::vector<Clip> clips;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;

    virtual void RandomClip(engine::Animator& animator);

    const std::optional<Clip>& randomClip() const { return _randomClip; }

private:
    std::shared_ptr<engine::AnimatorOverrideController> _animatorOverrideController;
    std::optional<std::vector<engine::AnimatorOverrideController::ClipPair>> _clipOverrides;
    std::optional<Clip> _randomClip;
    bool _once = false;
};

}  // namespace game
