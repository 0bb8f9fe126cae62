/*
 * Pairs a shared animation clip with a weight that starts at zero.
 */
#pragma once

#include <memory>

namespace engine {

class AnimationClip;

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0;
};

}  // namespace engine
