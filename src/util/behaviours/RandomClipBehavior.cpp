/*
 * Picks a clip variant on entry, writes it into an override controller and feeds the variant's
 * speed to the animator on each state update. Both enter callbacks lead to RandomClip, which does
 * the whole swap and leaves its choice in _randomClip for OnStateUpdate. The override controller
 * and its pair list are made at the first pick and reused afterwards.
 */
#include "util/behaviours/RandomClipBehavior.h"

#include "util/extensions/AnimatorExtensions.h"
#include "util/extensions/RandomExtensions.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace game {

void RandomClipBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                      int /*layerIndex*/) {
    RandomClip(animator);
}

void RandomClipBehavior::OnStateMachineEnter(engine::Animator& animator, int /*stateMachinePathHash*/) {
    RandomClip(animator);
}

void RandomClipBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
    // Empty until a first pick has run, for instance while `clips` is empty.
    if (!_randomClip) return;
    float speed = _randomClip->speed;
    if (TavikExtensions::HasParameter(&animator, "Velocity") && _randomClip->multiplyByVelocity)
        speed *= animator.GetFloat("Velocity");
    animator.SetFloat("ClipSpeed", speed);
}

void RandomClipBehavior::RandomClip(engine::Animator& animator) {
    // _once is set after every completed pick, in either mode, so switching to Once later freezes
    // the current variant.
    if (clips.empty() || (_once && randomType == RandomType::Once)) return;
    // Treats the replaced clip as the previous choice, so that the first draw already tries to
    // avoid it.
    if (!_randomClip) _randomClip = Clip(clipToReplace, 1);

    const auto holds = [this](const std::shared_ptr<engine::AnimationClip>& clip) {
        return std::any_of(clips.begin(), clips.end(), [&clip](const Clip& entry) { return entry.clip == clip; });
    };
    // The replaced clip stays one of the candidates.
    if (!_once && !holds(clipToReplace)) clips.emplace_back(clipToReplace, 1);

    // Wraps the controller found at the first pick; making a new one each time would stack
    // overrides upon overrides.
    if (!_animatorOverrideController)
        _animatorOverrideController =
            std::make_shared<engine::AnimatorOverrideController>(animator.runtimeAnimatorController());
    animator.set_runtimeAnimatorController(_animatorOverrideController);

    if (!_clipOverrides) {
        _clipOverrides.emplace();
        _clipOverrides->reserve(static_cast<size_t>(std::max(0, _animatorOverrideController->overridesCount())));
    }
    _animatorOverrideController->GetOverrides(*_clipOverrides);

    Clip choice;
    // Redraws until the clip is set and differs from the previous one. The 500 tries bound the
    // loop: with a single candidate no draw can differ, and the last one is kept although it
    // repeats.
    for (int draw = 0; draw < 500; ++draw) {
        const int seed = engine::Random::Range(-5000, 5000);
        choice = TavikExtensions::RandomItem(clips, seed);
        if (choice.clip && choice.clip != _randomClip->clip) break;
    }

    // Comes after the draw, so a forced clip wins even when it repeats. One already listed keeps
    // its own speed settings; a new one gets speed 1.
    if (forcedClip) {
        if (!holds(forcedClip)) clips.emplace_back(forcedClip, 1);
        choice =
            *std::find_if(clips.begin(), clips.end(), [this](const Clip& entry) { return entry.clip == forcedClip; });
    }

    _randomClip = choice;
    currentClip = choice.clip;
    if (clipToReplace) {
        for (auto& pair : *_clipOverrides) {
            // Compared by name, so a different clip object with the same name also matches; only
            // the first match is changed.
            if (pair.first && pair.first->name == clipToReplace->name) {
                pair.second = choice.clip;
                break;
            }
        }
    }
    _animatorOverrideController->ApplyOverrides(*_clipOverrides);
    _once = true;
}

}  // namespace game
