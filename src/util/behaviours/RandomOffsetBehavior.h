#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

// On entering its state, sets the float parameter "CycleOffset" (when the animator has it) to a
// uniform draw from 0 to 1.
class RandomOffsetBehavior : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
