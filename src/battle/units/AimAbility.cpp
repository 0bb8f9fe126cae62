/*
 * Turns the shooter's body toward a predicted aim point on each physics step and answers whether
 * the muzzle points there. OnPhysicsStep stores the flattened direction in targetDirection, and
 * IsAligned reads that stored value, so its answer is as old as the last step that had a target.
 */
#include "battle/units/AimAbility.h"

#include "battle/units/Attackable.h"
#include "battle/units/CharacterController.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

engine::Transform* Muzzle(CharacterController* shooter) {
    engine::Transform* spawn = shooter->bulletSpawn.Get();
    return spawn ? spawn : shooter->transform();
}

}  // namespace

void AimAbility::OnPhysicsStep() {
    CharacterController* shooter = characterController();
    if (!shooter) return;
    if (engine::Animator* a = animator()) a->SetBool("Aiming", shooter->hasTarget);
    engine::Rigidbody* body = rigidbody();
    if (shooter->target) {
        targetDirection = GetTargetDirection();
        targetDirection.y = 0;
        if (body) TavikExtensions::SetAngularVelocity(body, targetDirection, rotationSpeed);
    } else if (body) {
        // Without this the body would keep the spin it had when the target was lost.
        body->set_angularVelocity(engine::Vector3::zero());
    }
}

void AimAbility::OnDisabled() {
    if (engine::Animator* a = animator()) a->SetBool("Aiming", false);
    if (engine::Rigidbody* body = rigidbody()) body->set_angularVelocity(engine::Vector3::zero());
}

engine::Vector3 AimAbility::GetTargetDirection() {
    CharacterController* shooter = characterController();
    Attackable* t = shooter ? shooter->target.Get() : nullptr;
    if (!t) return engine::Vector3::zero();
    const engine::Vector3 center = t->GetCenter();
    const engine::Vector3 origin = shooter->transform()->position() + engine::Vector3::up() * Muzzle(shooter)->position().y;
    const engine::Rigidbody* body = t->rigidbody.Get();
    if (!body) return center - origin;
    const float bulletSpeed = gameData() ? gameData()->bulletSpeed : 1.0f;
    // The flight time uses the target's present distance: 10 units at bullet speed 20 is 0.5
    // seconds, so a target moving at 4 is led by 2 units. A speed of zero or less gives no lead
    // instead of a division by zero.
    const float time = bulletSpeed > 0 ? (center - origin).magnitude() / bulletSpeed : 0.0f;
    return center + body->velocity() * time - origin;
}

bool AimAbility::IsAligned() {
    CharacterController* shooter = characterController();
    if (!shooter || !shooter->target) return false;
    engine::Vector3 forward = Muzzle(shooter)->forward();
    forward.y = 0;
    const float alignment = gameData() ? gameData()->shootAlignment : 0.95f;
    // The direction keeps its length, so with a threshold of 0.95 and a level muzzle a target 1
    // unit away needs about 18 degrees, while one 10 units away passes at about 84.
    return engine::Vector3::Dot(targetDirection, forward) > alignment;
}

}  // namespace game
