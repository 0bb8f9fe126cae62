/*
 * Gives every entry into the state a fresh random offset. The parameter check comes first, so an
 * animator without "CycleOffset" is never written to.
 */
#include "util/behaviours/RandomOffsetBehavior.h"

#include "util/extensions/AnimatorExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void RandomOffsetBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                        int /*layerIndex*/) {
    if (TavikExtensions::HasParameter(&animator, "CycleOffset"))
        animator.SetFloat("CycleOffset", engine::Random::Range(0.0f, 1.0f));
}

}  // namespace game
