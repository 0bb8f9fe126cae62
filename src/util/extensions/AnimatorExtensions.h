#pragma once

#include "engine/anim/AnimatorClipInfo.h"

#include <string>

namespace engine {
class Animator;
}

// Animator helpers of the extension library. The animator acted on is required unless a rule
// says otherwise.
namespace game::TavikExtensions {

// The first clip playing on the layer; the empty entry (no clip, weight 0) when none plays.
engine::AnimatorClipInfo GetCurrentClipInfo(const engine::Animator* animator, int layerIndex = 0);
// The empty text when no clip plays.
std::string GetCurrentClipName(const engine::Animator* animator, int layerIndex = 0);
bool HasParameter(const engine::Animator* animator, const std::string& parameterName);
// When a clip named `clipName` plays on `layerIndex`: plays the state of that name (on the first
// layer holding it) from a normalised time drawn from the shared generator.
void PlayAtRandomTime(engine::Animator* animator, const std::string& clipName, int layerIndex = 0);
// `animator` takes the bool, int and float parameters (not triggers) and the layer-0 state of
// `targetAnimator`; nothing when the target is missing or the parameter counts differ.
void CopyAnimatorState(engine::Animator* animator, const engine::Animator* targetAnimator);

}  // namespace game::TavikExtensions
