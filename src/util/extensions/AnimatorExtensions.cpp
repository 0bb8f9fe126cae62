/*
 * Reads what an animator is playing and steers it from that. The clip lookup feeds both the name
 * lookup and the state copy, where the name of the clip doubles as the name of the state to play.
 * A null animator gives an empty or false result, or no action.
 */
#include "util/extensions/AnimatorExtensions.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game::TavikExtensions {

engine::AnimatorClipInfo GetCurrentClipInfo(const engine::Animator* animator, int layerIndex) {
    if (!animator) return {};
    const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(layerIndex);
    return clips.empty() ? engine::AnimatorClipInfo{} : clips.front();
}

std::string GetCurrentClipName(const engine::Animator* animator, int layerIndex) {
    const engine::AnimatorClipInfo info = GetCurrentClipInfo(animator, layerIndex);
    return info.clip ? info.clip->name : std::string();
}

bool HasParameter(const engine::Animator* animator, const std::string& parameterName) {
    if (!animator) return false;
    for (const auto& parameter : animator->parameters())
        if (parameter.name == parameterName) return true;
    return false;
}

void PlayAtRandomTime(engine::Animator* animator, const std::string& clipName, int layerIndex) {
    if (!animator) return;
    // The clip list serves only as a condition. The first match plays and returns, so two entries
    // of the same name still cause one Play and one random draw.
    for (const auto& info : animator->GetCurrentAnimatorClipInfo(layerIndex)) {
        if (info.clip && info.clip->name == clipName) {
            animator->Play(clipName, -1, engine::Random::value());
            return;
        }
    }
}

void CopyAnimatorState(engine::Animator* animator, const engine::Animator* targetAnimator) {
    if (!animator || !targetAnimator) return;
    const auto ours = animator->parameters();
    const auto theirs = targetAnimator->parameters();
    // Parameters are paired by position, so the counts must agree before one index can serve both
    // lists.
    if (ours.size() != theirs.size()) return;
    using Type = engine::AnimatorControllerParameterType;
    for (size_t i = 0; i < ours.size(); ++i) {
        // A pair that differs in type or name is skipped while the rest is still copied: {speed,
        // run} against {speed, jump} transfers speed alone.
        if (ours[i].type != theirs[i].type || ours[i].name != theirs[i].name) continue;
        const std::string& name = theirs[i].name;
        switch (theirs[i].type) {
            case Type::Bool:
                animator->SetBool(name, targetAnimator->GetBool(name));
                break;
            case Type::Int:
                animator->SetInteger(name, targetAnimator->GetInteger(name));
                break;
            case Type::Float:
                animator->SetFloat(name, targetAnimator->GetFloat(name));
                break;
            case Type::Trigger:
                break;
        }
    }
    // With no clip on layer 0 of the target, the parameters written above stay copied and playback
    // is left as it was.
    const engine::AnimatorClipInfo clip = GetCurrentClipInfo(targetAnimator, 0);
    if (!clip.clip) return;
    animator->Play(clip.clip->name, 0, targetAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

}  // namespace game::TavikExtensions
