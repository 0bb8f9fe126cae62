/*
 * Wraps another controller and swaps some of its clips, leaving layers, states and parameters to
 * the innermost base controller. Overrides are held as pairs of original and replacement, where
 * the original is the clip the wrapped controller would play. Lookups by name and the listing
 * start from OriginalClips, and playback goes through ResolveClip, so stacked overrides apply from
 * the inside out.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : RuntimeAnimatorController("AnimatorOverrideController"), _controller(std::move(controller)) {}

void AnimatorOverrideController::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    // The pairs are keyed by the former controller's clips.
    _overrides.clear();
}

const AnimatorController* AnimatorOverrideController::baseController() const {
    return _controller ? _controller->baseController() : nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::OriginalClips() const {
    // The wrapped controller's clips as it plays them (an override over an override stacks).
    return _controller ? _controller->animationClips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

int AnimatorOverrideController::overridesCount() const {
    return static_cast<int>(OriginalClips().size());
}

// Lists unreplaced clips too, with a null second member, so the result can be edited and handed to
// ApplyOverrides.
void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& overrides) const {
    overrides.clear();
    for (auto& original : OriginalClips()) {
        std::shared_ptr<AnimationClip> replacement;
        for (auto& [from, to] : _overrides)
            if (from == original) replacement = to;
        overrides.emplace_back(original, replacement);
    }
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    for (auto& [original, replacement] : overrides) Set(original, replacement);
}

void AnimatorOverrideController::Set(const std::shared_ptr<AnimationClip>& original,
                                     std::shared_ptr<AnimationClip> replacement) {
    if (!original) return;
    // Erasing first keeps at most one pair per original; a null replacement therefore just removes
    // the override.
    std::erase_if(_overrides, [&](const ClipPair& p) { return p.first == original; });
    if (replacement) _overrides.emplace_back(original, std::move(replacement));
}

// Applies to every original clip of that name, not just the first.
void AnimatorOverrideController::Set(const std::string& originalClipName, std::shared_ptr<AnimationClip> replacement) {
    for (auto& original : OriginalClips())
        if (original->name == originalClipName) Set(original, replacement);
}

// Gives the original itself when it has no override, and null when no clip has the name.
std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(const std::string& originalClipName) const {
    for (auto& original : OriginalClips())
        if (original->name == originalClipName) return ResolveClip(original);
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(
    const std::shared_ptr<AnimationClip>& clip) const {
    // The wrapped controller resolves first: if it turns A into B and this one maps B to C, A
    // plays as C. A pair keyed by A would not match here.
    auto played = _controller ? _controller->ResolveClip(clip) : clip;
    // The replacement is not looked up again, so mapping A to B and B to A swaps the two without
    // looping.
    for (auto& [from, to] : _overrides)
        if (from == played) return to;
    return played;
}

}  // namespace engine
