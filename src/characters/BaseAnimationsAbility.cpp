/*
 * Writes the character's movement, grounding and death to its animator. OnCreate must run Init
 * first, because both the death subscription and the parameter check need the controller. The
 * check records which parameters exist, and the per-frame and death writes rely on those flags,
 * while SetBool looks its parameter up on each call.
 */
#include "characters/BaseAnimationsAbility.h"

#include "battle/units/CharacterController.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace game {

// The death source and token are left out: they identify the original's subscription, and a copy
// holding them would cancel it when destroyed.
BaseAnimationsAbility::BaseAnimationsAbility(const BaseAnimationsAbility& other)
    : BaseAbility(other), minVelocity(other.minVelocity), velocityIgnoreAxis(other.velocityIgnoreAxis) {}

void BaseAnimationsAbility::OnCreate() {
    Init();
    if (auto* controller = characterController()) {
        // Remembered separately so that OnDestroyed unsubscribes from this same controller even if
        // the ability's controller reference changes later.
        _deathSource = controller;
        _deathToken = controller->OnDeath.Subscribe(this, [this] { OnDeath(); });
    }
    CheckAnimatorParameters();
    // The flag becomes true only after CheckAnimatorParameters has found an animator, which is why
    // animator() is used without a test.
    if (_hasDeadParameter) animator()->SetBool("Dead", false);
}

bool BaseAnimationsAbility::CanExecute() {
    auto* controller = characterController();
    return enabled() && controller && controller->animator() && controller->rigidbody();
}

void BaseAnimationsAbility::OnDestroyed() {
    // A controller destroyed earlier leaves nothing to unsubscribe from.
    if (auto* source = _deathSource.Get()) source->OnDeath.Unsubscribe(_deathToken);
    _deathSource.Reset();
}

void BaseAnimationsAbility::CheckAnimatorParameters() {
    engine::Animator* anim = animator();
    // Without an animator the flags keep their value of false, so the later writes are skipped.
    if (!anim) return;
    _hasVelocityParameter = TavikExtensions::HasParameter(anim, "Velocity");
    _hasGroundedParameter = TavikExtensions::HasParameter(anim, "Grounded");
    _hasDeadParameter = TavikExtensions::HasParameter(anim, "Dead");
    const std::string self = TavikUtilities::ToStringInvariant(gameObject());
    if (!_hasVelocityParameter) engine::Log::Info(self + " animator doesn't have 'Velocity' float parameter", this);
    if (!_hasGroundedParameter) engine::Log::Info(self + " animator doesn't have 'Grounded' bool parameter", this);
    if (!_hasDeadParameter) engine::Log::Info(self + " animator doesn't have 'Dead' bool parameter", this);
}

void BaseAnimationsAbility::OnFrame() {
    SetAnimations();
}

void BaseAnimationsAbility::SetAnimations() {
    if (!CanExecute()) return;
    engine::Animator* anim = animator();
    // With the vertical axis ignored, a velocity of (3,5,4) writes 5, and a character at rest
    // writes minVelocity, 0.49 by default.
    if (_hasVelocityParameter) anim->SetFloat("Velocity", std::max(GetVelocity().magnitude(), minVelocity));
    // Grounding is read from the controller's active states, not measured here.
    if (_hasGroundedParameter) anim->SetBool("Grounded", characterController()->HasState("Grounded"));
}

void BaseAnimationsAbility::OnDeath() {
    if (!_hasDeadParameter) return;
    if (engine::Animator* anim = animator()) anim->SetBool("Dead", true);
}

engine::Vector3 BaseAnimationsAbility::GetVelocity() const {
    engine::Vector3 v = velocity();
    if (velocityIgnoreAxis.x) v.x = 0;
    if (velocityIgnoreAxis.y) v.y = 0;
    if (velocityIgnoreAxis.z) v.z = 0;
    return v;
}

void BaseAnimationsAbility::SetBoolActive(const std::string& boolName) {
    SetBool(boolName, true);
}

void BaseAnimationsAbility::SetBoolInactive(const std::string& boolName) {
    SetBool(boolName, false);
}

void BaseAnimationsAbility::SetBool(const std::string& boolName, bool value) {
    engine::Animator* anim = animator();
    // The name comes from outside, so it is checked against the current animator on every call.
    if (anim && TavikExtensions::HasParameter(anim, boolName)) anim->SetBool(boolName, value);
}

}  // namespace game
