/*
 * Both state steps go through Apply, which walks the two parameter lists and writes only the
 * entries marked for that step, so one list can serve enter and exit alike.
 */
#include "characters/BaseStateAnimationsAbility.h"

#include "util/TavikExtensions.h"

#include "engine/anim/Animator.h"

namespace game {

void BaseStateAnimationsAbility::OnStateEnter() {
    Apply(ActivationType::OnStateEnter);
}

void BaseStateAnimationsAbility::OnStateExit() {
    Apply(ActivationType::OnStateExit);
}

void BaseStateAnimationsAbility::Apply(ActivationType activation) {
    Init();
    if (!CanExecute()) return;
    engine::Animator* anim = animator();
    if (!anim) return;
    // Bools go before triggers, so the new values are already in place when a trigger fires.
    for (const BoolParameter& parameter : boolParameters)
        if (parameter.activation == activation && TavikExtensions::HasParameter(anim, parameter.name))
            anim->SetBool(parameter.name, parameter.value);
    for (const TriggerParameter& parameter : triggerParameters)
        if (parameter.activation == activation && TavikExtensions::HasParameter(anim, parameter.name))
            anim->SetTrigger(parameter.name);
}

}  // namespace game
