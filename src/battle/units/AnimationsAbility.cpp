/*
 * Sends the run speed to the animator when it has the parameter; with minVelocity 1, a speed of
 * 0.2 goes out as 1.
 */
#include "battle/units/AnimationsAbility.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace game {

void AnimationsAbility::SetAnimations() {
    if (!hasVelocityParameter()) return;
    if (engine::Animator* a = animator()) a->SetFloat("Velocity", std::max(GetVelocity().magnitude(), minVelocity));
}

}  // namespace game
